/*
 * Keeps the mixes handed to the speakers and answers questions about them by moment. The callback
 * from Tap appends mixes under the lock, and the searches by moment go through ForEachFrame, which
 * joins the mixes into one run of stereo frames. Samples alternate left and right, so a mix has
 * half as many frames as samples. ForEachFrame holds the lock, which is not recursive, while it
 * calls the visitor, so a visitor must not call a method that locks.
 */
#include "support/HeardSound.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

constexpr double FrameSeconds = 1.0 / engine::MixingRate;

} // namespace

engine::SpeakerTap HeardSound::Tap()
{
    // The callback keeps a bare `this`, so this object must outlive whatever calls it.
    return [this](std::span<const float> samples, double heard) {
        const std::scoped_lock hold(lock);
        mixes.push_back({heard, {samples.begin(), samples.end()}});
    };
}

// The visit ends with the last mix and adds no silence after it, so a search can run out of
// frames.
void HeardSound::ForEachFrame(double from, const std::function<bool(double moment, float left, float right)>& visit)
{
    const std::scoped_lock hold(lock);
    bool hasBegun = false;
    double next = from;
    for (const Mix& mix : mixes) {
        const std::size_t frames = mix.samples.size() / 2;
        if (!hasBegun && mix.heard + static_cast<double>(frames) * FrameSeconds <= from)
            continue;
        // Fills a gap with zeros. The half frame of tolerance keeps rounding from adding a frame
        // between mixes that adjoin: a mix that starts 0.4 frames after `next` gets none before
        // it, one that starts 2 frames after gets two.
        for (; next < mix.heard - FrameSeconds / 2; next += FrameSeconds)
            if (!visit(next, 0, 0))
                return;
        // Once begun, each mix follows on, also one that a device that keeps time loosely asked for a little early.
        const std::size_t first =
            hasBegun ? 0 : static_cast<std::size_t>(std::max(0.0, std::round((from - mix.heard) / FrameSeconds)));
        hasBegun = true;
        // When `from` lies ten frames into the first mix, the visit starts at its frame 10.
        for (std::size_t frame = first; frame < frames; ++frame) {
            const double moment = mix.heard + static_cast<double>(frame) * FrameSeconds;
            if (!visit(moment, mix.samples[2 * frame], mix.samples[2 * frame + 1]))
                return;
            // Reckoned from the mix's own moment, so rounding errors do not add up from mix to
            // mix.
            next = moment + FrameSeconds;
        }
    }
}

double HeardSound::FirstLoud(double after, float threshold)
{
    std::optional<double> found;
    ForEachFrame(after, [&](double moment, float left, float right) {
        if (std::max(std::abs(left), std::abs(right)) > threshold)
            found = moment - after;
        return !found;
    });
    if (!found)
        throw std::runtime_error("a sound was never heard");
    return *found;
}

std::vector<double> HeardSound::Onsets(double from, float threshold, double quiet)
{
    std::vector<double> onsets;
    // Minus infinity lets the first loud frame count as an onset, however early it is.
    double lastLoud = -std::numeric_limits<double>::infinity();
    ForEachFrame(from, [&](double moment, float left, float right) {
        if (std::max(std::abs(left), std::abs(right)) > threshold) {
            if (moment - lastLoud > quiet)
                onsets.push_back(moment);
            // Moves with every loud frame, so `quiet` is measured from the last loud one and not
            // from the onset. With `quiet` 0.1, loud frames at 1.00, 1.05 and 1.30 give onsets at
            // 1.00 and 1.30.
            lastLoud = moment;
        }
        return true;
    });
    return onsets;
}

std::vector<std::pair<double, double>> HeardSound::Silences(double from, double shortest)
{
    std::vector<std::pair<double, double>> silences;
    // Less than nothing while sound is heard.
    double silentFrom = -1;
    ForEachFrame(from, [&](double moment, float left, float right) {
        // Only exact zeros in both channels count; a faint sound ends the silence.
        const bool isSilent = left == 0 && right == 0;
        if (isSilent && silentFrom < 0)
            silentFrom = moment;
        if (!isSilent && silentFrom >= 0) {
            if (moment - silentFrom >= shortest)
                silences.emplace_back(silentFrom, moment);
            silentFrom = -1;
        }
        return true;
    });
    return silences;
}

std::vector<float> HeardSound::Heard(double at, std::size_t frames)
{
    std::vector<float> heard;
    ForEachFrame(at, [&](double, float left, float right) {
        heard.push_back(left);
        heard.push_back(right);
        return heard.size() < 2 * frames;
    });
    // All or nothing: a recording that ends too early gives an empty vector, not a shorter piece.
    if (heard.size() < 2 * frames)
        return {};
    return heard;
}

std::array<double, 2> HeardSound::Energies()
{
    const std::scoped_lock hold(lock);
    std::array<double, 2> energies{};
    for (const Mix& mix : mixes)
        for (std::size_t at = 0; at < mix.samples.size(); ++at)
            energies[at % 2] += double{mix.samples[at]} * mix.samples[at];
    return energies;
}

double HeardSound::End()
{
    const std::scoped_lock hold(lock);
    return mixes.empty() ? 0 : mixes.back().heard + static_cast<double>(mixes.back().samples.size() / 2) * FrameSeconds;
}

void HeardSound::CutFrom(double moment)
{
    const std::scoped_lock hold(lock);
    for (Mix& mix : mixes) {
        // Counts the frames that begin before `moment`: a cut 2.5 frames into a mix keeps three.
        // For a mix that begins later the count is negative, is raised to zero below, and the
        // emptied mix is then erased.
        const double frames = std::ceil((moment - mix.heard) / FrameSeconds);
        if (frames < static_cast<double>(mix.samples.size() / 2))
            mix.samples.resize(2 * static_cast<std::size_t>(std::max(0.0, frames)));
    }
    std::erase_if(mixes, [](const Mix& mix) { return mix.samples.empty(); });
}

void HeardSound::ForgetBefore(double moment)
{
    const std::scoped_lock hold(lock);
    std::erase_if(mixes, [&](const Mix& mix) {
        // A mix that reaches past `moment` stays whole. Energies afterwards covers only the mixes
        // that are left.
        return mix.heard + static_cast<double>(mix.samples.size() / 2) * FrameSeconds < moment;
    });
}

std::int64_t HeardSound::Match(std::span<const float> heard, std::span<const float> clip, std::int64_t guess,
                               std::int64_t reach)
{
    std::int64_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    // The last frame at which all of `heard` still fits. `heard` must not be longer than `clip`,
    // as the sizes are unsigned.
    const auto last = static_cast<std::int64_t>((clip.size() - heard.size()) / 2);
    for (std::int64_t frame = std::max<std::int64_t>(0, guess - reach); frame <= std::min(last, guess + reach);
         ++frame) {
        double distance = 0;
        // Sums squared differences and gives up on a frame once it is no better than the best so
        // far; of equal matches the earliest wins.
        for (std::size_t at = 0; at < heard.size() && distance < bestDistance; ++at) {
            const double gap = heard[at] - clip[2 * static_cast<std::size_t>(frame) + at];
            distance += gap * gap;
        }
        if (distance < bestDistance) {
            best = frame;
            bestDistance = distance;
        }
    }
    return best;
}
