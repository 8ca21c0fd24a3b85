// The records: one page for all dungeons together, and one for each that is open.
#include "home/Panel01Controller.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace {

// Opening the records window takes the shared event lock, resets to the overall page and shows the
// window; closing it gives the lock back. Icon taps store their page in nowActiveKirokuPanel,
// where 0 is the overall page and 1 to DanjonCount are dungeon numbers, and then redraw that page.
// Both pages read the player data afresh when drawn and hide each other's panel. Drawing the
// overall page can also change the game: a complete collection sets a story switch.
constexpr int OverallPage = 0;
constexpr int AllTreasures = DanjonCount * TakaraSlotCount; // a hundred, so a count of them is a percentage
constexpr size_t ScoreDigits = 7;

constexpr Text4 HoursAndMinutes = {"{h} 時間 {m} 分", "{h}  hr {m} min", "{h} giờ {m} phút", "{h}  点 {m} 分"};
constexpr Text4 Times = {"{n} 回", "{n} times", "{n} lần", "{n} 次"};
constexpr Text4 Rats = {"{n} 匹", "{n}", "{n}", "{n}"};
constexpr Text4 Items = {"{n} 個", "{n}", "{n}", "{n}"};
constexpr Text4 ItemsWithRate = {"{n} 個 (収集率 {r} ％)", "{n}  (Collection rate {r} %)",
                                 "{n}  (tỷ lệ thu tiền {r} %)", "{n}  （回收率 {r} %）"};
constexpr Text4 Points = {"{n} 点", "{n} points", "{n} điểm", "{n} 点"};
constexpr Text4 Combo = {"{n} コンボ", "{n} Combo", "{n} Combo", "{n} Combo"};

constexpr Text4 QuestTime = {"冒険時間", "Quest Time", "Thời gian nhiệm vụ", "任务时间"};
constexpr Text4 QuestCount = {"冒険回数", "Number of Quest", "Số nhiệm vụ", "任务数量"};
constexpr Text4 KelposQuestTime = {"ケルポの冒険時間", "Kelpo's Quest Time", "Thời gian tìm kiếm của Kelpo",
                                   "凯波的探索时间"};
constexpr Text4 KelposQuestCount = {"ケルポの冒険回数", "Kelpo's Number of Quest", "Số nhiệm vụ của Kelpo",
                                    "凯波的任务数"};
constexpr Text4 GrandpasScore = {"おじいさんスコア", "Grandpa’s Score", "Điểm của ông nội", "爷爷的分数"};
constexpr Text4 GrandpasCombo = {"おじいさんコンボ", "Grandpa’s Combo", "Combo ông nội", "爷爷的Combo"};
constexpr Text4 GrandpasTreasure = {"おじいさん宝", "Grandpa’s Treasure", "kho báu của ông nội", "爷爷的宝藏"};

std::string Counted(const Text4& unit, int number)
{
    return Gfun::Ins().localizeString(unit, {{"n", number}});
}

// Pads with zeros on the left to seven digits, so 1234 becomes 0001234. The min keeps the unsigned
// subtraction from wrapping around when the score has more than seven digits; such a score is
// shown in full.
std::string ScoreText(int score)
{
    std::string digits = std::to_string(score);
    digits.insert(0, ScoreDigits - std::min(digits.size(), ScoreDigits), '0');
    return Gfun::Ins().localizeString(Points, {{"n", digits}});
}

// Counts slots whose fGet flag is set, so a treasure adds one at most, however often it was found.
// Dungeons and slots are both numbered from 1.
int CountFoundTreasures()
{
    int found = 0;
    for (int danjon = 1; danjon <= DanjonCount; ++danjon)
        for (int slot = 1; slot <= TakaraSlotCount; ++slot)
            found += Gfun::Ins().pd.boukenKiroku[danjon].getTakara[slot].fGet;
    return found;
}

/// A treasure that is still to be found gives away the length of its name and no more.
std::string TreasureName(const Gdb::GetTakara& treasure)
{
    const std::string& name = Gfun::Ins().localizeItemName(treasure.itemId);
    if (treasure.fGet)
        return name;
    // Counts characters, not bytes: a name of three Japanese characters takes nine bytes in UTF-8
    // but must give three marks.
    std::string marks;
    for (size_t left = engine::Utf8::Length(name); left > 0; --left)
        marks += "？";
    return marks;
}

} // namespace

// Does nothing while a talk, a scene or another window holds the lock. Once TryOpenWindow has
// returned true the lock is ours, and OnClick_CloseKirokuMiruMenu must release it.
void Panel01Controller::OnClick_KirokuWoMiruMenu()
{
    if (!TryOpenWindow())
        return;
    Init_KirokuWoMiruPanel();
    Panel_Kiroku_Main->SetActive(true);
}

void Panel01Controller::OnClick_CloseKirokuMiruMenu()
{
    Panel_Kiroku_Main->SetActive(false);
    SeController::Ins().Se_Play(SeCancel);
    // Without this the talk button and the pastimes would stay blocked. Looking at records asks
    // for no save.
    Event_Flag_OFF(false);
}

// The icon's node name selects the page. Names are compared whole, so Image_Danjon1 does not also
// match Image_Danjon10. A name that matches nothing leaves the current page selected, and that
// page is drawn again.
void Panel01Controller::OnClickKirokuMenuIcon(const engine::Node& clicked)
{
    if (clicked.name == "Image_All")
        nowActiveKirokuPanel = OverallPage;
    for (int danjon = 1; danjon <= DanjonCount; ++danjon)
        if (clicked.name == "Image_Danjon" + std::to_string(danjon))
            nowActiveKirokuPanel = danjon;

    Change_KirokuMenuIconColor(nowActiveKirokuPanel);
    SeController::Ins().Se_Play(SeCursor);
    if (nowActiveKirokuPanel == OverallPage)
        Disp_ZentaiKiroku();
    else
        Disp_DanjonKiroku(nowActiveKirokuPanel);
}

void Panel01Controller::Init_KirokuWoMiruPanel()
{
    nowActiveKirokuPanel = OverallPage;
    // Switches off the whole button around the icon, so a dungeon that isn't open can't be tapped.
    // Page 0 is left out because the overall page does not depend on an open dungeon.
    for (int danjon = 1; danjon <= DanjonCount; ++danjon)
        imageKirokuMenu[danjon]->Owner().GetInParents<engine::Button>()->Owner().SetActive(
            Gfun::Ins().pd.fOpenDanjon[danjon]);
    Change_KirokuMenuIconColor(OverallPage);
    Disp_ZentaiKiroku();
}

void Panel01Controller::Change_KirokuMenuIconColor(int num)
{
    // Starts at page 0, since imageKirokuMenu holds the overall icon there, ahead of the dungeons.
    // The close icon is no page and keeps the unselected look.
    for (int page = OverallPage; page <= DanjonCount; ++page)
        imageKirokuMenu[page]->SetAlpha(page == num ? selectAlpa : noSelectAlpa);
    imageKirokuClose->SetAlpha(noSelectAlpa);
}

void Panel01Controller::Disp_ZentaiKiroku()
{
    const Gfun& gfun = Gfun::Ins();
    // Whole minutes, with the rest dropped. 135 minutes read as 2 hours 15 minutes, and 1500 as 25
    // hours 0 minutes, because hours are not carried into days.
    const int minutes = static_cast<int>(gfun.pd.kirokuPlayTimeSpan / std::chrono::minutes(1));
    Text_Kiroku_All_1->SetText(gfun.localizeString(HoursAndMinutes, {{"h", minutes / 60}, {"m", minutes % 60}}));
    Text_Kiroku_All_2->SetText(Counted(Times, gfun.Calc_TotalBoukenNum()));
    Text_Kiroku_All_3->SetText(Counted(Rats, gfun.Calc_TotalKillNezumiNum()));
    DispFoundItems();
    DispTonutoKiroku();
    Panel_Kiroku_Contents_All->SetActive(true);
    Panel_Kiroku_Contents_Danjon->SetActive(false);
}

/// After the first ending the row also tells the collection rate, and seeing it complete calls the voice of light.
void Panel01Controller::DispFoundItems()
{
    Gfun& gfun = Gfun::Ins();
    const int items = gfun.Calc_TotalGetTakaraNum();
    // A pending switch does not count yet; the rate appears only when SwAltar is fully on.
    if (gfun.pd.gameSwitch[SwAltar] != SwitchOn) {
        Text_Kiroku_All_4->SetText(Counted(Items, items));
        return;
    }
    // The number of found slots serves directly as the percentage, which holds only while
    // AllTreasures is 100: 37 found slots show as 37 %. Changing DanjonCount or TakaraSlotCount
    // would call for a real division here.
    const int rate = CountFoundTreasures();
    Text_Kiroku_All_4->SetText(gfun.localizeString(ItemsWithRate, {{"n", items}, {"r", rate}}));
    // Until SwAllTakara is on, drawing this page with a full collection marks it pending and
    // activates goKaminoKoe again, so a scene that was not finished gets another chance.
    if (rate == AllTreasures && gfun.pd.gameSwitch[SwAllTakara] != SwitchOn) {
        gfun.pd.gameSwitch[SwAllTakara] = SwitchPending;
        goKaminoKoe->SetActive(true);
    }
}

/// Once Grandpa has records of his own, the cat's say whose they are.
void Panel01Controller::DispTonutoKiroku()
{
    const Gfun& gfun = Gfun::Ins();
    const Pd& pd = gfun.pd;
    const bool hasRecords = pd.tonutoQuestState >= TonutoQuestInvite;
    Text_Kiroku_All_1_SubTitle->SetText(gfun.localizeString(hasRecords ? KelposQuestTime : QuestTime));
    Text_Kiroku_All_2_SubTitle->SetText(gfun.localizeString(hasRecords ? KelposQuestCount : QuestCount));

    // Writes title and value in both cases. Before the invitation they are set to empty, so no
    // earlier or placeholder text stays in the rows.
    const auto showRow = [&](engine::Text* title, const Text4& name, engine::Text* value, const std::string& text) {
        title->SetText(hasRecords ? gfun.localizeString(name) : "");
        value->SetText(hasRecords ? text : "");
    };
    showRow(Text_Kiroku_All_5_SubTitle, GrandpasScore, Text_Kiroku_All_5, ScoreText(pd.kirokuTonutoHighScore));
    showRow(Text_Kiroku_All_6_SubTitle, GrandpasCombo, Text_Kiroku_All_6, Counted(Combo, pd.tonutoQuest_MaxCombo));
    showRow(Text_Kiroku_All_7_SubTitle, {}, Text_Kiroku_All_7, ""); // his rats are counted but not shown
    showRow(Text_Kiroku_All_8_SubTitle, GrandpasTreasure, Text_Kiroku_All_8, Counted(Items, pd.tonutoQuest_GetTakara));
}

// Takes a dungeon number from 1 to DanjonCount, used directly as the index; OnClickKirokuMenuIcon
// sends page 0 to Disp_ZentaiKiroku instead.
void Panel01Controller::Disp_DanjonKiroku(int num)
{
    const Gdb::ArrayBoukenKiroku& records = Gfun::Ins().pd.boukenKiroku[num];
    Text_Kiroku_Danjon_Name->SetText(Gfun::Ins().GetDanjonName(num));
    Text_Kiroku_Dan_1->SetText(Counted(Times, records.boukenNum));
    Text_Kiroku_Dan_2->SetText(Counted(Rats, records.killNezumiNum));
    Text_Kiroku_Dan_3->SetText(Counted(Items, records.getTakaraNum));
    for (int slot = 1; slot <= TakaraSlotCount; ++slot)
        Text_Kiroku_Takara[slot]->SetText(TreasureName(records.getTakara[slot]));
    Panel_Kiroku_Contents_Danjon->SetActive(true);
    Panel_Kiroku_Contents_All->SetActive(false);
}
