/*
 * Cuts a line after a given number of UTF-8 characters and wraps each part in its own color tag.
 */
#include "core/TalkTextGenerator.h"

#include "engine/Utf8.h"

#include <algorithm>

std::string TalkTextGenerator::GenerateTalkText(std::string_view message, int cnt) const
{
    // cnt is an index: 0 shows one character, -1 or less none.
    const std::string_view revealed = engine::Utf8::Prefix(message, std::max(cnt + 1, 0));
    std::string text = "<color=#323232FF>";
    text += revealed;
    text += "</color><color=#FF000000>";
    text += message.substr(revealed.size());
    text += "</color>";
    return text;
}

int TalkTextGenerator::CountCharacters(std::string_view message)
{
    return static_cast<int>(engine::Utf8::Length(message));
}
