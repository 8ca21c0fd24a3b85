/*
 * Turns single values into JSON text and passes full pieces to the sink. Each `Value` overload
 * appends to `text`, and the header's templates add the names, commas and opening brackets around
 * it. A list calls `FlushFullPiece` before each element, so a long list need not be held whole.
 */
#include "core/save/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

void AppendNumber(std::string& text, auto number)
{
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    text.append(digits.data(), end - digits.data());
}

// Byte 31 comes out as u001f after the backslash: 31 / 16 is 1, and 31 % 16 is 15, the digit f.
void AppendEscaped(std::string& text, char character)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    if (character == '"' || character == '\\')
        text += {'\\', character};
    else if (character == '\n')
        text += "\\n";
    else
        text += {'\\', 'u', '0', '0', Hex[character / 16], Hex[character % 16]};
}

} // namespace

void JsonWriter::Value(bool value)
{
    text += value ? "true" : "false";
}

void JsonWriter::Value(int value)
{
    AppendNumber(text, value);
}

void JsonWriter::Value(float value)
{
    if (!std::isfinite(value))
        throw std::runtime_error("a number that is not finite cannot be written as JSON");
    AppendNumber(text, value);
}

void JsonWriter::Value(const std::string& value)
{
    // The byte is taken as unsigned because UTF-8 bytes from 0x80 up would be negative as signed
    // chars and pass for control characters.
    const auto needsEscape = [](unsigned char byte) { return byte < ' ' || byte == '"' || byte == '\\'; };
    text += '"';
    for (std::string_view rest = value;;) {
        const size_t plain = std::ranges::find_if(rest, needsEscape) - rest.begin();
        text += rest.substr(0, plain);
        if (plain == rest.size())
            break;
        AppendEscaped(text, rest[plain]);
        rest.remove_prefix(plain + 1);
    }
    text += '"';
}

// `text` is not empty here: it ends in the comma after the last value or, with no values, in the
// opening bracket.
void JsonWriter::Close(char bracket)
{
    if (text.back() == ',')
        text.back() = bracket;
    else
        text += bracket;
}

// `RepeatedObject` remembers an offset into `text`, which clearing it midway would make wrong.
void JsonWriter::FlushFullPiece()
{
    if (text.size() < PieceSize || openRepeats > 0)
        return;
    sink(text);
    text.clear();
}
