/*
 * Checks the talk table of the built scene: its line counts, lengths, items and sounds, and
 * whether talks about products use the item names. Each test makes a Game first, because the
 * controllers it reads through Ins come with the scene. Lines are numbered from 1, and `strCnt` is
 * the number of a talk's last line.
 */
#include "core/SoundCodes.h"
#include "engine/Utf8.h"
#include "support/Game.h"
#include "talk/TonuTalkController.h"

#include <gtest/gtest.h>

TEST(TalkTable, EveryTalkHasItsLinesInFourLanguagesAndEndsWithoutAnEffect)
{
    // One limit per language, in the order of the language indices, in the units of Utf8::Length
    // and not in bytes.
    constexpr size_t LongestLine[LanguageCount] = {76, 151, 151, 42};
    Game game;
    const TonuTalkController& table = TonuTalkController::Ins();

    for (int talk = 0; talk < TalkTableSize; ++talk) {
        SCOPED_TRACE(talk);
        const Gdb::TonuTalkData& row = table.tonuTalkData[talk];
        EXPECT_EQ(row.onGsw, talk);
        EXPECT_EQ(row.getItemNum, talk == 1 ? ItemSleepPowder : ItemNone);
        EXPECT_EQ(table.seTonuTalk[talk][row.strCnt], SeNone) << "the music would stay at half volume";
        for (int language = 0; language < LanguageCount; ++language)
            for (int line = 1; line <= MaxTalkLines; ++line) {
                const std::string_view text = table.localizeTonuTalk[language][talk][line];
                EXPECT_EQ(text.empty(), line > row.strCnt);
                EXPECT_LE(engine::Utf8::Length(text), LongestLine[language]) << text;
                EXPECT_EQ(text.find_first_of("\n<{"), text.npos) << text;
            }
    }
}

TEST(TalkTable, GrandpaCallsWhatHeMakesByItsNameInTheBelongings)
{
    constexpr struct
    {
        int talk;
        int itemId;
    } Products[] = {
        {TalkMadeHeadLight, ItemHeadLight},
        {TalkMadeFireTool, ItemFireTool},
        {TalkMadeWingPoncho, ItemWingPoncho},
        {TalkMadeClimbingBoots, ItemClimbingBoots},
        {TalkMadeDiveTool, ItemDiveTool},
        {TalkMadeDivineCap, ItemDivineCap},
        {TalkMadeDivinePoncho, ItemDivinePoncho},
        {TalkMadeDivineClaws, ItemDivineClaws},
        {TalkMadeDivineBoots, ItemDivineBoots},
        {TalkCopperOre, ItemCopperOre},
        {TalkGoldOre, ItemGoldOre},
        {TalkMithrilOre, ItemMithrilOre},
    };
    Game game;
    for (const auto& [talk, itemId] : Products)
        for (const int language : {LanguageJapanese, LanguageChinese}) {
            const auto& lines = TonuTalkController::Ins().localizeTonuTalk[language][talk];
            const std::string& name = Gdb::Ins().itemName[language][itemId];
            // One line with the exact item name is enough, so a renamed item fails here until its
            // talk is changed too.
            EXPECT_TRUE(std::ranges::any_of(lines, [&](std::string_view line) { return line.find(name) != line.npos; }))
                << name;
        }
}
