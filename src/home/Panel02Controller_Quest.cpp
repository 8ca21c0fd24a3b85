#include "home/Panel02Controller.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/RecordLimits.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/Panel01Controller.h"
#include "services/AdMobController.h"
#include "services/LocalPushController.h"

namespace {

using Parts = std::chrono::hh_mm_ss<engine::TimeSpan>;

constexpr std::chrono::minutes LongerThanAnyQuest(9999);
constexpr float RewardPollSeconds = 0.5f;

// In Japanese these two lines go on from the destination above them.
constexpr Text4 Running = {"に 向かって 冒険中！", "Kelpo is in the middle of a quest.",
                           "Kelpo đang ở giữa một nhiệm vụ.", "凯波正在进行一项任务。"};
constexpr Text4 CameBack = {"の 冒険から 帰還した！", "Came back!", "Quay lại!", "回来！"};
constexpr Text4 UntilReturn = {"帰還まで あと", "Until Kelpo's return", "Cho đến khi Kelpo trở lại", "直到凯波回来"};
constexpr Text4 HourUnit = {" 時間 ", " hr ", " giờ ", " 点 "};
constexpr Text4 MinuteUnit = {" 分 ", " min ", " phút ", " 分 "};
constexpr Text4 SecondUnit = {" 秒 ", " sec ", " giây ", " 秒 "};
constexpr Text4 RewardOffer = {
    "広告を 見ると ケルポが すぐに 帰って くるのじゃ。",
    "See the ad and Kelpo will be back soon.",
    "Xem quảng cáo và Kelpo sẽ quay lại sớm.",
    "看到广告，凯波 很快就会回来。",
};
constexpr Text4 SeeAds = {"広告を 見る", "See ads", "xem quảng cáo", "看广告"};
constexpr Text4 AdLoading = {"広告 準備中", "loading", "đang tải", "加载中"};

/// Whole days are left out.
Parts PartsOf(engine::TimeSpan span)
{
    return Parts(std::max(span, engine::TimeSpan::zero()) % std::chrono::days(1));
}

std::string WithUnit(auto duration, const Text4& unit)
{
    return std::to_string(duration.count()) + Gfun::Ins().localizeString(unit);
}

std::string HoursIfAny(const Parts& parts)
{
    return parts.hours().count() > 0 ? WithUnit(parts.hours(), HourUnit) : "";
}

void HandOverQuest(Gfun& game)
{
    Pd& pd = game.pd;
    pd.KelpoStatus = pd.tmpKelpoStatus;
    pd.KelpoStatus.hp = pd.KelpoStatus.TotalMaxHP();
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        pd.soubiItemData[slot] = pd.tmpSoubiData[slot];
    pd.kirokuPlayTimeSpan = std::min(
        pd.kirokuPlayTimeSpan + Panel02Controller::Calc_BoukenTime(pd.BoukenDanjonNumber, pd.BoukenMokuhyouKaisou),
        engine::TimeSpan(std::chrono::minutes(RecordLimits::LargestCount)));

    // What finds no room in the belongings is left behind.
    for (int find = 1; find <= pd.nowBoukenGetItemNum; ++find)
        game.GetItemAtItemId(pd.nowBoukenGetItemId[find], 0);
    pd.nowBoukenGetItemNum = 0;

    for (const int ore : {ItemCopperOre, ItemGoldOre, ItemMithrilOre})
        if (pd.gameSwitch[SwKouseki] == SwitchOff && game.Check_HaveItemNum(ore, false) > 0)
            pd.gameSwitch[SwKouseki] = SwitchPending;
}

} // namespace

void Panel02Controller::Update()
{
    Pd& pd = Gfun::Ins().pd;
    // The clock was set back: the notification waits for the old end.
    if (BringEndWithinQuest())
        LocalPushController::SettingPush();
    if (pd.fBoukenchu && pd.EndTime <= engine::DateTime::Now()) {
        pd.fBoukenchu = false;
        pd.fBoukenBack = true;
    }
    if (pd.fBoukenchu) {
        ShowTimeLeft();
        ShowRewardOffer();
    } else if (pd.fBoukenBack) {
        Update_BoukenBackPanel();
    }
}

bool Panel02Controller::BringEndWithinQuest()
{
    Pd& pd = Gfun::Ins().pd;
    if (!pd.fBoukenchu)
        return false;
    const engine::DateTime latest =
        engine::DateTime::Now() + Calc_BoukenTime(pd.BoukenDanjonNumber, pd.BoukenMokuhyouKaisou);
    if (pd.EndTime <= latest)
        return false;
    pd.EndTime = latest;
    return true;
}

void Panel02Controller::Update_BoukenchuPanel()
{
    ShowQuest(false);
    ShowTimeLeft();
    ShowRewardOffer();
    Panel01Controller::Ins().Event_Flag_OFF(true);

    Pd& pd = Gfun::Ins().pd;
    if (pd.gameSwitch[SwWindIslandOpened] == SwitchOff && pd.fOpenDanjon[FloatingWindIsland])
        pd.gameSwitch[SwWindIslandOpened] = SwitchOn;
}

void Panel02Controller::Update_BoukenBackPanel()
{
    ShowQuest(true);
    const Gobj& scene = Gobj::Ins();
    const bool hasCollapsed = Gfun::Ins().pd.fBoukenDeadBack;
    scene.imageKelpoBoukenEndP02->sprite = scene.imageKelpoBoukenEndP03->sprite =
        (hasCollapsed ? scene.imageKelpoDown : scene.imageKelpoGenki)->sprite;
    scene.imageChamiBoukenEndP02->sprite = scene.imageChamiBoukenEndP03->sprite =
        (hasCollapsed ? scene.imageChamiDown : scene.imageChamiGenki)->sprite;
    panelReward->SetActive(false);
}

void Panel02Controller::ShowQuest(bool isBack)
{
    const Gfun& game = Gfun::Ins();
    const Pd& pd = game.pd;
    const bool hasChami = pd.gameSwitch[SwChami] == SwitchOn;
    for (const Overlay& overlay : overlays) {
        overlay.textBoukenIkisaki->SetText(game.GetDanjonName(pd.BoukenDanjonNumber) + " " +
                                           game.GetKaisouName(pd.BoukenDanjonNumber, pd.BoukenMokuhyouKaisou));
        overlay.textBoukenchu->SetText(game.localizeString(isBack ? CameBack : Running));
        overlay.textKikanmade->SetText(isBack ? "" : game.localizeString(UntilReturn));
        overlay.textBoukenNokoriTime->SetText("");
        overlay.spriteKelpoRun->SetActive(!isBack);
        overlay.spriteChamiRun->SetActive(!isBack && hasChami);
        overlay.imageKelpoBoukenEnd->SetActive(isBack);
        overlay.imageChamiBoukenEnd->SetActive(isBack && hasChami);
    }
    ShowOverlays();
}

void Panel02Controller::ShowTimeLeft()
{
    const Parts left = PartsOf(Gfun::Ins().pd.EndTime - engine::DateTime::Now());
    const std::string text =
        HoursIfAny(left) + WithUnit(left.minutes(), MinuteUnit) + WithUnit(left.seconds(), SecondUnit);
    for (const Overlay& overlay : overlays)
        overlay.textBoukenNokoriTime->SetText(text);
}

void Panel02Controller::ShowOverlays()
{
    const Gobj& scene = Gobj::Ins();
    const Pd& pd = Gfun::Ins().pd;
    const bool isOnQuestTab = pd.mainActivePanel == TabQuest;
    const bool isOnLogTab = pd.mainActivePanel == TabLog;
    const bool isCovered = isOnQuestTab && pd.QuestState() != QuestIdle;
    scene.panelBoukenchu->SetActive(isCovered);
    // What the overlay covers is neither updated nor drawn, which spares every frame of a waiting game a third of its
    // objects.
    for (engine::Node* card : scene.underPanelBoukenchu)
        card->SetActive(!isCovered);
    scene.panelBoukenEnd->SetActive(isOnQuestTab && pd.QuestState() == QuestBack);
    scene.panelBoukenchuP03->SetActive(isOnLogTab && pd.QuestState() != QuestIdle);
    scene.panelBoukenEndP03->SetActive(isOnLogTab && pd.QuestState() == QuestBack);
}

void Panel02Controller::OnClickBoukenEndPanel()
{
    Pd& pd = Gfun::Ins().pd;
    if (pd.QuestState() != QuestBack)
        return;
    HandOverQuest(Gfun::Ins());
    SoubiUpdate();
    StatusUpdate();
    pd.fBoukenBack = false;
    pd.fBoukenDeadBack = false;
    ShowOverlays();
    Panel01Controller::Ins().Event_Flag_OFF(false);
    // A quest that was cut short still has its notification waiting.
    LocalPushController::SettingPush();
}

void Panel02Controller::OnClick_HayakuKaeru()
{
    Pd& pd = Gfun::Ins().pd;
    pd.EndTime = pd.EndTime - LongerThanAnyQuest;
}

void Panel02Controller::ShowRewardOffer()
{
    const Gfun& game = Gfun::Ins();
    textRewardTime->SetText(game.localizeString(RewardOffer));
    textRewardReady->SetText(game.localizeString(Gdb::Ins().AdMobRewardReady ? SeeAds : AdLoading));
    panelReward->SetActive(game.pd.fOpenDanjon[SeasideHideout]);
}

void Panel02Controller::OnClick_ShowRewardButton()
{
    if (!Gdb::Ins().AdMobRewardReady)
        return;
    SeController::Ins().Se_Play(SeDecide);
    Gobj::Ins().panelWarningShowReward->SetActive(true);
}

void Panel02Controller::OnClick_RewardWarningNo()
{
    SeController::Ins().Se_Play(SeCancel);
    Gobj::Ins().panelWarningShowReward->SetActive(false);
}

void Panel02Controller::OnClick_RewardWarningYes()
{
    SeController::Ins().Se_Play(SeDecide);
    Gdb::Ins().AdMobRewardReady = false;
    Gdb::Ins().AdMobRewardGetReward = false;
    Gobj::Ins().panelWarningShowReward->SetActive(false);
    AdMobController::Ins().fNowDispReward = true;
    StartRoutine(Cor_ShowReward());
    AdMobController::Ins().ShowRewardAd();
}

engine::Routine Panel02Controller::Cor_ShowReward()
{
    while (AdMobController::Ins().fNowDispReward)
        co_await engine::WaitForSeconds(RewardPollSeconds);
    if (Gdb::Ins().AdMobRewardGetReward) {
        Gfun::Ins().pd.EndTime = engine::DateTime::Now();
        AdMobController::Ins().LoadRewardAd();
    }
}

std::string Panel02Controller::Get_TimeSpanString(engine::TimeSpan timeSpan)
{
    const Parts parts = PartsOf(timeSpan);
    const auto minutes = parts.minutes().count();
    if (minutes == 0)
        return HoursIfAny(parts);
    return HoursIfAny(parts) + (minutes < 10 ? "0" : "") + WithUnit(parts.minutes(), MinuteUnit);
}
