/*
 * Times the making of one whole quest for a strong cat. The group sets up a game, fills its logs
 * and equips the cat once, then repeats only the quest itself and reports the median.
 */
#include "Bench.h"
#include "core/Gfun.h"
#include "home/Panel03Controller.h"
#include "quest/Danjon10Controller.h"
#include "quest/QuestState.h"
#include "support/FullLogs.h"
#include "support/Game.h"

namespace {

// Odd, so that the median is one middle sample, the 51st.
constexpr int Departures = 101;
constexpr int UsualLogRows = 300;

/// A cat who gets through the gate of light and beats the last boss, but needs many blows for each rat.
void PrepareChampion(Pd& pd)
{
    for (const int id : quest::DivineGear) {
        Gdb::ItemData item = Gdb::Ins().itemData[id];
        item.hosei = 70;
        pd.soubiItemData[item.sid] = item;
    }
    pd.KelpoStatus.lv = MaxKelpoLevel;
    Gfun::Ins().Calc_KelpoStatus(pd.KelpoStatus);
    Gfun::Ins().Calc_HoseiStatus(pd.KelpoStatus);
    pd.gameSwitch[SwChami] = pd.gameSwitch[SwAllTakara] = SwitchOn;
}

const bench::Measurement departure("quest", [] {
    Game game;
    FillLogs(UsualLogRows);
    PrepareChampion(Gfun::Ins().pd);
    bench::Report("quest_ms", bench::MedianMilliseconds(Departures, [] {
                      Panel03Controller::Ins().RirekiWriteInitialize();
                      Danjon10Controller::Ins().CreateBoukenData(DanjonEventController::MostFloors);
                      // A quest cut short would give too low a time, so it throws before anything
                      // is reported.
                      if (!DanjonEventController::Ins().isDanjonClaer)
                          throw std::runtime_error("the measured quest did not reach the top of the staircase");
                  }));
});

} // namespace
