#pragma once

#include "core/Gdb.h"
#include "core/Languages.h"
#include "engine/Component.h"
#include "talk/TalkCodes.h"

#include <array>
#include <string_view>

/// The table of everything that is said in the house's talks, built once and only read afterwards.
/// Talks and their lines are numbered from 1; a number without a talk has a row with no lines.
class TonuTalkController : public engine::Single<TonuTalkController>
{
public:
    template <class Cell>
    using LineGrid = std::array<std::array<Cell, MaxTalkLines + 1>, TalkTableSize>;

    void Awake() override { Init(); }
    void Init();

    std::array<LineGrid<std::string_view>, LanguageCount> localizeTonuTalk{}; // [language][talk][line]
    LineGrid<int> seTonuTalk{};                                               // [talk][line]
    std::array<Gdb::TonuTalkData, TalkTableSize> tonuTalkData{};
};
