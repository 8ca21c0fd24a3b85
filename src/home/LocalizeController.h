#pragma once

#include "core/Languages.h"
#include "engine/Component.h"

/// Holds the language index and puts the fixed labels into that language.
class LocalizeController : public engine::Single<LocalizeController>
{
public:
    void ChangeLanguage() {}

    int LanguageID = LanguageJapanese;
};
