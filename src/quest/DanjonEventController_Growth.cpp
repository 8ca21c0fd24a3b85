// Experience, levels and gold.

#include "quest/LvUpController.h"
#include "quest/QuestState.h"
#include "quest/text/JourneyLines.h"

using namespace quest;
using namespace lines::journey;

namespace {

constexpr int MaxExp = 9999;
constexpr int MaxGold = 999999;

// A gain of zero gives an empty text, so the level row names only what has changed.
std::string GainText(const Text4& label, int gain)
{
    return gain == 0 ? "" : Localized(label, {{"n", gain}});
}

} // namespace

int DanjonEventController::GetExp(int exp)
{
    // The total stops at MaxExp, but the full gain is returned for the log: 9990 and 30 make 9999,
    // and the answer is 30.
    Kelpo().exp = std::min(Kelpo().exp + exp, MaxExp);
    return exp;
}

void DanjonEventController::Check_LvUp()
{
    // One fight can bring several levels, each with its own row.
    while (Kelpo().lv != MaxKelpoLevel && LvUpController::Ins().CheckLvUp(Kelpo()))
        LevelUp();
}

void DanjonEventController::LevelUp()
{
    Gdb::MyStatus& kelpo = Kelpo();
    const LvUpController& levels = LvUpController::Ins();
    // The gains are looked up by the old level, so the level may be raised only after both
    // lookups.
    levels.ApplyGains(kelpo, kelpo.lv, 1);
    kelpo.hp += levels.lvupData[kelpo.lv].upMHP;
    ++kelpo.lv;
    Print_Level_Up();
}

void DanjonEventController::Print_Level_Up()
{
    // The level has already gone up, hence the step back to the row just used.
    const auto& gains = LvUpController::Ins().lvupData[Kelpo().lv - 1];
    Print_Normal_Message(Localized(LevelReached, {{"level", Kelpo().lv}}) + GainText(HealthGain, gains.upMHP) +
                             GainText(AttackGain, gains.upATK) + GainText(DefenceGain, gains.upDEF) +
                             GainText(SpeedGain, gains.upSpd) + GainText(JumpGain, gains.upJump) +
                             GainText(LuckGain, gains.upLuck),
                         IconBoost, BackPlain, NoSwitch);
}

int DanjonEventController::GetGold(int gold)
{
    Kelpo().gold = std::min(Kelpo().gold + gold, MaxGold);
    return gold;
}

int DanjonEventController::LostGold(int gold)
{
    // The cat cannot owe gold: losing 100 out of 60 takes and returns 60.
    const int lost = std::min(gold, Kelpo().gold);
    Kelpo().gold -= lost;
    return lost;
}
