#pragma once

#include "core/save/Streams.h"

#include <string>

/// The save file's gzip layer: one member, whose checksum and length are verified on reading.
/// Data passes through in pieces or whole. Failures are exceptions.
class Compressor
{
public:
    /// Several times the text of twenty full logs, even when indented.
    static constexpr size_t MaxInflatedBytes = 256 << 20;

    /// Compresses everything that `write` hands to the sink that it is given.
    static std::string Compress(const std::function<void(const ByteSink&)>& write);
    static std::string Compress(std::string_view rawData);

    /// Gives `read` a source of the inflated data. The checksum is verified as the source reaches its end.
    static void Decompress(std::string_view compressedData, const std::function<void(const ByteSource&)>& read);
    static std::string Decompress(std::string_view compressedData);
};
