/*
 * Resets the run-time flags, replaces Gfun's player record with a new game and builds the dungeon
 * and item tables. The item texts must be in place before the item table, which copies its names
 * and descriptions from them.
 */
#include "core/Gdb.h"

#include "core/Gfun.h"

namespace {

constexpr std::string_view NewGameDate = "2000/01/01 00:00:00";

constexpr std::array SlotMembers = {&Gdb::SoubiData::Atama,      &Gdb::SoubiData::Karada, &Gdb::SoubiData::Maeashi,
                                    &Gdb::SoubiData::Ushiroashi, &Gdb::SoubiData::Dougu1, &Gdb::SoubiData::Dougu2};

} // namespace

Gdb::ItemData& Gdb::SoubiData::operator[](int slot)
{
    // The member table counts from 0, so the slot is taken relative to SlotAtama; at() throws for
    // a number outside the six slots.
    return this->*SlotMembers.at(slot - SlotAtama);
}

const Gdb::ItemData& Gdb::SoubiData::operator[](int slot) const
{
    return this->*SlotMembers.at(slot - SlotAtama);
}

void Gdb::InitialGdb()
{
    isEventing = false;
    NowSelectSID = SidAtama;
    NowSelectItemNo = 0;

    Gfun::Ins().pd = NewGame();
    InitialDanjonTables();
    InitialItemTexts();
    InitialItemTable();
}

Pd Gdb::NewGame() const
{
    Pd pd;
    pd.NowPhase = StartPhase;
    pd.mainActivePanel = TabHouse;
    pd.TalkWait = TalkWaitNormal;
    pd.GameLevel = LevelFutsuu;
    Gfun::Ins().Level1(pd.KelpoStatus);

    pd.fOpenDanjon[Cave] = true;
    pd.SelectDanjonNumber = pd.BoukenDanjonNumber = Cave;
    pd.SelectMokuhyouKaisou = pd.BoukenMokuhyouKaisou = pd.BoukenNowKaisou = 1;
    for (int dnum = 1; dnum <= DanjonCount; ++dnum)
        pd.PrevMokuhyouKaisou[dnum] = 1;

    pd.strStartTime = pd.strEndTime = NewGameDate;
    for (int entry = 1; entry <= LogEntryCount; ++entry)
        pd.strRirekiStartTime[entry] = NewGameDate;
    pd.showKirokuNumber = 1;

    // Rows run from 0 to MaxLogRows, so each log gets 1000 elements up front and row 999 can be
    // written without growing the vector.
    for (ArrayBoukenData& log : pd.arrayBD)
        log.boukenData.resize(MaxLogRows + 1);
    for (ArrayItemData& list : pd.arrayID)
        list.haveItemData.resize(ItemListSize);
    InitialTakara(pd);
    return pd;
}
