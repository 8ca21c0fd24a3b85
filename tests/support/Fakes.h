#pragma once

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <cstdint>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

/// A wall clock that stands at noon of an ordinary day until it is moved.
class FakeClock : public engine::Clock
{
public:
    engine::DateTime now = *engine::DateTime::Parse("2024/05/15 12:00:00");

    engine::DateTime Now() const override { return now; }
    void Advance(engine::TimeSpan span) { now = now + span; }
};

/// Gives the queued draws first, then those of `intRule` and `floatRule` where they are set, else seeded ones.
/// A queued draw outside the range that is asked for throws.
class ScriptedRandom : public engine::RandomSource
{
public:
    explicit ScriptedRandom(std::uint32_t seed) { Seed(seed); }

    std::deque<double> queued;
    std::function<int(int min, int max)> intRule;
    std::function<float(float min, float max)> floatRule;

    void Seed(std::uint32_t seed) { seeded = engine::MakeSeededRandom(seed); }
    int Int(int min, int max) override;
    float Float(float min, float max) override;

private:
    double TakeQueued(double lowest, double highest);

    std::unique_ptr<engine::RandomSource> seeded;
};

/// Notes what is played, and plays nothing.
class RecordingAudio : public engine::AudioOutput
{
public:
    /// Every clip that was started, streamed or as an effect, in order.
    std::vector<engine::AudioClip> started;
    bool isPaused = false;

    /// The streamed clips that are playing now.
    std::vector<engine::AudioClip> Playing() const;
    int Count(const engine::AudioClip& clip) const;

    std::unique_ptr<engine::AudioChannel> OpenChannel() override;
    void Update(float seconds) override;
    void SetPaused(bool pause) override { isPaused = pause; }

private:
    class Channel;
    std::vector<Channel*> channels;
};

/// Collects the engine's log for as long as it lives.
class LogRecord
{
public:
    LogRecord();
    LogRecord(const LogRecord&) = delete;
    ~LogRecord() { engine::Log::Redirect({}); }

    std::vector<std::string> lines; ///< Of both levels.
    std::vector<std::string> errors;
};

/// While it lives, the permissions of files bind this thread, and the threads that it starts, as they bind a user who
/// is not the superuser. For anyone else it changes nothing.
class OrdinaryUser
{
public:
    OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    ~OrdinaryUser();

private:
    std::uint32_t effective;
};

/// A new, empty directory, removed with all that it holds.
class TemporaryDirectory
{
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    std::filesystem::path path;
};

/// Sets the time at which `path` itself last changed, that of a link and not of what it leads to. Throws when it
/// cannot.
void SetLastChange(const std::filesystem::path& path, std::time_t when);
