/*
 * Holds the named benchmark groups and the helpers that time them. Measurement objects at
 * namespace scope fill the registry, then main walks it in the order of the names.
 */
#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace bench {
namespace {

std::map<std::string, std::function<void()>>& Groups()
{
    // A local static is built on first use, so globals in other source files can register in
    // whatever order they are constructed.
    static std::map<std::string, std::function<void()>> groups;
    return groups;
}

} // namespace

Measurement::Measurement(std::string group, std::function<void()> run)
{
    // A name that is already present keeps its first function.
    Groups().emplace(std::move(group), std::move(run));
}

void Report(const std::string& name, double value)
{
    std::printf("%s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int repeats, const std::function<void()>& action)
{
    std::vector<double> samples(repeats);
    std::ranges::generate(samples, [&] { return Milliseconds(action); });
    return Percentile(std::move(samples), 0.5);
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    // The nearest rank: 0.5 of 7 samples gives ceil(3.5) - 1, index 3. With no samples or a
    // fraction of 0 the index wraps around and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(fraction * samples.size())) - 1);
}

} // namespace bench

/// Runs every group of measurements, or those named as arguments.
int main(int argc, char** argv)
{
    for (const auto& [group, run] : bench::Groups())
        if (argc == 1 || std::find(argv + 1, argv + argc, group) != argv + argc)
            run();
}
