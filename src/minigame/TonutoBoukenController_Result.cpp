/*
 * Ends a game and settles what it brought. StopPlay freezes play and puts up a panel; a click on
 * it leads to OnClick_ToumeiPanel, which books records, brings the quest's end nearer, draws the
 * treasures, shows the totals and saves. The button on the result then returns to the main phase.
 * LeaveGame is the other way out: it stops a running game and books nothing.
 */
#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/RecordLimits.h"
#include "core/SeController.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "minigame/RhythmLines.h"
#include "minigame/TonutoBoukenController.h"
#include "minigame/TonutoGame_enemyController.h"
#include "minigame/Tween.h"
#include "quest/DanjonEventController.h"

#include <numeric>

namespace {

using PerSlot = std::array<int, TakaraSlotCount + 1>;
using Slots = std::vector<Gdb::GetTakara>;

// Relative weights by slot, with slot 0 unused. When every slot has been found, slot 5 has 1100 of
// 8300, and 8 to 10 still have none.
constexpr PerSlot takaraSlotWeight = {0, 800, 800, 800, 800, 1100, 2000, 2000, 0, 0, 0};
constexpr int LastSlotInTurn = 4; // slots 1 to 4 come in turns
constexpr int FallbackSlot = 6;
constexpr int FallbackWeight = 100;

constexpr engine::Color BackdropGrey = engine::Color::FromBytes(210, 210, 210);
constexpr float BackdropFadeSeconds = 0.5f;

/// Grandpa only comes upon what the cat has found before.
PerSlot WeightsOf(const Slots& slots)
{
    PerSlot weights{};
    for (int slot = 1; slot <= TakaraSlotCount; ++slot)
        weights[slot] = slots[slot].fGet ? takaraSlotWeight[slot] : 0;
    // With nothing found, slot 6 gets the only weight, so that the draw still has something to
    // pick.
    if (std::reduce(weights.begin(), weights.end()) == 0)
        weights[FallbackSlot] = FallbackWeight;
    return weights;
}

int DrawSlot(const Slots& slots, const PerSlot& timesGiven)
{
    const PerSlot weights = WeightsOf(slots);
    const int slot = DanjonEventController::rnds(std::span(weights).subspan(1));
    // Slots 1 to 4 must stay level: after 1 and 3 have come once, another 1 turns into slot 6,
    // while 2 or 4 is still given.
    const bool isOutOfTurn =
        slot <= LastSlotInTurn && timesGiven[slot] > std::ranges::min(std::span(timesGiven).subspan(1, LastSlotInTurn));
    const bool isSecondPuzzle =
        slots[slot].itemId == ItemRaggedPuzzle && Gfun::Ins().Check_HaveItemNum(ItemRaggedPuzzle, false) != 0;
    return isOutOfTurn || isSecondPuzzle ? FallbackSlot : slot;
}

/// A line for each kind, in the order in which they first came.
std::string ListItems(std::vector<int> itemIds)
{
    std::string list;
    while (!itemIds.empty()) {
        // A copy, because erase moves the elements while it compares. For items 7, 9, 7 the first
        // pass writes x2 and takes out both, the second writes x1.
        const int itemId = itemIds.front();
        list += Gfun::Ins().localizeItemName(itemId) + " x" + std::to_string(std::erase(itemIds, itemId)) + "\n";
    }
    return list;
}

std::string TimeComment(int minutes)
{
    return Gfun::Ins().localizeString(minutes < 60 ? rhythm::MinutesPassed : rhythm::HoursPassed,
                                      {{"hours", minutes / 60}, {"minutes", minutes % 60}});
}

} // namespace

void TonutoBoukenController::InitResult()
{
    textGameOver->SetText("");
    panelToumei->SetActive(false);
    panelResult->SetActive(false);
    // The later fade changes only the alpha, so the grey has to be set here.
    imageGenjitsuPanel->SetColor(BackdropGrey.WithAlpha(0));
}

void TonutoBoukenController::StopPlay(const char* caption)
{
    isGaming = false;
    // With this set, the rats stand still and StartPress ignores new presses.
    isGameOver = true;
    goKelpo_Kaeru_Button->SetActive(false);
    textGameOver->SetText(caption);
    BgmController::Ins().Bgm_Stop(BgmTonuto);
    panelToumei->SetActive(true);
}

void TonutoBoukenController::Disp_GameOver()
{
    StopPlay(" GameOver!!");
    SeController::Ins().Se_Play(SeGameOver);
}

void TonutoBoukenController::Disp_GameClear()
{
    StopPlay(" GameClear!!");
    SeController::Ins().Se_Play(SeComplete);
    SeController::Ins().Se_Play(SeCelebrate);
}

void TonutoBoukenController::OnClick_ToumeiPanel()
{
    Gfun& gfun = Gfun::Ins();
    // Hidden first, because a second click would book the same game again.
    panelToumei->SetActive(false);
    RecordLimits::CountUp(gfun.pd.kirokuTonutoPlayTime, kelpoMinusTimeMinutes);
    gfun.pd.kirokuTonutoHighScore = std::max(gfun.pd.kirokuTonutoHighScore, score);
    // Needs goKelpo_BoukenEnd as play left it, so it must come before that is hidden below.
    BringQuestEndNearer(kelpoMinusTimeMinutes);

    textResultTime->SetText(TimeComment(kelpoMinusTimeMinutes));
    const std::string totals =
        gfun.localizeString(rhythm::Totals, {{"score", score}, {"combo", maxComboCount}, {"treasures", takaraCount}});
    // Get_DanjonItem hands the treasures out while it lists them, so it must run just once, and
    // before the save.
    textResult->SetText(totals + Get_DanjonItem());

    goKelpo_BoukenChu->SetActive(false);
    goKelpo_BoukenEnd->SetActive(false);
    StartRoutine(Cor_Show_Genjitsu_Panel());
    panelResult->SetActive(true);
    StartRoutine(SaveGameData());
}

// The first minute gained does not count, and no game makes the cat later.
void TonutoBoukenController::BringQuestEndNearer(int minutesGained)
{
    using std::chrono::minutes;
    engine::DateTime& end = Gfun::Ins().pd.EndTime;
    const bool isBack = goKelpo_BoukenEnd->IsActive();
    // Ten minutes gained move the end by nine. Zero would put it a minute later, which min
    // prevents. With the cat back, the end becomes a minute ago, unless it was earlier still.
    end = std::min(end, isBack ? engine::DateTime::Now() - minutes(1) : end - minutes(minutesGained - 1));
}

std::string TonutoBoukenController::Get_DanjonItem()
{
    Gfun& gfun = Gfun::Ins();
    const Slots& slots = gfun.pd.boukenKiroku[std::max(gfun.pd.BoukenDanjonNumber, Cave)].getTakara;
    PerSlot timesGiven{};
    std::vector<int> stored;
    for (int treasure = 0; treasure < takaraCount; ++treasure) {
        const int slot = DrawSlot(slots, timesGiven);
        ++timesGiven[slot];
        // An item for which this answers false is left off the list, but its slot still counts as
        // given.
        if (gfun.GetItemAtItemId(slots[slot].itemId, 0))
            stored.push_back(slots[slot].itemId);
    }
    return ListItems(std::move(stored));
}

engine::Routine TonutoBoukenController::Cor_Show_Genjitsu_Panel()
{
    for (Tween fade(BackdropFadeSeconds); fade.Step();) {
        imageGenjitsuPanel->SetAlpha(fade.Between(0, 1));
        co_await engine::NextFrame();
    }
}

engine::Routine TonutoBoukenController::SaveGameData()
{
    return Gfun::Ins().SaveGameDataSoon();
}

void TonutoBoukenController::OnClick_ResultEndButton()
{
    // Makes the rats remove themselves at their next Update, which tests this before isGameOver.
    isGameEnd = true;
    rtGameField->position = defaultGameFieldPosition;
    Gfun::Ins().GotoMainPhase();
}

// The rats remove themselves when the game ends, but not while their panel is hidden.
void TonutoBoukenController::LeaveGame()
{
    engine::SetQuickAudio(false);
    if (isGaming) {
        // The effects of play would go on moving what is hidden.
        StopAllRoutines();
        isGaming = false;
        // Only after the routines have stopped, or a shake could move the field again.
        rtGameField->position = defaultGameFieldPosition;
    }
    isGameEnd = true;
    for (engine::Node* rat : gamePanel->FindWithTag(TonutoGame_enemyController::Tag))
        rat->Destroy();
}
