/*
 * Moves the main story on and chooses what is said at home. The three functions work on the
 * switches and open dungeons in the player record. StartPendingStoryScenes handles one pending row
 * of the table for each call, queues its scenes and turns its switch on, while PendingTalk and
 * DrawChamiHint only read the record and return a talk number.
 */
#include "home/HouseStory.h"

#include "core/Gfun.h"
#include "quest/DanjonEventController.h"
#include "talk/TonuTalkController.h"

#include <algorithm>

namespace {

constexpr int NoDanjon = 0;

bool IsHeld(int itemId)
{
    return Gfun::Ins().Check_HaveItemNum(itemId, false) > 0;
}

void GiveRedGem()
{
    Gfun::Ins().GetItemAtItemId(ItemRedGem, 0);
}

void BeginSearchForPieces()
{
    Gfun& gfun = Gfun::Ins();
    // Pending is the state that PendingTalk looks for.
    gfun.pd.gameSwitch[SwDiveToolWanted] = SwitchPending;
    gfun.GetItemAtItemId(ItemMagicBottle, 0); // one for each piece
    gfun.GetItemAtItemId(ItemMagicBottle, 0);
    Gdb::Ins().DanjonMaxKaisou[DragonMountain] = DragonMountainFloorsWithGem;
}

void ForgeRainbowJewel()
{
    Gfun& gfun = Gfun::Ins();
    // Takes whole stacks of every id in the range, so the gems and pieces must keep consecutive
    // ids; an item numbered in between would be taken too.
    for (int itemId = ItemRedGem; itemId <= ItemPieceOfFire; ++itemId)
        gfun.LostItemAtItemId(itemId, MaxStack, false);
    gfun.GetItemAtItemId(ItemRainbowJewel, 0);
    gfun.pd.gameSwitch[SwOreExtraction] = SwitchPending;
}

struct StoryRow
{
    int gameSw;
    SceneRange scenes;
    int openedDanjon;
    // Null for rows that do no more than play scenes and open a dungeon.
    void (*effect)() = nullptr;
};

// The order is the priority: if two switches are pending, the upper row plays first and the other
// waits for a later call.
constexpr StoryRow storyTalkScenes[] = {
    {SwChami, {5, 11}, SeasideHideout, GiveRedGem},
    {SwOrangeGem, {12, 14}, CastleWithFog},
    {SwYellowGem, {15, 17}, FortressOfFire},
    {SwGreenGem, {18, 20}, FloatingWindIsland},
    {SwBlueGem, {21, 23}, SteelFort},
    {SwIndigoGem, {24, 26}, DragonMountain},
    {SwPurpleGem, {27, 29}, NoDanjon, BeginSearchForPieces},
    {SwPieces, {30, 33}, Lighthouse, ForgeRainbowJewel},
    {SwNormalEnding, {39, 42}, RoadOfDarkness},
    {SwDevilne, {43, 46}, StaircaseOfLight},
    {SwLightGate, {47, 49}, NoDanjon},
};

bool IsDue(const StoryRow& row)
{
    const Pd& pd = Gfun::Ins().pd;
    // This switch turns pending at departure, while the last piece is still on its way home.
    if (row.gameSw == SwPieces && pd.QuestState() != QuestIdle)
        return false;
    return pd.gameSwitch[row.gameSw] == SwitchPending;
}

struct Hint
{
    int talk;
    int weight;
    bool isApt;
};

} // namespace

bool StartPendingStoryScenes()
{
    const StoryRow* row = std::ranges::find_if(storyTalkScenes, IsDue);
    if (row == std::end(storyTalkScenes))
        return false;

    Pd& pd = Gfun::Ins().pd;
    pd.QueueScenes(row->scenes);
    Gfun::Ins().GotoScenarioPhase();
    // Without this the same row would be found again at the next call.
    pd.gameSwitch[row->gameSw] = SwitchOn;
    if (row->openedDanjon != NoDanjon)
        pd.fOpenDanjon[row->openedDanjon] = true;
    if (row->effect)
        row->effect();
    return true;
}

int PendingTalk()
{
    const auto& gameSwitch = Gfun::Ins().pd.gameSwitch;
    for (int talk = 1; talk < TalkTableSize; ++talk) {
        const Gdb::TonuTalkData& row = TonuTalkController::Ins().tonuTalkData[talk];
        // Such talks are passed over, not dropped: their switch stays pending, so they come up
        // once the light gate switch is on.
        const bool isTooEarly = talk >= SwOldCap && talk <= SwOldBoots && gameSwitch[SwLightGate] != SwitchOn;
        // A switch can be pending without any text to tell, and such a row is skipped.
        if (gameSwitch[row.onGsw] == SwitchPending && row.strCnt > 0 && !isTooEarly)
            return talk;
    }
    return TalkNone;
}

int DrawChamiHint()
{
    const Pd& pd = Gfun::Ins().pd;
    const auto& isOpen = pd.fOpenDanjon;
    // Open while the next dungeon is still shut. The last one has no next, so it is tested first
    // and the index never runs past it.
    const auto isNewest = [&](int danjon) { return isOpen[danjon] && (danjon == DanjonCount || !isOpen[danjon + 1]); };
    // The obstacle counts once its switch is pending or on, and stops counting as soon as the
    // gem's switch leaves off or the remedy is held.
    const auto isHeldUp = [&](int obstacle, int gem, int remedy) {
        return pd.gameSwitch[obstacle] != SwitchOff && pd.gameSwitch[gem] == SwitchOff && !IsHeld(remedy);
    };
    // Lasts from the purple gem's scenes until the row for the pieces opens the lighthouse.
    const bool seeksPieces = pd.gameSwitch[SwPurpleGem] == SwitchOn && !isOpen[Lighthouse];

    const Hint randomChatTalks[] = {
        {TalkHintEasyLevel, 100, isOpen[SeasideHideout] && !isOpen[FloatingWindIsland]},
        {TalkHintClearedDungeons, 100, isOpen[CastleWithFog]},
        {TalkHintHeadLight, 200, isHeldUp(SwFog, SwYellowGem, ItemHeadLight)},
        {TalkHintFireTool, 200, isHeldUp(SwFireWall, SwGreenGem, ItemFireTool)},
        {TalkHintTenTreasures, 100, isOpen[FortressOfFire]},
        {TalkLoreSeasideHideout, 100, isNewest(SeasideHideout)},
        {TalkLoreCastleWithFog, 200, isNewest(CastleWithFog)},
        {TalkLoreFortressOfFire, 300, isNewest(FortressOfFire)},
        {TalkLoreFloatingWindIsland, 300, isNewest(FloatingWindIsland)},
        {TalkLoreSteelFort, 300, isNewest(SteelFort)},
        {TalkLoreDragonMountain, 300, isNewest(DragonMountain) && !seeksPieces},
        {TalkLoreLighthouse, 300, isNewest(Lighthouse)},
        {TalkLoreRoadOfDarkness, 300, isNewest(RoadOfDarkness)},
        {TalkLoreStaircaseOfLight, 300, isNewest(StaircaseOfLight)},
        {TalkHintPieceOfWater, 100, seeksPieces && !IsHeld(ItemPieceOfWater)},
        {TalkHintPieceOfFire, 100, seeksPieces && !IsHeld(ItemPieceOfFire)},
    };
    // Unsuitable hints keep their place with weight 0, so that positions here and in the table
    // agree. The draw counts from 1, hence the subtraction.
    std::vector<int> weights;
    for (const Hint& hint : randomChatTalks)
        weights.push_back(hint.isApt ? hint.weight : 0);
    return randomChatTalks[DanjonEventController::rnds(weights) - 1].talk;
}
