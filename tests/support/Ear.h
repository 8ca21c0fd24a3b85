#pragma once

#include "support/HeardSound.h"

#include <functional>

/// The speakers' real mixing path at its real mix size, on a device whose clock the test moves: each mix is asked
/// for at its exact moment, so that a busy machine makes a test slower and nothing else. A mix is heard one buffer
/// after the device asks for it, as on SDL's devices, and each sample its place in the mix later.
class Ear
{
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    Ear();
    ~Ear();

    engine::AudioOutput& Output() { return *output; }
    HeardSound heard;

    /// Seconds on the device's clock.
    double Now() const;
    /// Moves the clock on, asking for each mix that falls due meanwhile at its moment.
    void Advance(double seconds);
    /// Moves the clock on to the moment at which the device asks for its next mix, and has it asked for.
    void AdvanceToNextMix();
    /// Runs frames as the engine does, one every 1/30 s: the output's update first, then what `play` asks for, with
    /// the frame's moment.
    void Run(int frames, const std::function<void(int frame, double at)>& play = {});
    /// The frames of the mixes that the device asks for now, which are also those of its buffer.
    int MixFrames() const;
    /// How often the output has let go of the device and taken it again.
    int Reopenings() const;
    /// The device will not open the next `times` that it is asked to.
    void RefuseOpenings(int times);
    /// How often it would not open.
    int Refusals() const;

private:
    class Device;

    Device* device;
    std::unique_ptr<engine::AudioOutput> output;
};
