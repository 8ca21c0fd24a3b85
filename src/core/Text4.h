#pragma once

#include "core/Languages.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// One line of text in the game's four languages.
/// It only views its texts, so it is made of literals; what varies goes into {name} placeholders.
struct Text4
{
    std::string_view ja;
    std::string_view en;
    std::string_view vi;
    std::string_view zh;

    /// The text for a language index; an unknown index reads as English.
    constexpr std::string_view operator[](int language) const
    {
        switch (language) {
        case LanguageJapanese:
            return ja;
        case LanguageVietnamese:
            return vi;
        case LanguageChinese:
            return zh;
        default:
            return en;
        }
    }
};

/// The value for one {name} of a line: {"enemy", enemyName} or {"damage", 12}.
struct Placeholder
{
    Placeholder(std::string_view key, std::string_view text) : name(key), value(text) {}
    Placeholder(std::string_view key, int number) : name(key), value(std::to_string(number)) {}

    std::string_view name;
    std::string value;
};

using Placeholders = std::initializer_list<Placeholder>;

/// Replaces each {name} by its value. Values are not searched again, and an unknown name stays as it is.
std::string FillPlaceholders(std::string_view line, Placeholders values);
