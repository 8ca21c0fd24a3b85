/*
 * Keeps the numbers of a game and pays its bonuses. The Order_ methods each take a judgement,
 * update combo, score or life, and pass the outcome to ShowJudgement. The Update_ methods change a
 * value and refresh its display, so adding 0 redraws it. Score and combo are also tested against
 * the next treasure threshold, and the number of rats struck against the next one for a life; a
 * threshold moves up its table once reached.
 */
#include "core/Gfun.h"
#include "core/RecordLimits.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "minigame/RhythmLines.h"
#include "minigame/TonutoBoukenController.h"

#include <span>

namespace {

constexpr int takaraComboThresholds[] = {10, 20, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 999};
constexpr int takaraScoreThresholds[] = {100'000,   200'000,   300'000,   400'000,   500'000,   1'000'000, 1'500'000,
                                         2'000'000, 2'500'000, 3'000'000, 3'500'000, 4'000'000, 4'500'000, 5'000'000,
                                         6'000'000, 7'000'000, 8'000'000, 9'000'000, 9'999'900};
constexpr int lifeUpKillThresholds[] = {10,   25,   45,   65,   85,     105,     125,      145,  165,  185,
                                        205,  255,  305,  355,  405,    455,     505,      605,  705,  805,
                                        905,  1005, 1500, 2000, 2500,   3000,    3500,     4000, 4500, 5000,
                                        6000, 7000, 8000, 9000, 10'000, 100'000, 1'000'000};

constexpr std::size_t ScoreDigits = 7;
constexpr std::size_t TakaraDigits = 3;

/// The first threshold above `reached`. The last one stays for good, and so pays again and again.
int NextThreshold(std::span<const int> thresholds, int reached)
{
    // The tables must ascend. The search leaves out the last entry, so a value beyond the others
    // still lands on a valid one: in the combo table 10 gives 20, and 999 gives 999.
    return *std::upper_bound(thresholds.begin(), thresholds.end() - 1, reached);
}

/// 100 a step up to a combo of 10, then 1000 for every ten, up to 10000.
int PerfectPoints(int combo)
{
    // Combo 7 gives 700, 19 still 1000, 57 gives 5000, and 100 or more 10000.
    return combo <= 10 ? 100 * combo : 1000 * std::min(combo / 10, 10);
}

std::string Padded(int number, std::size_t width, char filler)
{
    const std::string digits = std::to_string(number);
    // The min keeps the unsigned subtraction from wrapping when the number is wider than the
    // field. With zeros, 4200 in 7 places becomes 0004200.
    return std::string(width - std::min(width, digits.size()), filler) + digits;
}

} // namespace

void TonutoBoukenController::InitScore()
{
    hiScore = std::max(Gfun::Ins().pd.kirokuTonutoHighScore, 0);
    score = comboCount = maxComboCount = takaraCount = 0;
    perfectNum = hitNum = 0;
    life = MaxLife;
    nextTakaraComboCount = takaraComboThresholds[0];
    nextTakaraScore = takaraScoreThresholds[0];
    nextLifeUpKillNezumi = lifeUpKillThresholds[0];
    // Comes last, because the redraw compares counters with thresholds, and values left from
    // another game could pay a bonus.
    Refresh_All_Text();
}

void TonutoBoukenController::Refresh_All_Text()
{
    Update_Score(0);
    Update_Life(0);
    Update_Combo(0, false);
    Update_Takara(0);
}

void TonutoBoukenController::Order_Perfect(int pos)
{
    // Counted before Strike, since the combo update in there reads the number of rats struck.
    ++perfectNum;
    SeController::Ins().Se_Play(SePerfect);
    Strike(pos, Perfect);
}

void TonutoBoukenController::Order_Hit(int pos)
{
    ++hitNum;
    SeController::Ins().Se_Play(SeHit);
    Strike(pos, Hit);
}

void TonutoBoukenController::Order_Miss(int pos)
{
    SeController::Ins().Se_Play(SeMiss);
    // Must precede ShowJudgement, which copies the combo for the center display.
    Update_Combo(0, true);
    Update_Life(-1);
    ShowJudgement(pos, Miss, 0);
}

void TonutoBoukenController::Strike(int pos, HitState state)
{
    SeController::Ins().Se_Play(SeStrike);
    // The combo grows first, so a strike counts in its own points: a first perfect brings 100, a
    // first hit 50, and a hit at combo 7 brings 350.
    Update_Combo(1, false);
    const int points = PerfectPoints(comboCount) / (state == Perfect ? 1 : 2);
    Update_Score(points);
    ShowJudgement(pos, state, points);
}

void TonutoBoukenController::Update_Score(int point)
{
    score = std::min(score + point, MaxScore);
    hiScore = std::max(hiScore, score);
    textHiScore->SetText("HISCORE " + Padded(hiScore, ScoreDigits, '0'));
    textScore->SetText("SCORE   " + Padded(score, ScoreDigits, '0'));
    // A strike brings at most 10000 points and the thresholds lie at least 100000 apart, so it
    // cannot pass two at once.
    if (score >= nextTakaraScore) {
        GiveTakara(rhythm::ScoreBonus);
        nextTakaraScore = NextThreshold(takaraScoreThresholds, score);
    }
}

void TonutoBoukenController::Update_Combo(int addCombo, bool reset)
{
    comboCount = std::min((reset ? 0 : comboCount) + addCombo, MaxCombo);
    int& record = Gfun::Ins().pd.tonutoQuest_MaxCombo;
    record = std::max(record, comboCount);
    // A strike adds one, so equality does not skip a threshold. A broken combo does not lower it:
    // after 10 has paid, the next treasure waits for 20.
    if (comboCount == nextTakaraComboCount) {
        GiveTakara(rhythm::ComboBonus);
        nextTakaraComboCount = NextThreshold(takaraComboThresholds, comboCount);
    }
    maxComboCount = std::max(maxComboCount, comboCount);
    textCombo->SetText("COMBO   " + std::to_string(maxComboCount));
    GiveRatsBonus();
}

void TonutoBoukenController::GiveRatsBonus()
{
    const int kills = static_cast<int>(perfectNum + hitNum);
    if (kills != nextLifeUpKillNezumi)
        return;
    // Moves on before the bonus is decided, so a count is used up even when life is full: after 10
    // rats the next chance comes at 25.
    nextLifeUpKillNezumi = NextThreshold(lifeUpKillThresholds, kills);
    if (comboCount == 0 || life == MaxLife)
        return;
    SeController::Ins().Se_Play(SeLifeUp);
    SeController::Ins().Se_Play(SeCelebrate);
    textLifeUpDisp->SetText(Gfun::Ins().localizeString(rhythm::RatsBonus));
    // Raised before the banner starts, which gives way once life exceeds the number passed to it.
    Update_Life(1);
    StartRoutine(Cor_LifeUpDisplay(life));
}

void TonutoBoukenController::Update_Life(int point)
{
    life = std::min(life + point, MaxLife);
    for (int heart = 1; heart <= MaxLife; ++heart)
        imageLife[heart]->sprite = (heart <= life ? imageLife_Full : imageLife_None)->sprite;
    if (life <= 0)
        isGameOver = true;
}

void TonutoBoukenController::Update_Takara(int point)
{
    takaraCount += point;
    RecordLimits::CountUp(Gfun::Ins().pd.tonutoQuest_GetTakara, point);
    textTakara->SetText("x" + Padded(takaraCount, TakaraDigits, ' '));
}

void TonutoBoukenController::GiveTakara(const Text4& reason)
{
    SeController::Ins().Se_Play(SeBonus);
    textTakaraGetDisp->SetText(Gfun::Ins().localizeString(reason));
    Update_Takara(1);
    StartRoutine(Cor_TakaraGetDisplay(takaraCount));
}
