/*
 * Adds, removes, sorts and counts the player's belongings, which are kept as one list of stacks
 * per category. Rows in use are numbered from 1 and have no gaps: additions go behind the last
 * row, and whatever empties a row closes the gap through Compression_ItemRenban. Stacks gives the
 * shared view of those rows, in which index 0 is row 1.
 */
#include "core/Gfun.h"

#include <algorithm>
#include <span>

namespace {

using ItemData = Gdb::ItemData;

// Guards the list index: categories outside this range own no belongings, so their items can't be
// added.
bool HasList(int sid)
{
    return sid >= SidAtama && sid <= SidKichouhin;
}

// The rows in use of a category's list; none for an item that belongs to no list.
template <class Record>
auto Stacks(Record& pd, int sid)
{
    // The fallback list merely supplies a valid vector for the view, which then has length 0, so
    // searches and loops find nothing.
    const int list = HasList(sid) ? sid : SidNone;
    return std::span(pd.arrayID[list].haveItemData).subspan(1, HasList(sid) ? pd.haveItemNum[sid] : 0);
}

bool Matches(const ItemData& item, int id, bool NoHosei)
{
    return item.id == id && !(NoHosei && item.hosei != 0);
}

// Worn gear counts against its list, so that there is always room to take it off.
bool HasRoomForStack(const Pd& pd, int sid)
{
    const bool isWorn = IsGearSid(sid) && pd.soubiItemData[sid].id != ItemNone;
    return pd.haveItemNum[sid] + (isWorn ? 1 : 0) < MaxItemRows;
}

} // namespace

// Takes the item by value, because the bonus and texts are changed on the copy before it is
// stored.
bool Gfun::GetItem(ItemData getItemData, int hosei)
{
    const int sid = getItemData.sid;
    if (!HasList(sid))
        return false;
    if (IsGearSid(sid))
        getItemData.hosei += hosei;

    const auto stacks = Stacks(pd, sid);
    // Gear joins a stack only if the bonus matches too, so a +2 cap and a +3 cap take separate
    // rows. Other items stack by id alone.
    const auto stack = std::ranges::find_if(stacks, [&](const ItemData& row) {
        return row.id == getItemData.id && (!IsGearSid(sid) || row.hosei == getItemData.hosei);
    });
    if (stack != stacks.end()) {
        if (stack->num >= MaxStack)
            return false;
        ++stack->num;
    } else {
        if (!HasRoomForStack(pd, sid))
            return false;
        getItemData.name = localizeItemName(getItemData.id);
        getItemData.setsumei = localizeItemSetsumei(getItemData.id);
        // The count is raised first, so the first item of an empty list goes into row 1.
        pd.arrayID[sid].haveItemData[++pd.haveItemNum[sid]] = std::move(getItemData);
    }
    Compression_ItemRenban(sid);
    return true;
}

bool Gfun::GetItemAtItemId(int itemId, int hosei)
{
    return GetItem(Gdb::Ins().itemData.at(itemId), hosei);
}

bool Gfun::LostItemAtItemId(int itemId, int num, bool NoHosei)
{
    const int sid = Gdb::Ins().itemData.at(itemId).sid;
    const auto stacks = Stacks(pd, sid);
    const auto stack = std::ranges::find_if(stacks, [&](const ItemData& row) { return Matches(row, itemId, NoHosei); });
    if (stack == stacks.end())
        return false;

    // Read before the removal, which may blank this row or move another stack into it. With 3 held
    // and 5 asked for, the row is emptied and the result is false.
    const int held = stack->num;
    LostItemAtRenban(sid, static_cast<int>(stack - stacks.begin()) + 1, num);
    return held >= num;
}

// When the stack runs out, the rows behind it move up by one, so row numbers remembered from
// before no longer fit.
void Gfun::LostItemAtRenban(int sid, int renban, int num)
{
    ItemData& row = pd.arrayID.at(sid).haveItemData.at(renban);
    row.num -= num;
    if (row.num > 0)
        return;
    row = Gdb::Ins().blankItemData;
    Compression_ItemRenban(sid);
}

void Gfun::Compression_ItemRenban(int sid)
{
    // remove keeps the order of the remaining stacks but leaves unspecified contents behind them,
    // which the fill then blanks. Rows A, blank, B with a count of 3 become A, B, blank with a
    // count of 2.
    const auto freed = std::ranges::remove(Stacks(pd, sid), ItemNone, &ItemData::id);
    std::ranges::fill(freed, Gdb::Ins().blankItemData);
    pd.haveItemNum.at(sid) -= static_cast<int>(freed.size());
}

// By id; a strengthened stack goes in front of the stacks of its id that came before it.
void Gfun::SortItem(int sid)
{
    // An insertion sort: the rows before the current one are in order, and rotate moves it to its
    // place while the others shift back by one. Plain 5, plain 3, strengthened 5 ends as 3,
    // strengthened 5, plain 5.
    const auto stacks = Stacks(pd, sid);
    for (auto row = stacks.begin(); row != stacks.end(); ++row) {
        const auto place = std::find_if(stacks.begin(), row, [&](const ItemData& placed) {
            return placed.id > row->id || (placed.id == row->id && row->hosei != 0);
        });
        std::rotate(place, row, row + 1);
    }
}

int Gfun::Check_HaveItemNum(int id, bool NoHosei) const
{
    const int sid = Gdb::Ins().itemData.at(id).sid;
    int count = 0;
    for (const ItemData& row : Stacks(pd, sid)) {
        if (Matches(row, id, NoHosei))
            count += row.num;
    }
    // The category of gear is also the number of its slot, so one worn item is looked up directly.
    // Tools have two slots and may be worn in both.
    if (IsGearSid(sid))
        count += Matches(pd.soubiItemData[sid], id, NoHosei);
    if (sid == SidDougu)
        count += (pd.soubiItemData[SlotDougu1].id == id) + (pd.soubiItemData[SlotDougu2].id == id);
    return count;
}

int Gfun::Check_NoeBouken_GetItemNum(int itemId) const
{
    const auto finds = std::span(pd.nowBoukenGetItemId).subspan(1, pd.nowBoukenGetItemNum);
    return static_cast<int>(std::ranges::count(finds, itemId));
}
