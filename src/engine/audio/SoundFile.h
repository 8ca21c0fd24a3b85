#pragma once

#include <cstdint>
#include <sndfile.h>
#include <string>
#include <vector>

namespace engine {

/// Decodes a mono or stereo sound file, a piece at a time.
class SoundFile
{
public:
    /// Throws an error that names the file when it cannot be read.
    explicit SoundFile(const std::string& path);
    SoundFile(const SoundFile&) = delete;
    ~SoundFile() { sf_close(file); }

    int Rate() const { return info.samplerate; }
    int Channels() const { return info.channels; }
    std::int64_t Frames() const { return info.frames; }

    void Seek(std::int64_t frame) { sf_seek(file, frame, SEEK_SET); }
    /// Up to `frames` frames, the channels interleaved; none at the end.
    std::vector<float> Read(std::int64_t frames);

private:
    SF_INFO info{};
    SNDFILE* file;
};

} // namespace engine
