#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>

namespace engine {

using TimeSpan = std::chrono::milliseconds;

/// A moment on the wall clock, written and read as local time. The default is the earliest, 0001/01/01 00:00:00.
class DateTime
{
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromUnix(TimeSpan sinceEpoch) { return DateTime(sinceEpoch); }

    /// By the running engine's clock.
    static DateTime Now();
    /// Reads "yyyy/MM/dd HH:mm:ss", or else the current locale's form.
    static std::optional<DateTime> Parse(const std::string& text);

    /// "yyyy/MM/dd HH:mm:ss".
    std::string ToString() const;
    /// "yyyy/MM/dd HH:mm".
    std::string ToMinuteString() const;
    constexpr TimeSpan ToUnix() const { return sinceEpoch; }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
    constexpr TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(TimeSpan sinceEpoch) : sinceEpoch(sinceEpoch) {}

    TimeSpan sinceEpoch = std::chrono::seconds(-62'135'596'800);
};

/// The source of the wall clock's time; a test brings its own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock : public Clock
{
public:
    DateTime Now() const override;
};

namespace Time {
/// The game time that this frame stands for, in seconds.
float Delta();
} // namespace Time

} // namespace engine
