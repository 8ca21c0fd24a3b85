/*
 * Gives tests control over chance, sound, the log, file rights and file times. Draws can be
 * queued, clips are noted instead of played, and log lines are collected. The helpers for rights,
 * directories and times act on the real system through Linux calls, and the first two of these
 * undo their work when they are destroyed.
 */
#include "support/Fakes.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

// The queue must not be empty, which both callers check first. Both bounds are allowed, and a draw
// is gone from the queue even when it throws.
double ScriptedRandom::TakeQueued(double lowest, double highest)
{
    const double draw = queued.front();
    queued.pop_front();
    if (draw < lowest || draw > highest)
        throw std::logic_error("the scripted draw " + std::to_string(draw) + " is not within " +
                               std::to_string(lowest) + " to " + std::to_string(highest));
    return draw;
}

int ScriptedRandom::Int(int min, int max)
{
    // The upper bound is exclusive, hence max - 1: Int(0, 6) takes a queued 5 but throws on 6. For
    // Float the upper bound itself is allowed.
    if (!queued.empty())
        return static_cast<int>(TakeQueued(min, max - 1));
    return intRule ? intRule(min, max) : seeded->Int(min, max);
}

float ScriptedRandom::Float(float min, float max)
{
    if (!queued.empty())
        return static_cast<float>(TakeQueued(min, max));
    return floatRule ? floatRule(min, max) : seeded->Float(min, max);
}

class RecordingAudio::Channel : public engine::AudioChannel
{
public:
    // The output keeps a bare pointer to each channel until the channel's destructor removes it,
    // so it has to outlive its channels.
    explicit Channel(RecordingAudio& output) : output(output) { output.channels.push_back(this); }
    ~Channel() override { std::erase(output.channels, this); }

    void Play(const engine::AudioClip& newClip, float fromSeconds, bool) override
    {
        clip = output.started.emplace_back(newClip);
        position = fromSeconds;
    }
    void PlayOneShot(const engine::AudioClip& effect, float) override { output.started.push_back(effect); }
    // An empty clip is what marks a channel as stopped; the position stays where it was.
    void Stop() override { clip.clear(); }
    void SetVolume(float) override {}
    void SetPitch(float value) override { pitch = value; }
    bool IsPlaying() const override { return !clip.empty(); }
    float Position() const override { return position; }

    RecordingAudio& output;
    engine::AudioClip clip;
    float position = 0;
    float pitch = 1;
};

std::vector<engine::AudioClip> RecordingAudio::Playing() const
{
    std::vector<engine::AudioClip> clips;
    for (const Channel* channel : channels)
        if (channel->IsPlaying())
            clips.push_back(channel->clip);
    return clips;
}

int RecordingAudio::Count(const engine::AudioClip& clip) const
{
    return static_cast<int>(std::ranges::count(started, clip));
}

std::unique_ptr<engine::AudioChannel> RecordingAudio::OpenChannel()
{
    return std::make_unique<Channel>(*this);
}

void RecordingAudio::Update(float seconds)
{
    // Stopped channels move on as well, and no position wraps at a clip's end. At pitch 2, half a
    // second adds 1 s.
    for (Channel* channel : channels)
        channel->position += seconds * channel->pitch;
}

LogRecord::LogRecord()
{
    // The callback holds this object's address, so the destructor has to redirect the log before
    // the lists are gone.
    engine::Log::Redirect([this](engine::Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::Log::Level::Error)
            errors.emplace_back(line);
    });
}

namespace {

// The two capabilities that let a process pass over file permissions. Both bits lie below 32, so
// the first data element holds them.
constexpr std::uint32_t Overrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

struct Capabilities
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    Capabilities()
    {
        if (syscall(SYS_capget, &header, data) != 0)
            throw std::runtime_error("cannot read the capabilities");
    }
    bool SetEffective(std::uint32_t effective)
    {
        // Only the effective set changes. The permitted set keeps the capabilities, and without
        // that they could not be taken back later.
        data[0].effective = effective;
        return syscall(SYS_capset, &header, data) == 0;
    }
};

} // namespace

// The old set is stored before the body gives anything up, so that the destructor can restore it.
// Where the two bits are already clear, the mask changes nothing.
OrdinaryUser::OrdinaryUser() : effective(Capabilities().data[0].effective)
{
    if (!Capabilities().SetEffective(effective & ~Overrides))
        throw std::runtime_error("cannot give up the capabilities");
}

OrdinaryUser::~OrdinaryUser()
{
    Capabilities().SetEffective(effective);
}

TemporaryDirectory::TemporaryDirectory()
{
    // mkdtemp writes the new name over the X's, so it needs a buffer that may be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "kelpo-quest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void SetLastChange(const std::filesystem::path& path, std::time_t when)
{
    const timespec times[] = {{when, 0}, {when, 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot set the time of " + path.string());
}
