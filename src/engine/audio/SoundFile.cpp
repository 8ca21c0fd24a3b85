/*
 * Opens a sound through libsndfile, turns away files it cannot use, and decodes the rest in pieces
 * of interleaved floats.
 */
#include "engine/audio/SoundFile.h"

#include <stdexcept>

namespace engine {

SoundFile::SoundFile(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info))
{
    if (!file)
        throw std::runtime_error("Cannot read the sound " + path + ": " + sf_strerror(nullptr));
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        // A constructor that throws gets no destructor call, so the handle must be closed here.
        sf_close(file);
        throw std::runtime_error("Cannot read the sound " + path + ": it is empty, cut short or not mono or stereo");
    }
}

std::vector<float> SoundFile::Read(std::int64_t frames)
{
    std::vector<float> samples(frames * info.channels);
    samples.resize(sf_readf_float(file, samples.data(), frames) * info.channels);
    return samples;
}

} // namespace engine
