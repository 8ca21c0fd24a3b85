/*
 * Plays the story and then the hard level in a loop: choose a plan from the record, make the
 * quest, then catch up with log and talks until nothing is pending. A plan names a dungeon, the
 * items to wear, the level and how many floors to stop short. If one of its items is missing, it
 * is crafted on the spot, or a trip for an ingredient takes the plan's place. Decisions are made
 * afresh from the record each time, so a restart in between needs no extra care here.
 */
#include "journeys/ScriptedPlayer.h"

#include "core/Gfun.h"
#include "home/Recipes.h"
#include "support/Actions.h"
#include "support/RhythmPlayer.h"

namespace {

constexpr int MostQuests = 1500;
// The restart follows the departure, so it falls while a quest has just been started.
constexpr int QuestsBetweenRestarts = 11;
constexpr int PracticeAfterCollapse = 2;

const std::vector<int> DivineGear = {ItemDivineCap, ItemDivinePoncho, ItemDivineClaws, ItemDivineBoots};

const Pd& Record()
{
    return Gfun::Ins().pd;
}

bool IsOn(int storySwitch)
{
    return Record().gameSwitch[storySwitch] == SwitchOn;
}

bool HasDivineGear()
{
    return std::ranges::all_of(DivineGear, Wardrobe::Held);
}

// `CatchUp` talks until this is false, so any switch counted here must be one that a talk can
// settle. The four for the old gear are left out until the light gate is on.
bool GrandpaHasNews()
{
    for (int sw = 1; sw < SwitchTableSize; ++sw)
        if (Record().gameSwitch[sw] == SwitchPending && (sw < SwOldCap || sw > SwOldBoots || IsOn(SwLightGate)))
            return true;
    return false;
}

// A count that serves as a dungeon number, which is right as long as Cave is 1 and dungeons open
// in order: with the first four open it gives 4.
int DeepestOpen()
{
    return static_cast<int>(std::count(&Record().fOpenDanjon[Cave], Record().fOpenDanjon.end(), true));
}

/// The last dungeon below the deepest that has the item among its treasures.
int SourceOf(int itemId)
{
    for (int danjon = DeepestOpen() - 1; danjon >= Cave; --danjon)
        if (std::ranges::count(Record().boukenKiroku[danjon].getTakara, itemId, &Gdb::GetTakara::itemId) > 0)
            return danjon;
    throw std::logic_error("no open dungeon has item " + std::to_string(itemId));
}

} // namespace

void ScriptedPlayer::PlayUntil(const std::function<bool()>& isDone)
{
    GoHome();
    while (!isDone()) {
        // `quests` is never reset, so the limit holds for all calls on one player together.
        if (quests == MostQuests)
            throw std::runtime_error("the player is stuck; the screen shows:\n" + game.TextOf("Root"));
        MakeQuest(NextPlan());
        CatchUp();
    }
}

/// Through whatever story, staff roll or title is showing.
void ScriptedPlayer::GoHome()
{
    game.WaitForFade();
    // One phase can lead to another, such as a story to the staff roll and that to the title, so
    // this repeats until the main phase is reached.
    while (Record().NowPhase != MainPhase) {
        actions::ReadStory(game);
        game.RunUntil([] { return Record().NowPhase != EndingPhase; }, 240);
        game.WaitForFade();
        if (Record().NowPhase == StartPhase)
            game.Tap("StartButton");
        game.WaitForFade();
    }
}

void ScriptedPlayer::CatchUp()
{
    actions::ReadLog(game);
    game.Tap("HouseTab");
    GoHome();
    // What is heard may start a story or bring up further news, so the switches are looked at
    // again after each talk.
    while (GrandpaHasNews()) {
        game.Tap("Speak");
        actions::Listen(game);
        GoHome();
    }
}

void ScriptedPlayer::MakeQuest(const Plan& plan)
{
    if (Record().GameLevel != plan.level) {
        game.Tap("SettingsTab");
        game.Tap("Level" + std::to_string(plan.level));
        if (plan.level == LevelMuzui)
            game.Tap("HardModeYes");
    }
    // Strengthening comes before dressing, because it changes which pieces are the strongest. Rare
    // ores are spared from the light gate until all the divine gear is held.
    wardrobe.Strengthen(plan.items, IsOn(SwLightGate) && !HasDivineGear());
    wardrobe.Dress(plan.items);
    actions::ChooseDestination(game, plan.danjon, Gdb::Ins().DanjonMaxKaisou[plan.danjon] - plan.floorsShort);
    actions::Depart(game);

    if (++quests % QuestsBetweenRestarts == 0) {
        game.Restart();
        ++restarts;
    }
    if (IsOn(SwChami) && !hasPlayedRhythmGame)
        KeepGrandpaCompany();
    if (Record().fBoukenDeadBack) {
        ++collapses;
        // Another collapse sets the count back to 2 instead of adding to it.
        practiceQuests = PracticeAfterCollapse;
    }
    actions::WelcomeBack(game);
}

void ScriptedPlayer::KeepGrandpaCompany()
{
    game.Tap("HouseTab");
    // Ends with the quest if the rhythm game has not come up by then; the next quest tries again.
    while (Record().fBoukenchu && !hasPlayedRhythmGame) {
        game.Tap("Speak");
        actions::Listen(game);
        if (game.IsShown("TalkQuestion")) {
            game.Tap("TalkYes");
            actions::Listen(game);
        }
        if (Record().NowPhase == TonutoPhase)
            PlayRhythmGame();
    }
}

void ScriptedPlayer::PlayRhythmGame()
{
    game.WaitForFade();
    RhythmPlayer(game).PlayUntil([&] { return game.IsShown("FinishButton"); });
    for (const char* button : {"FinishButton", "ToumeiPanel", "ResultEndButton"}) {
        game.RunUntil([&] { return game.CanTap(button); });
        game.Tap(button);
    }
    GoHome();
    // Set last, as it ends the caller's loop and keeps later quests from playing again.
    hasPlayedRhythmGame = true;
}

ScriptedPlayer::Plan ScriptedPlayer::NextPlan()
{
    // Practice is one dungeon below the deepest, or Cave three floors short when nothing easier is
    // open: with only Cave open, 1 - 1 is below Cave.
    if (practiceQuests > 0 && !Record().isShowTrueEnding) {
        --practiceQuests;
        const int easier = DeepestOpen() - 1;
        return HasDivineGear() ? Plan{StaircaseOfLight, DivineGear, LevelFutsuu, 5}
               : easier < Cave ? Plan{Cave, {}, LevelFutsuu, 3}
                               : Into(easier);
    }
    const Plan plan = Record().isShowTrueEnding ? HardPlan() : StoryPlan();
    // `Obtain` may craft an item and return nothing, and the loop then goes on to the next. The
    // first item that needs a trip decides the quest.
    for (const int itemId : plan.items)
        if (const std::optional<Plan> errand = Obtain(itemId))
            return *errand;
    return plan;
}

/// With what the dungeon is known to ask for.
ScriptedPlayer::Plan ScriptedPlayer::Into(int danjon)
{
    if (danjon == CastleWithFog && IsOn(SwFog))
        return {danjon, {ItemHeadLight}};
    if (danjon == FloatingWindIsland && IsOn(SwStrongWind))
        return {danjon, {ItemWingPoncho}};
    if (danjon == DragonMountain && IsOn(SwSteepRoad))
        return {danjon, {ItemClimbingBoots}};
    // Worn only if already held: naming them otherwise would make `NextPlan` try to obtain them.
    if (danjon == DragonMountain && Wardrobe::Held(ItemDragonBoots) > 0)
        return {danjon, {ItemDragonBoots}};
    return {danjon};
}

// The first condition that fits wins, so the order is the order of the story. With the purple gem
// and neither piece, the water comes first and the fire once that is on.
ScriptedPlayer::Plan ScriptedPlayer::StoryPlan()
{
    if (!IsOn(SwChami) && IsOn(SwRageRat))
        return {Cave, {ItemSleepPowder}};
    if (IsOn(SwPurpleGem) && !IsOn(SwPieceOfWater))
        return {SeasideHideout, {ItemDiveTool, ItemMagicBottle}};
    if (IsOn(SwPurpleGem) && !IsOn(SwPieceOfFire))
        return {FortressOfFire, {ItemFireTool, ItemMagicBottle}};
    if (IsOn(SwPieces) && !IsOn(SwAltar))
        return {Lighthouse, {ItemRainbowJewel}};
    if (IsOn(SwLightGate))
        return {StaircaseOfLight, DivineGear};
    return Into(DeepestOpen());
}

// On the hard level the cat begins every quest at level 1, so his gear has to be perfect first.
ScriptedPlayer::Plan ScriptedPlayer::HardPlan()
{
    // A slot without any piece holds the hard level back just like one below the highest bonus.
    // Divine gear does not count as a favourite.
    for (int sid = SidAtama; sid <= SidUshiroashi; ++sid)
        if (const auto piece = Wardrobe::Favourite(sid); !piece || piece->hosei < MaxHosei)
            return {StaircaseOfLight, DivineGear, LevelFutsuu, 5};
    for (int danjon = Cave; danjon < StaircaseOfLight; ++danjon)
        if (Record().hardModeClear[danjon] == 0)
            return {danjon, Into(danjon).items, LevelMuzui};
    return {StaircaseOfLight, DivineGear, LevelMuzui};
}

/// Has the item made if it is missing, or says where to go for an ingredient.
std::optional<ScriptedPlayer::Plan> ScriptedPlayer::Obtain(int itemId)
{
    if (Wardrobe::Held(itemId) > 0)
        return std::nullopt;
    const Recipe* recipe = std::ranges::find(Recipes, itemId, &Recipe::itemId);
    if (recipe == std::end(Recipes))
        throw std::logic_error("item " + std::to_string(itemId) + " is lost");
    // Unused ingredient places have a count of 0. Only the first shortage is reported; the next
    // plan finds any other.
    for (const auto& [ingredient, count] : recipe->ingredients)
        if (count > 0 && Gfun::Ins().Check_HaveItemNum(ingredient, true) < count)
            return Into(SourceOf(ingredient));
    // The position in the table is also the number on the recipe's button.
    wardrobe.Craft(static_cast<int>(recipe - Recipes));
    return std::nullopt;
}
