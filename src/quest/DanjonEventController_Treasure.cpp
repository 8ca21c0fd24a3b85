// Chests: which of the dungeon's ten treasure slots a find comes from, and the quest's list of finds.

#include "core/RecordLimits.h"
#include "quest/QuestState.h"
#include "quest/text/TreasureLines.h"

using namespace quest;
using namespace lines::treasure;

namespace {

// Slots 1 to 4 hold the dungeon's own gear, 5 to 7 supplies, 8 to 10 rarities.
constexpr int FirstGearSlot = 1;
// Also the base from which DrawSupplySlot counts on to slots 5 to 7.
constexpr int LastGearSlot = 4;
constexpr int MaterialSlot = 6;
constexpr int RareSlot = 8;
constexpr int SilverSlot = 9;
constexpr int GoldSlot = 10;

// One weight for each of slots 1 to 7. They add up to NormalWeight, as the rare ones below add up
// to RareWeight, so a change to one calls for a look at the other.
constexpr std::array NormalSlotWeights = {800, 800, 800, 800, 1200, 2400, 2400};
constexpr std::array SupplySlotWeights = {1200, 2400, 2400};
constexpr std::array RareSlotWeights = {300, 400, 500};

// The values are the positions that rnds returns, so they must follow the order of the weights in
// DrawOutcome.
enum Outcome : int { RareFind = 1, NormalFind, NoFind };

constexpr int RareWeight = 1200;
constexpr int NormalWeight = 9200;
constexpr int FirstQuestWithRarities = 3;
constexpr float RarityPerLuck = 0.25f;

constexpr int StrongOreChance = 10;
constexpr int StrongOreOutOf = 1010;
constexpr int StrongOreOutOfPerOwned = 500;

// Must keep the order of DivineGear, since AvoidSpareCopies pairs the two by index.
constexpr GearSet OldGear = {ItemOldCap, ItemOldPoncho, ItemOldClaws, ItemOldBoots};

// Finds that Grandpa has something to say about.
constexpr std::pair<int, int> TalkSwitchOfItem[] = {
    {ItemSilverKey, SwSilverKey}, {ItemGoldKey, SwGoldKey},   {ItemOldCap, SwOldCap},
    {ItemOldPoncho, SwOldPoncho}, {ItemOldClaws, SwOldClaws}, {ItemOldBoots, SwOldBoots},
};

// A key of ItemNone means that the chest opens for anyone. The plain chest therefore leaves its
// locked texts empty.
struct Chest
{
    int icon;
    int key;
    Text4 foundOpened, droppedOpened, foundLocked, droppedLocked;
};

constexpr Chest PlainChest = {IconChest, ItemNone, ChestFound, ChestDropped};
constexpr Chest SilverChest = {IconSilverChest,     ItemSilverKey,     SilverFoundOpened,
                               SilverDroppedOpened, SilverFoundLocked, SilverDroppedLocked};
constexpr Chest GoldChest = {IconGoldChest,     ItemGoldKey,     GoldFoundOpened,
                             GoldDroppedOpened, GoldFoundLocked, GoldDroppedLocked};

// Rats drop more as the cat comes back to a dungeon: the weight halves after his tenth and twentieth quest.
int NoFindWeight(int quests)
{
    if (quests <= 10)
        return 31200;
    return quests <= 20 ? 15600 : 7800;
}

int DrawOutcome(bool isCertain)
{
    const int quests = DanjonRecords().boukenNum;
    const int plenty = IsHardLevel() ? 2 : 1;
    // On the hard level the rare and normal weights double but the empty one does not, so rats
    // come away empty-handed less often.
    const int rare = quests < FirstQuestWithRarities ? 0 : RareWeight * plenty;
    // With luck 2 the rare weight of 1200 becomes 1800, against 9200 for normal finds. A certain
    // find gives the empty outcome weight zero, which rnds passes over.
    return DanjonEventController::rnds(Scaled(rare, 1 + RarityPerLuck * static_cast<float>(Kelpo().luck)),
                                       NormalWeight * plenty, isCertain ? 0 : NoFindWeight(quests));
}

int DrawSupplySlot()
{
    return LastGearSlot + DanjonEventController::rnds(SupplySlotWeights);
}

// A piece of gear comes again only when the other three have caught up with it.
int DrawNormalSlot()
{
    const int slot = DanjonEventController::rnds(NormalSlotWeights);
    // This counts the draws of each slot. The player's field of the same name is the total number
    // of finds.
    const auto& draws = Events().nowBoukenGetItemNum;
    const int fewest = *std::min_element(&draws[FirstGearSlot], &draws[LastGearSlot + 1]);
    // With draws of 1, 0, 0 and 0, a second draw of slot 1 becomes a supply until the other three
    // have also come once.
    return slot <= LastGearSlot && draws[slot] > fewest ? DrawSupplySlot() : slot;
}

// Each rarity comes once in a quest. The old gear stays hidden until the gate of light has asked for it.
int DrawRareSlot()
{
    // The draw of 1 to 3 is shifted on to slots 8 to 10.
    int slot = RareSlot - 1 + DanjonEventController::rnds(RareSlotWeights);
    const int danjon = Events().danjonNumber;
    // The swap comes before the check for repeats, so the slot put in its place is checked as
    // well.
    if (slot == GoldSlot && danjon >= FloatingWindIsland && danjon <= Lighthouse && !IsOn(SwLightGate))
        slot = RareSlot;
    return Events().nowBoukenGetItemNum[slot] > 0 ? DrawSupplySlot() : slot;
}

int ItemInSlot(int slot)
{
    return DanjonRecords().getTakara[slot].itemId;
}

bool OwnsOrFound(int itemId)
{
    // What was picked up on this quest is asked for separately, so that a second copy is avoided
    // before the cat is home.
    return Owns(itemId) || Gfun::Ins().Check_NoeBouken_GetItemNum(itemId) > 0;
}

// One ragged puzzle and one of each old piece is all the cat can use.
int AvoidSpareCopies(int slot)
{
    // The puzzle is replaced only if this dungeon has already yielded it and the cat still has
    // one. Otherwise it can be found again.
    if (ItemInSlot(slot) == ItemRaggedPuzzle && Events().Check_GetZumiTakara(Events().danjonNumber, ItemRaggedPuzzle) &&
        OwnsOrFound(ItemRaggedPuzzle))
        slot = MaterialSlot;
    for (size_t piece = 0; piece < OldGear.size(); ++piece) {
        // An old piece is also held back when the cat owns the divine piece at the same place in
        // the list.
        if (ItemInSlot(slot) == OldGear[piece] && (OwnsOrFound(OldGear[piece]) || Owns(DivineGear[piece])))
            slot = SilverSlot;
    }
    return slot;
}

// Copper and gold ore are now and then of the strong sort, the more seldom the more of it the cat has.
int DrawOreQuality(int itemId)
{
    if ((itemId != ItemCopperOre && itemId != ItemGoldOre) || !IsOn(SwKouseki))
        return itemId;
    const Gfun& gfun = Gfun::Ins();
    const int owned = gfun.Check_HaveItemNum(ItemCopperOreSp, false) + gfun.Check_HaveItemNum(ItemGoldOreSp, false);
    // With none owned the chance is 10 in 1010; with two it is 10 in 2010, about half as much.
    if (!Chance(StrongOreChance, StrongOreOutOf + StrongOreOutOfPerOwned * owned))
        return itemId;
    return itemId == ItemCopperOre ? ItemCopperOreSp : ItemGoldOreSp;
}

void OpenChest(const Chest& chest, int itemId, std::string_view enemyName)
{
    // A chest without its key is told of but gives nothing. Its slot has already been counted by
    // then, so a rarity left locked still counts as drawn in this quest.
    const bool opens = chest.key == ItemNone || Wears(chest.key);
    const Text4& found = opens ? chest.foundOpened : chest.foundLocked;
    const Text4& dropped = opens ? chest.droppedOpened : chest.droppedLocked;
    Events().Print_Normal_Message(
        Localized(enemyName.empty() ? found : dropped, {{"enemy", enemyName}, {"item", ItemName(itemId)}}), chest.icon,
        BackPlain, NoSwitch);
    if (opens)
        Events().Check_GetItem(itemId, 0);
}

void AdvanceStoryByFind(int itemId)
{
    auto& gameSwitch = Player().gameSwitch;
    for (const auto& [item, gameSw] : TalkSwitchOfItem) {
        // A switch that is already on is left alone, so a further copy does not set the talk
        // waiting again.
        if (item == itemId && !IsOn(gameSw))
            gameSwitch[gameSw] = SwitchPending;
    }
    if (itemId == ItemPieceOfWater)
        gameSwitch[SwPieceOfWater] = SwitchOn;
    if (itemId == ItemPieceOfFire)
        gameSwitch[SwPieceOfFire] = SwitchOn;
    // Runs after every find, so the order in which the two pieces turn up does not matter. Asking
    // for off keeps a switch that has moved on from being set back.
    if (IsOff(SwPieces) && IsOn(SwPieceOfWater) && IsOn(SwPieceOfFire))
        gameSwitch[SwPieces] = SwitchPending;
}

} // namespace

std::vector<int> quest::KnownOres()
{
    std::vector<int> ores;
    for (const Gdb::GetTakara& slot : DanjonRecords().getTakara) {
        // Relies on the ore ids running without a gap from copper to mithril.
        if (slot.fGet && slot.itemId >= ItemCopperOre && slot.itemId <= ItemMithrilOre)
            ores.push_back(slot.itemId);
    }
    return ores;
}

void DanjonEventController::Get_DanjonItem(std::string_view enemyName, bool Kakutei)
{
    const int outcome = DrawOutcome(Kakutei);
    if (outcome == NoFind) {
        // An empty draw after a fight leaves no row. Without a rat the narrator's line fills the
        // event instead.
        if (enemyName.empty())
            Print_Normal_Kelpo();
        return;
    }

    // Spare copies are weeded out by slot before the ore's quality is drawn. The strong sort
    // changes only the item, so slot, chest and count stay those of the plain ore.
    const int slot = AvoidSpareCopies(outcome == RareFind ? DrawRareSlot() : DrawNormalSlot());
    const int itemId = DrawOreQuality(ItemInSlot(slot));
    ++nowBoukenGetItemNum[slot];
    OpenChest(slot == GoldSlot ? GoldChest : slot == SilverSlot ? SilverChest : PlainChest, itemId, enemyName);
}

std::string DanjonEventController::Check_GetItem(int itemId, int hosei)
{
    Pd& pd = Player();
    // Once the list is full a find is no longer listed or counted in the records, but it still
    // moves the story on and its name is still returned.
    if (pd.nowBoukenGetItemNum < MaxQuestFinds) {
        // Raised before use, so the finds start at index 1, which is where RowsOfFinds begins to
        // read.
        const int find = ++pd.nowBoukenGetItemNum;
        pd.nowBoukenGetItemId[find] = itemId;
        pd.nowBoukenGetItemHosei[find] = hosei;
        RecordLimits::CountUp(DanjonRecords().getTakaraNum);
        Check_FirstGetTakara(danjonNumber, itemId);
    }
    AdvanceStoryByFind(itemId);

    // A copy, so that the strengthening is not written into the item table.
    Gdb::ItemData item = Gdb::Ins().itemData[itemId];
    item.hosei = hosei;
    return DisplayName(item);
}

void DanjonEventController::Print_Get_Event_Item(int ItemNum, int gameSw)
{
    const std::string name = Check_GetItem(ItemNum, 0);
    Print_Normal_Message(Localized(EventChest, {{"item", name}}), IconChest, BackKeyEvent, gameSw);
}

bool DanjonEventController::Check_GetZumiTakara(int dnum, int itemId) const
{
    const auto& slots = Player().boukenKiroku[dnum].getTakara;
    // Only the first slot that holds the item is asked. Check_FirstGetTakara marks each slot that
    // holds it, so the answer is the same for a repeated item.
    const auto slot = std::ranges::find(slots, itemId, &Gdb::GetTakara::itemId);
    return slot != slots.end() && slot->fGet;
}

void DanjonEventController::Check_FirstGetTakara(int dnum, int itemId)
{
    for (Gdb::GetTakara& slot : Player().boukenKiroku[dnum].getTakara) {
        if (slot.itemId == itemId)
            slot.fGet = true;
    }
}

void DanjonEventController::Check_Kouun_Takara()
{
    // Announces the luck first and then makes a certain find, so the chest's row follows its
    // cause.
    const auto luckyFind = [this](std::string message) {
        Print_Normal_Message(std::move(message), IconBoost, BackPlain, NoSwitch);
        Get_DanjonItem("", true);
    };
    if (IsOn(SwAllTakara))
        luckyFind(Localized(BlessingChest));
    for (const int itemId : LuckyGear) {
        // Each worn piece has its own even chance, so several pieces can bring several chests, on
        // top of the blessing's.
        if (Wears(itemId) && Chance(500, 1000))
            luckyFind(Localized(LuckyGearShines, {{"item", ItemName(itemId)}}));
    }
}
