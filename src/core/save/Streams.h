#pragma once

#include <functional>
#include <span>
#include <string_view>

// The record's text runs to tens of megabytes, so it only ever passes by in pieces.

/// Takes the next piece.
using ByteSink = std::function<void(std::string_view piece)>;

/// Fills the buffer with the next piece and returns its length, which is 0 at the end.
using ByteSource = std::function<size_t(std::span<char> buffer)>;

constexpr size_t PieceSize = 256 * 1024;
