#pragma once

#include <span>
#include <vector>

namespace engine {

/// Keeps a mix within full scale. It holds the sound back by a millisecond, so that it can turn the gain down smoothly
/// before a peak instead of flattening the peak, keeps it down a little longer and lets it back up over a fifth of a
/// second. While the mix stays within full scale it only passes it on, unchanged and at next to no cost.
class Limiter
{
public:
    Limiter(int channels, int rate);

    /// In place, the channels interleaved.
    void Process(std::span<float> samples);
    /// Frames by which the sound is held back.
    int Lookahead() const { return lookahead; }

private:
    /// Admits the loudest sample of a frame that enters the delay and moves the gain by a frame.
    void Step(float peak);

    int channels;
    int lookahead;
    int hold;
    double release;
    /// The delayed samples, then those of the block at hand.
    std::vector<float> line;
    /// In double precision, as it creeps up by very little a frame.
    double gain = 1;
    /// The gain falls to this by `step` a frame.
    double target = 1;
    double step = 0;
    /// Frames until the gain may rise again.
    int holdLeft = 0;
};

} // namespace engine
