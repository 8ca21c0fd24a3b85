/*
 * Counts and cuts text at the bytes that begin a character, without checking that the text is well
 * formed.
 */
#include "engine/Utf8.h"

#include <algorithm>

namespace engine::Utf8 {
namespace {

bool BeginsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

} // namespace

std::size_t Length(std::string_view text)
{
    return std::ranges::count_if(text, BeginsCharacter);
}

std::string_view Prefix(std::string_view text, std::size_t count)
{
    // Stops where character number `count` begins, so no character is split: 2 of "aéb" ends at
    // byte 3.
    for (std::size_t end = 0; end < text.size(); ++end)
        if (BeginsCharacter(text[end]) && count-- == 0)
            return text.substr(0, end);
    return text;
}

} // namespace engine::Utf8
