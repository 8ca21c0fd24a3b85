/*
 * Brings the house to a state late in the game, opens its windows one after another by taps and
 * direct controller calls, and takes a picture of them with Look. EnterFullHouse writes straight
 * into the data shared through the Gfun and Gdb singletons, so the tests call it before they touch
 * a control. States that get no picture of their own are checked between the pictures by
 * ExpectTextsFit, by ExpectListSize or by asking a Text whether it overflows.
 */
#include "core/Gfun.h"
#include "engine/Text.h"
#include "home/LocalizeController.h"
#include "home/MenuController.h"
#include "home/Panel01Controller.h"
#include "screens/Screens.h"
#include "talk/TonuTalkController.h"
#include "ui/Theme.h"

#include <set>

namespace {

/// Late in the game: every recipe known, every item held, and large numbers in the records.
void EnterFullHouse(Game& game)
{
    game.EnterHome();
    Gfun& gfun = Gfun::Ins();
    Pd& pd = gfun.pd;
    for (const Recipe& recipe : Recipes)
        pd.gameSwitch[recipe.gameSw] = SwitchOn;
    pd.gameSwitch[SwChami] = pd.gameSwitch[SwKouseki] = pd.gameSwitch[SwAltar] = SwitchOn;
    pd.fOpenDanjon.fill(true);
    pd.tonutoQuestState = TonutoQuestOpen;
    // 74125 minutes are 1235 hours and 25 minutes, so the hours take four digits.
    pd.kirokuPlayTimeSpan = std::chrono::minutes(74'125);
    // The English name decides whether an id is in use, whatever language the test runs in, so the
    // same items are asked for in all of them. An id without a name gets no copy, since the
    // condition is tested before the first one. Ids ending in 3, such as 13, are passed 88 and the
    // others 0.
    for (int id = 1; id <= MaxItemId; ++id)
        for (int copy = 0; copy < 12 && !Gdb::Ins().itemName[LanguageEnglish][id].empty(); ++copy)
            gfun.GetItemAtItemId(id, id % 10 == 3 ? 88 : 0);
    for (int danjon = 1; danjon <= DanjonCount; ++danjon) {
        // Dungeons and treasure slots count from 1. Only the odd slots are marked as found, so
        // found treasures stand next to ones this function leaves alone.
        Gdb::ArrayBoukenKiroku& records = pd.boukenKiroku[danjon];
        records.boukenNum = 128;
        records.killNezumiNum = records.getTakaraNum = 2345;
        for (int slot = 1; slot <= TakaraSlotCount; slot += 2)
            records.getTakara[slot].fGet = true;
    }
    // The data was written behind the back of the open tab, so the tab is opened anew and one
    // frame is run before a test looks at it.
    MenuController::Ins().OnClickMenu01(true);
    game.Step();
}

void ExpectTextsFit(Game& game)
{
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the offending texts.
    EXPECT_EQ(game.BadTexts(), std::vector<std::string>{});
}

/// The sizes at which the texts are shown, that have words.
std::set<float> SizesOf(const std::vector<const engine::Text*>& texts)
{
    // Equal sizes merge in the set, so one element means one common size. Texts without words are
    // left out, or unused rows could add sizes that nobody sees.
    std::set<float> sizes;
    for (const engine::Text* text : texts)
        if (!text->GetText().empty())
            sizes.insert(text->ShownSize());
    return sizes;
}

/// The names of a list are shown at one size, and in every language at no less than the size of lists.
void ExpectListSize(const std::vector<const engine::Text*>& names, const std::string& list)
{
    const std::set<float> sizes = SizesOf(names);
    // Reading the first element of an empty set would be undefined, so this has to stop the
    // function. It returns from here only; the calling test goes on.
    ASSERT_FALSE(sizes.empty()) << list;
    EXPECT_EQ(sizes.size(), 1) << list;
    // The set is sorted, so its first element is the smallest size, even when the check above has
    // found several.
    EXPECT_GE(*sizes.begin(), theme::ListTextSize) << list;
}

} // namespace

TEST_P(Screens, HouseTalks)
{
    EnterFullHouse(game);
    Look("house");

    Panel01Controller& house = Panel01Controller::Ins();
    // Puts each line of the current language into the talk box directly, which covers lines that
    // the talk played below would not reach.
    for (const auto& talk : TonuTalkController::Ins().localizeTonuTalk[LocalizeController::Ins().LanguageID])
        for (const std::string_view line : talk) {
            house.textTalk->SetText(line);
            EXPECT_FALSE(house.textTalk->Overflows() || house.textTalk->LacksGlyphs()) << line;
        }

    // From here a talk is played through its own controls. Each wait ends when the named control
    // shows, so the picture is not taken halfway through a line.
    house.OnClick_Monoomoi_Button();
    game.Tap("TalkBox");
    game.RunUntil([&] { return game.IsShown("Next"); });
    Look("house_talk");
    game.Tap("TalkBox");
    game.RunUntil([&] { return game.IsShown("TalkQuestion"); });
    Look("house_question");
}

TEST_P(Screens, HouseWhileAway)
{
    EnterFullHouse(game);
    Pd& pd = Gfun::Ins().pd;
    pd.fBoukenchu = pd.isOnboroPuzzlePlay = true;
    // The end is counted from the game's own clock, so the quest is still under way when the
    // picture is taken.
    pd.EndTime = game.clock.now + std::chrono::hours(1);
    pd.gameSwitch[SwAllTakara] = SwitchPending;
    // EnterFullHouse opened the tab before these fields were set, so it is opened again.
    MenuController::Ins().OnClickMenu01(true);
    Look("house_away");
}

TEST_P(Screens, HouseWindows)
{
    EnterFullHouse(game);
    game.Tap("Belongings");
    const Panel01Controller& house = Panel01Controller::Ins();
    // These are pointers to the texts of the window, gathered once and read again after each
    // category is tapped.
    std::vector<const engine::Text*> names{house.dispSoubi1Name, house.dispSoubi2Name};
    names.insert(names.end(), house.dispItemName.begin(), house.dispItemName.end());
    for (int sid = SidKichouhin; sid >= SidAtama; --sid) {
        game.Tap("Category" + std::to_string(sid));
        ExpectTextsFit(game);
        ExpectListSize(names, "category " + std::to_string(sid));
        // Rows count from 1. Calling OnClickItem directly reaches each row without scrolling to
        // it.
        for (int row = 1; row <= Gfun::Ins().pd.haveItemNum[sid]; ++row) {
            Panel01Controller::Ins().OnClickItem(row);
            EXPECT_FALSE(Panel01Controller::Ins().textTalk->Overflows()) << game.TextOf("TalkBox");
        }
    }
    game.Tap("Category3");
    game.Tap("Item3");
    Look("house_belongings");
    game.Tap("CloseItemList");

    game.Tap("Materials");
    for (int recipe = Panel01Controller::RecipeCount; recipe >= 1; --recipe) {
        game.Tap("Text_Item" + std::to_string(recipe));
        ExpectTextsFit(game);
    }
    game.Tap("Text_Item4");
    Look("house_crafting");
    // The three columns are checked apart: each needs one size within itself, but they may differ
    // from one another.
    std::vector<const engine::Text*> recipes, ingredients, counts;
    for (int recipe = 1; recipe <= Panel01Controller::RecipeCount; ++recipe)
        recipes.push_back(Panel01Controller::Ins().textZairyoItemList[recipe]);
    for (int k = 1; k <= Panel01Controller::MaxIngredients; ++k) {
        ingredients.push_back(game.Find("Ingredient" + std::to_string(k) + "/Name").Get<engine::Text>());
        counts.push_back(game.Find("Ingredient" + std::to_string(k) + "/Counts").Get<engine::Text>());
    }
    ExpectListSize(recipes, "recipes");
    ExpectListSize(ingredients, "ingredients");
    ExpectListSize(counts, "counts");
    game.Tap("Make"); // short of aluminum claws
    Look("house_crafting_refusal");
    game.Tap("WarningOK");
    game.Tap("CloseCrafting");

    game.Tap("Records");
    Look("house_records");
    // Counting down leaves dungeon 1 selected, which is the one in the picture after the loop.
    for (int danjon = DanjonCount; danjon >= 1; --danjon) {
        game.Tap("Image_Danjon" + std::to_string(danjon));
        ExpectTextsFit(game);
    }
    Look("house_records_dungeon");
    game.Tap("CloseRecords");

    game.Tap("ToTitle");
    Look("house_to_title");
}

TEST_P(Screens, Synthesis)
{
    EnterFullHouse(game);
    game.Tap("Synthesis");
    // The order matters: a slot's button opens the picker, an item is tapped, and PickerSelect
    // confirms it before the next slot is opened.
    for (const char* name : {"PickKouseki", "Item7", "PickerSelect", "PickSoubi1", "Category3"})
        game.Tap(name);
    game.ScrollTo("Item13");
    game.Tap("Item13");
    Look("house_synthesis_picker");
    for (const char* name : {"PickerSelect", "PickSoubi2", "Item13", "PickerSelect"})
        game.Tap(name);
    Look("house_synthesis");
    game.Tap("SynthesizeAll");
    Look("house_synthesis_question");
    game.Tap("GouseiYes");
    // Stops at the third count of the talk, or earlier if the talk ends, so that no further tap is
    // made on a finished talk.
    while (Panel01Controller::Ins().isTalking && Panel01Controller::Ins().nowTonuTalkCnt < 3)
        game.Tap("TalkBox");
    Look("house_synthesis_result");
}
