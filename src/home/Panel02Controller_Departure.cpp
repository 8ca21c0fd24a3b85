#include "home/Panel02Controller.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "home/Panel03Controller.h"
#include "quest/Danjons.h"

#include <algorithm>

namespace {

constexpr float FarewellSeconds = 2;

constexpr std::array<int, DanjonCount + 1> MinutesPerFloor = {0, 6, 10, 15, 20, 25, 30, 45, 48, 40, 36};

/// Targets whose time is rounded to whole hours.
constexpr struct
{
    int danjonNumber;
    int kaisou;
    int hours;
} RoundTimes[] = {{FortressOfFire, 7, 2}, {FloatingWindIsland, 7, 3}, {DragonMountain, 9, 7}, {DragonMountain, 10, 8}};

constexpr Text4 NoDestination = {"行き先を 選択して ください！", "Choose a destination!", "Chọn điểm đến!",
                                 "选择目的地！"};
constexpr Text4 DivineEquipment = {
    "神の装備は、 光の階段 以外に 持って 行く ことは できません。",
    "Divine equipment cannot be taken outside of the [Staircase of Light]. ",
    "Trang bị thần thánh không thể mang ra ngoài [Cầu thang ánh sáng].",
    "神器不能带出【光之阶梯】之外。",
};
constexpr Text4 LookAtTheLog = {
    "前回の 冒険記録を 見てみよう。",
    "Let's take a look at the previous quest record.",
    "Chúng ta hãy xem hồ sơ nhiệm vụ trước đó.",
    "我们来看看之前的任务记录。",
};
constexpr Text4 TalkToGrandpa = {
    "冒険に 行く前に、 おじいさんに 話して みよう。",
    "Talk to Grandpa before you go on your quest.",
    "Nói chuyện với ông nội trước khi bạn thực hiện nhiệm vụ của mình.",
    "在继续你的任务之前先和爷爷谈谈。",
};
constexpr Text4 NormalOrHigher = {
    "【{name}】は、 【ふつう】 以上の ゲーム レベルで 入れます。",
    "[{name}] can be entered at a game level of [Normal] or higher. ",
    "[{name}] có thể được nhập ở cấp độ trò chơi từ [chuẩn] trở lên.",
    "[{name}]可以在[普通]或更高的游戏级别进入。",
};
constexpr Text4 AllHardClears = {
    "【むずい】で 【{name}】に 入るには、 他の 全ての ダンジョンを 【むずい】で クリアする 必要が あります。",
    "To enter [{name}] on [Hard], you must clear all other dungeons on [Hard].",
    "Để vào {name}] trên [Khó], bạn phải vượt qua tất cả các ngục tối khác trên [Khó].",
    "要进入[困难]的[{name}]，您必须清除[困难]上的所有其他地下城。",
};

bool WearsDivineGear(const Pd& pd)
{
    const auto& worn = pd.soubiItemData;
    return worn[SlotAtama].id == ItemDivineCap || worn[SlotKarada].id == ItemDivinePoncho ||
           worn[SlotMaeashi].id == ItemDivineClaws || worn[SlotUshiroashi].id == ItemDivineBoots;
}

/// The highest switch in that state, or SwNone. The old gear is of no account until the gate of light asks for it.
int HighestSwitch(const Pd& pd, int state)
{
    for (int sw = SwitchTableSize - 1; sw > SwNone; --sw) {
        const bool isOldGear = sw >= SwOldCap && sw <= SwOldBoots;
        if (pd.gameSwitch[sw] == state && (!isOldGear || pd.gameSwitch[SwLightGate] == SwitchOn))
            return sw;
    }
    return SwNone;
}

/// What the story wants done first, if anything. A raised switch that the last log does not name is dropped.
const Text4* CheckStory(Pd& pd)
{
    const int raised = HighestSwitch(pd, SwitchRaised);
    if (raised == SwNone)
        return HighestSwitch(pd, SwitchPending) == SwNone ? nullptr : &TalkToGrandpa;
    if (Panel03Controller::LatestLogNames(raised))
        return &LookAtTheLog;
    pd.gameSwitch[raised] = SwitchOff;
    return nullptr;
}

/// Why the cat cannot leave, or null.
const Text4* CheckDeparture(Pd& pd)
{
    const int danjon = pd.SelectDanjonNumber;
    if (!pd.fFirstSelectDanjon)
        return &NoDestination;
    if (danjon != StaircaseOfLight && WearsDivineGear(pd))
        return &DivineEquipment;
    if (const Text4* refusal = CheckStory(pd))
        return refusal;
    if (danjon >= RoadOfDarkness && pd.GameLevel == LevelYasashii)
        return &NormalOrHigher;
    const bool lacksHardClear = std::count(&pd.hardModeClear[Cave], &pd.hardModeClear[StaircaseOfLight], 0) > 0;
    if (danjon == StaircaseOfLight && pd.GameLevel == LevelMuzui && lacksHardClear)
        return &AllHardClears;
    return nullptr;
}

} // namespace

void Panel02Controller::PressBoukenButton()
{
    Gfun& game = Gfun::Ins();
    if (game.pd.QuestState() != QuestIdle)
        return;
    SeController::Ins().Se_Play(SeDecide);
    if (const Text4* refusal = CheckDeparture(game.pd)) {
        game.ShowWarning(game.localizeString(*refusal, {{"name", game.GetDanjonName(game.pd.SelectDanjonNumber)}}));
        return;
    }
    imageChami->enabled = game.pd.gameSwitch[SwChami] == SwitchOn;
    game.ShowWarningBoukenStart();
}

void Panel02Controller::OnClickBoukenStartWarningYes()
{
    if (Gfun::Ins().pd.QuestState() == QuestIdle)
        InitBoukenStart();
}

void Panel02Controller::OnClickBoukenStartWarningNo()
{
    // After a yes the question stays up until the farewell ends, even if the clock has brought the cat back by then.
    if (Gfun::Ins().pd.QuestState() != QuestIdle)
        return;
    SeController::Ins().Se_Play(SeCancel);
    Gfun::Ins().HideWarningBoukenStart();
}

void Panel02Controller::InitBoukenStart()
{
    Pd& pd = Gfun::Ins().pd;
    pd.fBoukenchu = true;
    Gdb::Ins().isEventing = true;
    pd.BoukenDanjonNumber = pd.SelectDanjonNumber;
    pd.BoukenMokuhyouKaisou = pd.SelectMokuhyouKaisou;
    pd.BoukenNowKaisou = Gdb::Ins().DanjonStartKaisou[pd.BoukenDanjonNumber];

    Panel03Controller::Ins().RirekiWriteInitialize();
    ScriptOfDanjon(pd.BoukenDanjonNumber).CreateBoukenData(pd.BoukenMokuhyouKaisou);
    StartRoutine(SleepAndBouken());
}

engine::Routine Panel02Controller::SleepAndBouken()
{
    Pd& pd = Gfun::Ins().pd;
    SeController::Ins().Se_Play(SeMeow);
    pd.StartTime = engine::DateTime::Now();
    pd.EndTime = pd.StartTime + Calc_BoukenTime(pd.SelectDanjonNumber, pd.SelectMokuhyouKaisou);
    pd.rirekiStartTime[1] = pd.StartTime;
    pd.strRirekiStartTime[1] = pd.StartTime.ToString();
    co_await engine::WaitForSeconds(FarewellSeconds);

    Gfun::Ins().HideWarningBoukenStart();
    Update_BoukenchuPanel();
}

engine::TimeSpan Panel02Controller::Calc_BoukenTime(int danjonNumber, int kaisou)
{
    if (danjonNumber < Cave || danjonNumber > DanjonCount)
        return {};
    for (const auto& target : RoundTimes)
        if (target.danjonNumber == danjonNumber && target.kaisou == kaisou)
            return std::chrono::hours(target.hours);
    return std::chrono::minutes(MinutesPerFloor[danjonNumber]) * kaisou;
}
