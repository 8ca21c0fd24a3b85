/*
 * Works out a status from its level and from the gear in pd. The part that comes from the level
 * (maxHP, atk, def) is kept apart from the hosei fields, which hold what gear adds, while spd,
 * jump and luck mix both in one number. Calc_HoseiStatus therefore takes the bare stars from
 * Calc_KelpoStatus, run on a copy, before it adds the gear. Level changes go through the same
 * gains table in either direction. The adventure totals at the end are sums over the dungeon
 * records.
 */
#include "core/Gfun.h"
#include "core/HoseiBonus.h"
#include "quest/LvUpController.h"

#include <algorithm>

namespace {

using MyStatus = Gdb::MyStatus;

// The three values of level 1, before any gains are applied.
constexpr int BaseMaxHP = 50;
constexpr int BaseAtk = 2;
constexpr int BaseDef = 4;

// nextExp of row lv is the total exp at which level lv ends, not the amount gained within that
// level.
const LvUpController::LvUpData& LevelRow(int lv)
{
    return LvUpController::Ins().lvupData.at(lv);
}

void AddItemStats(MyStatus& status, const Gdb::ItemData& item)
{
    status.hoseiMaxHP += item.mhp;
    status.hoseiATK += item.atk;
    status.hoseiDEF += item.def;
    status.spd += item.spd;
    status.jump += item.jump;
    status.luck += item.luck;
}

// The strengthening counts once by itself, plus the bonus of its band. Claws at 55 give 55 + 20 =
// 75 ATK and 20 HP; a cap at 55 gives 55 + 10 = 65 DEF and the same HP. Below 50 there is no band,
// so 49 adds just 49.
void AddStrengthening(MyStatus& status, int slot, int hosei)
{
    const HoseiBonus step = HoseiBonusFor(hosei);
    status.hoseiMaxHP += step.mhp;
    if (slot == SlotMaeashi)
        status.hoseiATK += hosei + step.atk;
    else
        status.hoseiDEF += hosei + step.def;
}

// The counter is a pointer to member, so one loop serves all three totals. Dungeons are numbered
// from 1, and entry 0 is not counted.
int SumOverDanjons(const Pd& pd, int Gdb::ArrayBoukenKiroku::*counter)
{
    int total = 0;
    for (int dnum = 1; dnum <= DanjonCount; ++dnum)
        total += pd.boukenKiroku[dnum].*counter;
    return total;
}

} // namespace

void Gfun::Calc_KelpoStatus(MyStatus& myStatus) const
{
    myStatus.maxHP = BaseMaxHP;
    myStatus.atk = BaseAtk;
    myStatus.def = BaseDef;
    myStatus.spd = myStatus.jump = myStatus.luck = 0;
    // Row lv holds the gains of leaving level lv: level 1 applies none, level 3 applies rows 1 and
    // 2.
    for (int lv = 1; lv < myStatus.lv; ++lv)
        LvUpController::Ins().ApplyGains(myStatus, lv, 1);
    myStatus.hp = myStatus.maxHP;
}

// Can be run again after every change of gear without adding up, because the stars are reset and
// the hosei fields zeroed first. It leaves maxHP, atk and def alone, so these must already fit the
// level.
void Gfun::Calc_HoseiStatus(MyStatus& myStatus) const
{
    // A copy, since Calc_KelpoStatus also overwrites maxHP, atk, def and hp.
    MyStatus bare = myStatus;
    Calc_KelpoStatus(bare);
    myStatus.spd = bare.spd;
    myStatus.jump = bare.jump;
    myStatus.luck = bare.luck;
    myStatus.hoseiMaxHP = myStatus.hoseiATK = myStatus.hoseiDEF = 0;

    // Item stats count for all six slots, the strengthening below just for the four gear slots,
    // which leaves the two tools out.
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        AddItemStats(myStatus, pd.soubiItemData[slot]);
    for (int slot = SlotAtama; slot <= SlotUshiroashi; ++slot)
        AddStrengthening(myStatus, slot, pd.soubiItemData[slot].hosei);

    // Must follow the sums, as the total includes the HP from gear.
    myStatus.hp = myStatus.TotalMaxHP();
    // Capped last, so that level and gear together stay within MaxStars.
    for (int* stars : {&myStatus.spd, &myStatus.jump, &myStatus.luck})
        *stars = std::min(*stars, MaxStars);
}

void Gfun::LevelDown(MyStatus& myStatus) const
{
    if (myStatus.lv <= 1)
        return;
    --myStatus.lv;
    // Takes the row of the new level, because that row was applied on the way up: from 5 to 4 it
    // takes back row 4.
    LvUpController::Ins().ApplyGains(myStatus, myStatus.lv, -1);
    myStatus.hp = myStatus.maxHP;
    // The least exp for the new level is where the level before it ended. From 5 to 4 that is
    // nextExp of row 3; from 2 to 1 it is row 0, so the table needs that row.
    myStatus.exp = LevelRow(myStatus.lv - 1).nextExp;
}

void Gfun::Level1(MyStatus& myStatus) const
{
    myStatus.lv = 1;
    myStatus.exp = 0;
    Calc_KelpoStatus(myStatus);
}

std::string Gfun::GetNextLvExp(const MyStatus& myStatus) const
{
    if (myStatus.lv == MaxKelpoLevel)
        return "-";
    // Exp beyond the threshold shows as 0, not as a negative number.
    return std::to_string(std::max(LevelRow(myStatus.lv).nextExp - myStatus.exp, 0));
}

int Gfun::Calc_TotalBoukenNum() const
{
    return SumOverDanjons(pd, &Gdb::ArrayBoukenKiroku::boukenNum);
}

int Gfun::Calc_TotalKillNezumiNum() const
{
    return SumOverDanjons(pd, &Gdb::ArrayBoukenKiroku::killNezumiNum);
}

int Gfun::Calc_TotalGetTakaraNum() const
{
    return SumOverDanjons(pd, &Gdb::ArrayBoukenKiroku::getTakaraNum);
}
