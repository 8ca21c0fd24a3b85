#pragma once

#include <array>
#include <string_view>

// Language indexes: the values of LocalizeController::LanguageID and the first index of every text grid.
constexpr int LanguageJapanese = 0;
constexpr int LanguageEnglish = 1;
constexpr int LanguageVietnamese = 2;
constexpr int LanguageChinese = 3;
constexpr int LanguageCount = 4;

/// The values of Pd::useLanguage, by language index.
constexpr std::array<std::string_view, LanguageCount> LanguageCodes = {"ja", "en", "vi", "zh"};

/// The index of a language code; any other code counts as English.
constexpr int LanguageOfCode(std::string_view code)
{
    for (int language = 0; language < LanguageCount; ++language) {
        if (LanguageCodes[language] == code)
            return language;
    }
    return LanguageEnglish;
}
