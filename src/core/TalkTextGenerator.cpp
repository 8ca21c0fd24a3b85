#include "core/TalkTextGenerator.h"

#include <algorithm>

namespace
{

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t BytesOfFirstCharacters(std::string_view text, int characters)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (StartsCharacter(text[i]) && characters-- <= 0)
            return i;
    }
    return text.size();
}

}

std::string TalkTextGenerator::GenerateTalkText(std::string_view message, int cnt) const
{
    const size_t revealed = BytesOfFirstCharacters(message, cnt + 1);
    std::string text = "<color=#323232FF>";
    text += message.substr(0, revealed);
    text += "</color><color=#FF000000>";
    text += message.substr(revealed);
    text += "</color>";
    return text;
}

int TalkTextGenerator::CountCharacters(std::string_view message)
{
    return static_cast<int>(std::ranges::count_if(message, StartsCharacter));
}
