/*
 * Wraps ISA-L's streaming calls so that data of any length goes through buffers of PieceSize
 * bytes. Compressing pushes: the caller's function hands pieces to a sink, and a Deflater gathers
 * the output. Decompressing pulls: the caller's function asks a source for the next piece, and an
 * Inflater produces it. The overloads for whole strings are built on these two.
 */
#include "core/save/Compressor.h"

#include <isa-l/igzip_lib.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// ISA-L takes its input through a pointer that is not const, but only reads it.
template <class Stream>
void SetInput(Stream& stream, std::string_view input)
{
    stream.next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uint32_t>(input.size());
}

template <class Stream>
void SetOutput(Stream& stream, std::span<char> output)
{
    stream.next_out = reinterpret_cast<uint8_t*>(output.data());
    stream.avail_out = static_cast<uint32_t>(output.size());
}

// Collects one gzip member in `result`. Call Write for each piece, then Finish once, which ends
// the stream and moves the result out.
class Deflater
{
public:
    Deflater()
    {
        // The init call sets defaults, so the settings must follow it. The stream only points to
        // the workspace, which therefore has to live as long as the stream.
        isal_deflate_init(stream.get());
        stream->gzip_flag = IGZIP_GZIP;
        stream->level = 1;
        stream->level_buf = workspace.data();
        stream->level_buf_size = static_cast<uint32_t>(workspace.size());
    }

    void Write(std::string_view piece)
    {
        SetInput(*stream, piece);
        // One step stops when the output buffer is full, so a piece may need several.
        while (stream->avail_in > 0)
            Step();
    }

    std::string Finish()
    {
        // With the input marked as ended, the remaining steps flush what the stream still holds
        // and write the gzip trailer.
        stream->end_of_stream = 1;
        while (stream->internal_state.state != ZSTATE_END)
            Step();
        return std::move(result);
    }

private:
    void Step()
    {
        SetOutput(*stream, buffer);
        if (isal_deflate(stream.get()) != COMP_OK)
            throw std::runtime_error("compression failed");
        // avail_out is the room left over: if 300 of 1000 bytes are still free, 700 are appended.
        result.append(buffer.data(), buffer.size() - stream->avail_out);
    }

    std::unique_ptr<isal_zstream> stream = std::make_unique<isal_zstream>();
    std::vector<uint8_t> workspace = std::vector<uint8_t>(ISAL_DEF_LVL1_DEFAULT);
    std::vector<char> buffer = std::vector<char>(PieceSize);
    std::string result;
};

class Inflater
{
public:
    explicit Inflater(std::string_view input)
    {
        isal_inflate_init(state.get());
        state->crc_flag = ISAL_GZIP;
        SetInput(*state, input);
    }

    // Returns the number of bytes put into the buffer. After the end, each further call returns 0.
    size_t Read(std::span<char> buffer)
    {
        if (IsFinished())
            return 0;
        SetOutput(*state, buffer);
        if (isal_inflate(state.get()) != ISAL_DECOMP_OK)
            throw std::runtime_error("the gzip data is damaged");
        // All input is there from the start, so only a full buffer is a reason to stop early.
        if (!IsFinished() && state->avail_out > 0)
            throw std::runtime_error("the gzip data is cut short");

        const size_t length = buffer.size() - state->avail_out;
        // The total is tested before the piece is handed over, so the caller never receives more
        // than the limit.
        inflatedBytes += length;
        if (inflatedBytes > Compressor::MaxInflatedBytes)
            throw std::runtime_error("the gzip data inflates to too much");
        return length;
    }

private:
    bool IsFinished() const { return state->block_state == ISAL_BLOCK_FINISH; }

    std::unique_ptr<inflate_state> state = std::make_unique<inflate_state>();
    size_t inflatedBytes = 0;
};

} // namespace

std::string Compressor::Compress(const std::function<void(const ByteSink&)>& write)
{
    Deflater deflater;
    // The sink refers to the local deflater, so `write` must not keep it beyond this call. The
    // same holds for the source in Decompress.
    write([&](std::string_view piece) { deflater.Write(piece); });
    return deflater.Finish();
}

std::string Compressor::Compress(std::string_view rawData)
{
    return Compress([&](const ByteSink& sink) { sink(rawData); });
}

void Compressor::Decompress(std::string_view compressedData, const std::function<void(const ByteSource&)>& read)
{
    Inflater inflater(compressedData);
    read([&](std::span<char> buffer) { return inflater.Read(buffer); });
}

std::string Compressor::Decompress(std::string_view compressedData)
{
    std::string rawData;
    Decompress(compressedData, [&](const ByteSource& source) {
        std::vector<char> buffer(PieceSize);
        while (const size_t length = source(buffer))
            rawData.append(buffer.data(), length);
    });
    return rawData;
}
