#include "support/Ear.h"

#include "platform/desktop/Environment.h"

#include <stdexcept>

class Ear::Device : public engine::SpeakerDevice
{
public:
    explicit Device(HeardSound& heard) : heard(heard) {}

    int Open(int frames, Mixing mixing) override
    {
        if (isOpen)
            throw std::logic_error("the speakers were opened twice");
        if (refusalsLeft > 0) {
            --refusalsLeft;
            ++refusals;
            return 0;
        }
        mix = std::move(mixing);
        mixFrames = frames;
        // As SDL's devices do, it asks for the first mix at once.
        nextMix = now;
        isOpen = true;
        ++openings;
        return frames;
    }

    /// Like SDL's devices, it drops what it was handed and has not played yet.
    void Close() override
    {
        isOpen = false;
        heard.CutFrom(now);
    }
    double Now() const override { return now; }

    /// Waiting is time passing: until the next mix, or as long as it is asked to wait when none comes.
    void AwaitMix(double mostSeconds) override { AdvanceTo(isOpen ? nextMix : now + mostSeconds); }

    void AdvanceTo(double moment)
    {
        for (; isOpen && nextMix <= moment; nextMix += static_cast<double>(mixFrames) / engine::MixingRate) {
            now = nextMix;
            std::vector<float> samples(2 * static_cast<std::size_t>(mixFrames));
            mix(samples, now + static_cast<double>(mixFrames) / engine::MixingRate);
        }
        now = std::max(now, moment);
    }

    double NextMix() const { return nextMix; }

    int mixFrames = 0;
    int openings = 0;
    int refusalsLeft = 0;
    int refusals = 0;

private:
    HeardSound& heard;
    Mixing mix;
    bool isOpen = false;
    double now = 1000;
    double nextMix = 0;
};

Ear::Ear()
{
    auto speakers = std::make_unique<Device>(heard);
    device = speakers.get();
    output = engine::OpenSpeakers(platform::FindAssetDirectory(), std::move(speakers), heard.Tap());
}

// The output goes first, as it lets go of the device.
Ear::~Ear() = default;

double Ear::Now() const
{
    return device->Now();
}

void Ear::Advance(double seconds)
{
    device->AdvanceTo(device->Now() + seconds);
}

void Ear::Run(int frames, const std::function<void(int frame, double at)>& play)
{
    for (int frame = 0; frame < frames; ++frame) {
        Advance(FrameSeconds);
        const double at = Now();
        output->Update(static_cast<float>(FrameSeconds));
        if (play)
            play(frame, at);
    }
}

void Ear::AdvanceToNextMix()
{
    device->AdvanceTo(device->NextMix());
}

int Ear::MixFrames() const
{
    return device->mixFrames;
}

int Ear::Reopenings() const
{
    return device->openings - 1;
}

void Ear::RefuseOpenings(int times)
{
    device->refusalsLeft = times;
}

int Ear::Refusals() const
{
    return device->refusals;
}
