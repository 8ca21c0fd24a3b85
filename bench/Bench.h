#pragma once

#include <functional>
#include <string>
#include <vector>

/// The benchmark prints one "name value" line for each figure. A file adds its measurements with
/// `const bench::Measurement quests("quest", [] { bench::Report("quest_ms", ...); });`.
namespace bench {

struct Measurement
{
    Measurement(std::string group, std::function<void()> run);
};

void Report(const std::string& name, double value);

/// How long one call takes.
double Milliseconds(const std::function<void()>& action);
/// The median of `repeats` calls.
double MedianMilliseconds(int repeats, const std::function<void()>& action);
/// The value that `fraction` of the samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);

} // namespace bench
