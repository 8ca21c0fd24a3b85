/*
 * Decides from the record which gear to wear, craft or strengthen, and carries it out by tapping
 * through the screens. Pieces are told apart by item and bonus, and nearly every choice goes
 * through one search for the best-scoring piece of a slot. Strengthening feeds a piece with an
 * outgrown one or a spare copy, depending on the ores in hand. The record is read again after the
 * taps, since they change it.
 */
#include "journeys/Wardrobe.h"

#include "core/Gfun.h"
#include "home/Panel01Controller.h"
#include "home/Recipes.h"
#include "support/Actions.h"

namespace {

using Item = Gdb::ItemData;

const Pd& Record()
{
    return Gfun::Ins().pd;
}

bool IsSame(const Item& a, const Item& b)
{
    return a.id == b.id && a.hosei == b.hosei;
}

/// 0 when it is not in the list.
int RowOf(const Item& item)
{
    // Rows start at 1, which leaves 0 free to mean absent, as for a piece that is only worn.
    for (int row = 1; row <= Record().haveItemNum[item.sid]; ++row)
        if (IsSame(Record().arrayID[item.sid].haveItemData[row], item))
            return row;
    return 0;
}

int Quality(const Item& item)
{
    return item.atk + item.def;
}

int Strength(const Item& item)
{
    return Quality(item) + item.hosei;
}

/// The listed or worn piece with the highest score; a score of 0 rules one out.
std::optional<Item> Best(int sid, const std::function<int(const Item&)>& score)
{
    const auto& list = Record().arrayID[sid].haveItemData;
    // Row 0 is skipped and the worn piece added last, so on equal scores a listed piece wins.
    std::vector<Item> pieces(list.begin() + 1, list.begin() + 1 + Record().haveItemNum[sid]);
    pieces.push_back(Record().soubiItemData[sid]);
    const Item best = std::ranges::max(pieces, {}, score);
    return best.id != ItemNone && score(best) > 0 ? std::optional(best) : std::nullopt;
}

std::optional<Item> StrongestOf(int itemId)
{
    return Best(Gdb::Ins().itemData[itemId].sid,
                [&](const Item& item) { return item.id == itemId ? Strength(item) : 0; });
}

// True while some recipe uses the item and its product is not held yet, so that the ingredient is
// not spent on a synthesis.
bool IsStillNeededForCrafting(int itemId)
{
    return std::ranges::any_of(Recipes, [&](const Recipe& recipe) {
        return std::ranges::count(recipe.ingredients, itemId, &Ingredient::itemId) > 0 &&
               Wardrobe::Held(recipe.itemId) == 0;
    });
}

/// The pieces that are worth strengthening, the more urgent first.
std::vector<Item> PiecesToRaise(int sid, const std::vector<int>& required)
{
    std::vector<Item> pieces;
    for (const int itemId : required)
        if (Wardrobe::IsDivine(itemId) && Gdb::Ins().itemData[itemId].sid == sid)
            pieces.push_back(*StrongestOf(itemId));
    // The bonus is left out, so a better kind wins over a well-raised lesser one: 20 with no bonus
    // beats 15 with a bonus of 9. The strongest copy of that kind is then the one to raise.
    const auto finest = Best(sid, [](const Item& item) { return Wardrobe::IsDivine(item.id) ? 0 : Quality(item); });
    if (finest && !IsStillNeededForCrafting(finest->id))
        pieces.push_back(*StrongestOf(finest->id));
    std::erase_if(pieces, [](const Item& piece) { return piece.hosei >= MaxHosei; });
    return pieces;
}

int FirstHeld(std::initializer_list<int> itemIds)
{
    // ItemNone in the list is passed over, which lets callers blank out an ore they want to save.
    const auto found = std::ranges::find_if(itemIds, [](int itemId) { return itemId && Wardrobe::Held(itemId) > 0; });
    return found == itemIds.end() ? ItemNone : *found;
}

} // namespace

int Wardrobe::Held(int itemId)
{
    return Gfun::Ins().Check_HaveItemNum(itemId, false);
}

bool Wardrobe::IsDivine(int itemId)
{
    return itemId == ItemDivineCap || itemId == ItemDivinePoncho || itemId == ItemDivineClaws ||
           itemId == ItemDivineBoots;
}

std::optional<Item> Wardrobe::Favourite(int sid)
{
    return Best(sid, [](const Item& item) { return IsDivine(item.id) ? 0 : Strength(item); });
}

void Wardrobe::Dress(const std::vector<int>& required)
{
    game.Tap("QuestTab");
    std::array<std::optional<Item>, SlotDougu1> gear;
    std::vector<int> tools;
    for (const int itemId : required) {
        // Required gear is filed by its kind, which doubles as the slot number; tools have two
        // slots and are gathered separately.
        if (const int sid = Gdb::Ins().itemData[itemId].sid; sid == SidDougu)
            tools.push_back(itemId);
        else
            gear[sid] = StrongestOf(itemId);
    }
    for (int slot = SlotAtama; slot < SlotDougu1; ++slot)
        if (const auto piece = gear[slot] ? gear[slot] : Favourite(slot))
            Equip(slot, *piece);

    // Keys only fill tool slots left free by the required tools, gold before silver.
    for (const int key : {ItemGoldKey, ItemSilverKey})
        if (tools.size() < 2 && Held(key) > 0)
            tools.push_back(key);
    for (const int tool : tools) {
        const auto& worn = Record().soubiItemData;
        // A first slot that already holds a wanted tool is left alone. If tools A and B are wanted
        // and B is in the first slot, A goes to the second and B needs no tap.
        const bool isFirstSlotTaken = std::ranges::count(tools, worn[SlotDougu1].id) > 0;
        if (worn[SlotDougu1].id != tool && worn[SlotDougu2].id != tool)
            Equip(isFirstSlotTaken ? SlotDougu2 : SlotDougu1, Gdb::Ins().itemData[tool]);
    }
}

void Wardrobe::Equip(int slot, const Item& item)
{
    // A piece already worn may have no row in the list, so this has to come before the row is
    // looked up.
    if (IsSame(Record().soubiItemData[slot], item))
        return;
    game.Tap("Slot" + std::to_string(slot));
    actions::ScrollAndTap(game, "Pick" + std::to_string(RowOf(item)));
    game.Tap("Equip");
}

void Wardrobe::Craft(int recipe)
{
    game.Tap("HouseTab");
    game.Tap("Materials");
    game.Tap("Text_Item" + std::to_string(recipe));
    game.Tap(Panel01Controller::Ins().buttonZairyoMake->name);
    actions::Listen(game);
    ++crafts;
}

void Wardrobe::Strengthen(const std::vector<int>& required, bool savesRareOres)
{
    // Until this switch is on, nothing is tapped at all.
    if (Record().gameSwitch[SwKouseki] != SwitchOn)
        return;
    // The claws come first: a fight that is over quickly costs no health.
    for (const int sid : {SidMaeashi, SidAtama, SidKarada, SidUshiroashi})
        for (const Item& piece : PiecesToRaise(sid, required))
            if (TryToRaise(piece, savesRareOres))
                break;
}

bool Wardrobe::TryToRaise(const Item& piece, bool savesRareOres)
{
    // The highest bonus on another kind of the same slot. The bonus is the score, so pieces
    // without one are never used up here.
    const auto outgrown =
        Best(piece.sid, [&](const Item& item) { return item.id == piece.id || IsDivine(item.id) ? 0 : item.hosei; });
    const int joiningOre = FirstHeld({ItemCopperOreSp, ItemGoldOreSp, savesRareOres ? ItemNone : ItemMithrilOre});
    const int plainOre = FirstHeld({savesRareOres ? ItemNone : ItemGoldOre, ItemCopperOre});
    // A piece with no bonus is itself among the copies counted, so one is taken off: of 3 copies,
    // 2 are spare.
    const int spareCopies = Gfun::Ins().Check_HaveItemNum(piece.id, true) - (piece.hosei == 0 ? 1 : 0);
    // An outgrown piece goes first, but only with a joining ore; otherwise a spare copy and a
    // plain ore will do. A false result lets `Strengthen` try the slot's next piece, while a
    // success ends that slot for this round.
    if (outgrown && joiningOre)
        Synthesize(piece, *outgrown, joiningOre);
    else if (spareCopies > 0 && plainOre)
        Synthesize(piece, Gdb::Ins().itemData[piece.id], plainOre);
    else
        return false;
    return true;
}

void Wardrobe::Synthesize(const Item& piece, const Item& fodder, int ore)
{
    game.Tap("HouseTab");
    game.Tap("Synthesis");
    Pick("PickKouseki", Gdb::Ins().itemData[ore]);
    Pick("PickSoubi1", piece);
    Pick("PickSoubi2", fodder);
    game.Tap("SynthesizeAll");
    game.Tap("GouseiYes");
    actions::Listen(game);
    ++syntheses;
}

void Wardrobe::Pick(const char* button, const Item& item)
{
    game.Tap(button);
    // The category has to be chosen first, because row numbers count within one kind.
    game.Tap("Category" + std::to_string(item.sid));
    const Panel01Controller& house = Panel01Controller::Ins();
    // Row 0 means that the piece is not listed, so the button for the worn one is tapped instead.
    actions::ScrollAndTap(game, (RowOf(item) ? house.panelDispItem[RowOf(item)] : house.panelDispSoubi1)->name);
    game.Tap("PickerSelect");
}
