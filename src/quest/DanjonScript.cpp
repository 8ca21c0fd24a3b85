/*
 * Plays a whole quest in one call. It resets the event controller and the per-quest counters, then
 * walks the floors in order and hands each slot to the dungeon's own RunSlot. Both loops ask
 * IsCutShort before every step, so a collapse or a turn back lets the current slot finish and
 * stops the next.
 */
#include "quest/DanjonScript.h"

#include "core/RecordLimits.h"
#include "quest/QuestState.h"

using namespace quest;

void DanjonScript::CreateBoukenData(int eKai)
{
    BeginQuest(eKai);
    for (int floor = 1; floor <= eKai && !IsCutShort(); ++floor)
        RunFloor(floor);

    // A collapse has closed the log already.
    if (!HasCollapsed())
        Events().Print_Kelpo_Back();
}

void DanjonScript::BeginQuest(int eKai)
{
    isEventBackHome = false;

    DanjonEventController& events = Events();
    events.startKai = 1;
    events.endKai = eKai;
    events.nowKai = 1;
    events.danjonNumber = danjonNumber;
    events.isDanjonClaer = false;
    events.turn = 0;

    Pd& pd = Player();
    // DanjonRecords() picks its row by the controller's danjonNumber, so that has to be set first.
    RecordLimits::CountUp(DanjonRecords().boukenNum);
    pd.nowBoukenKillNum = 0;
    pd.nowBoukenGetItemNum = 0;
    pd.tmpKelpoStatus = pd.KelpoStatus;
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        pd.tmpSoubiData[slot] = pd.soubiItemData[slot];

    events.Print_Enter_Danjon(NoSwitch);
    events.Check_Oyatsu();
    // Offsets the UpNowKaisou that opens every floor, the first one included.
    events.DownNowKaisou();
}

void DanjonScript::RunFloor(int floor)
{
    DanjonEventController& events = Events();
    events.UpNowKaisou();
    events.Print_Came_Floor(NoSwitch);
    events.Action_SoubiHealing();
    events.Check_Kouun_Takara();
    events.isEventRun.fill(false);
    for (int eventSlot = 1; eventSlot <= slotsPerFloor && !IsCutShort(); ++eventSlot)
        RunSlot(floor, eventSlot);
}

bool DanjonScript::IsCutShort() const
{
    return HasCollapsed() || isEventBackHome;
}
