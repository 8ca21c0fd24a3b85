/*
 * Pins strings the game puts together at run time: filled placeholders, floor names, stars, item
 * labels and the typewriter's markup. It also walks the item catalog in each language for repeated
 * texts and characters the font cannot draw. The tests that use singletons such as Gfun or Gdb
 * construct a Game first.
 */
#include "core/Gfun.h"
#include "core/TalkTextGenerator.h"
#include "home/LocalizeController.h"
#include "support/Game.h"
#include "ui/Widgets.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SharedTexts, PlaceholdersAreFilledOnce)
{
    // The "{n}" that comes in through a is not filled again. An unknown name and a lone brace stay
    // as they are.
    EXPECT_EQ(FillPlaceholders("{a}は {n} と {a} {x} {", {{"a", "{n}"}, {"n", -3}}), "{n}は -3 と {n} {x} {");
}

TEST(SharedTexts, FloorsAndStars)
{
    Game game;
    const struct
    {
        int dnum;
        const char *japanese, *others;
    } floors[] = {{0, "", ""},      {2, "地下4階", "B4F"}, {5, "4番島", "4"}, {7, "4合目", "4"},
                  {8, "4階", "4F"}, {9, "4区画", "4"},     {10, "4段", "4"},  {11, "", ""}};
    // The 7 stands for no language, and takes the same form as the languages other than Japanese.
    for (const int language : {LanguageJapanese, LanguageChinese, 7}) {
        LocalizeController::Ins().LanguageID = language;
        for (const auto& [dnum, japanese, others] : floors)
            EXPECT_EQ(Gfun::Ins().GetKaisouName(dnum, 4), language == LanguageJapanese ? japanese : others);
    }
    for (const auto& [number, stars] : {std::pair(-1, ""), {3, "★★★"}, {9, "☆☆☆☆"}})
        EXPECT_EQ(Gfun::Ins().GetStarString(number), stars);
}

TEST(SharedTexts, ItemsShowTheirBonusCountAndEffects)
{
    Game game;
    const struct
    {
        int id, hosei, num;
        const char *inList, *worn, *effects;
    } cases[] = {
        {ItemNone, 0, 0, "", "", ""},
        {ItemMatatabi, 0, 2, "Matatabi x2", "Matatabi", "HP+50 ATK+5 DEF+5 "},
        {ItemSteelClaws, 98, 2, "★Steel Claws[+98] x2", "★Steel Claws[+98]", "HP+100 ATK+228 SPD-1 JUMP-1 "},
        {ItemDivineCap, 99, 1, "☆Divine Cap[+99]", "☆Divine Cap[+99]", "Recover+20 HP+140 DEF+259 SPD+2 "},
        {ItemSkinCap, -5, 1, "★Skin Cap-5 x1", "★Skin Cap-5 x1", "DEF+ "},
    };
    const Gfun& gfun = Gfun::Ins();
    for (const auto& each : cases) {
        // A copy, so the bonus and count set below do not reach the catalog.
        Gdb::ItemData item = Gdb::Ins().itemData[each.id];
        item.hosei = each.hosei;
        item.num = each.num;
        EXPECT_EQ(gfun.GetItemNameAddNum(item), each.inList);
        EXPECT_EQ(gfun.GetSoubiNameAddHosei(item, true), each.worn);
        EXPECT_EQ(gfun.Get_ItemSetsumei(item), gfun.localizeItemSetsumei(each.id) + "\n\n" + each.effects);
    }
}

TEST(SharedTexts, EveryItemHasItsOwnNameAndDescriptionInEveryLanguage)
{
    Game game;
    const Gdb& gdb = Gdb::Ins();
    engine::Text& probe = ui::Label(game.Root(), "Probe", engine::Canvas);
    for (int language = 0; language < LanguageCount; ++language) {
        std::set<std::string> texts;
        for (int id = 1; id <= MaxItemId; ++id) {
            if (gdb.itemSetsumei[language][id].empty())
                continue;
            // Names and descriptions share one set, so any text used twice lowers the count below
            // 190.
            texts.insert({gdb.itemName[language][id], gdb.itemSetsumei[language][id]});
            probe.SetText(gdb.itemName[language][id] + gdb.itemSetsumei[language][id]);
            EXPECT_FALSE(probe.LacksGlyphs()) << probe.GetText();
        }
        // Ids without a description were passed over above, so this count is also what notices an
        // item left untranslated in one language.
        EXPECT_EQ(texts.size(), 2 * 95u) << language;
    }
}

TEST(SharedTexts, TheTypewriterRevealsWholeCharacters)
{
    Game game;
    const TalkTextGenerator& typewriter = TalkTextGenerator::Ins();
    // The number is the index of the last character shown, so 0 already reveals one. The line
    // break counts as a character, which makes 3 the end of this text. What is still hidden stays
    // in the string under a second color.
    EXPECT_EQ(typewriter.GenerateTalkText("ねệ\nこ", 0), "<color=#323232FF>ね</color><color=#FF000000>ệ\nこ</color>");
    EXPECT_EQ(typewriter.GenerateTalkText("ねệ\nこ", 3), "<color=#323232FF>ねệ\nこ</color><color=#FF000000></color>");
}

} // namespace
