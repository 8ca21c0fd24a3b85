#include "engine/Clock.h"

#include "engine/Engine.h"

#include <ctime>

namespace engine {
namespace {

constexpr int FirstYearOfTimeZones = 1900;

// Time zones say nothing useful about the distant past, so moments before 1900 are written and read as universal time.
// That keeps the earliest moment at 0001/01/01 00:00:00 everywhere.
bool HasTimeZone(const std::tm& fields)
{
    return fields.tm_year + 1900 >= FirstYearOfTimeZones;
}

std::string Format(DateTime moment, const char* pattern)
{
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment.ToUnix()).count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    if (HasTimeZone(fields))
        localtime_r(&seconds, &fields);
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::optional<DateTime> ParseAs(const std::string& text, const char* pattern)
{
    std::tm fields{};
    if (strptime(text.c_str(), pattern, &fields) != text.c_str() + text.size())
        return std::nullopt;
    const std::chrono::year_month_day date(std::chrono::year(fields.tm_year + 1900),
                                           std::chrono::month(fields.tm_mon + 1), std::chrono::day(fields.tm_mday));
    if (!date.ok())
        return std::nullopt;
    fields.tm_isdst = -1;
    return DateTime::FromUnix(std::chrono::seconds(HasTimeZone(fields) ? std::mktime(&fields) : timegm(&fields)));
}

} // namespace

DateTime DateTime::Now()
{
    return Engine::Current().GetHost().clock.Now();
}

std::optional<DateTime> DateTime::Parse(const std::string& text)
{
    // "%Y" would also take the day or month that a locale's form begins with.
    const bool beginsWithYear = text.find('/') == 4;
    if (beginsWithYear)
        if (const auto moment = ParseAs(text, "%Y/%m/%d %H:%M:%S"))
            return moment;
    for (const char* pattern : {"%x %X", "%c"})
        if (const auto moment = ParseAs(text, pattern))
            return moment;
    return std::nullopt;
}

std::string DateTime::ToString() const
{
    return Format(*this, "%04Y/%m/%d %H:%M:%S");
}

std::string DateTime::ToMinuteString() const
{
    return Format(*this, "%04Y/%m/%d %H:%M");
}

DateTime SystemClock::Now() const
{
    return DateTime::FromUnix(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

float Time::Delta()
{
    return Engine::Current().DeltaTime();
}

} // namespace engine
