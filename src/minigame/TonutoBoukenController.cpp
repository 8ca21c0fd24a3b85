#include "minigame/TonutoBoukenController.h"

#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Audio.h"
#include "engine/Slider.h"
#include "minigame/RhythmLines.h"
#include "minigame/TonutoGame_enemyController.h"

#include <cmath>

namespace {

// By Grandpa's level, from 1.
constexpr float levelPassTime[] = {0, 6, 6, 6, 5, 5, 5, 4, 4, 4, 4, 4, 4};
constexpr float levelBgmSpeed[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.1f, 1.1f, 1.1f};

constexpr float SongBpm = 151;
constexpr float SongBaseSeconds = 251; // the speed is added to it
constexpr float UnsyncedTailSeconds = 3;
constexpr float ResyncSeconds = 1;
constexpr int LeadInBeats = 12;
constexpr int CountInBeats = 7;
/// A tick is asked for this much before its frame would have come, so that no frame between comes too late for it.
constexpr float TickLookAhead = 0.1f;
constexpr float PulseSwell = 0.2f;
constexpr int FirstClearBonusSeconds = 246;
constexpr int ClearBonusSeconds = 2;
constexpr float PassTimeStep = 1;
constexpr float ShortestPassTime = 1;
constexpr float TuningStep = 0.1f;

/// The seconds of play that are worth all that is left of a quest.
int SecondsForWholeQuest(int danjonNumber)
{
    if (danjonNumber <= SteelFort)
        return 40;
    return danjonNumber <= Lighthouse ? 83 : 118;
}

/// How much of what was left of the quest has been made up, from 0 to 1.
float QuestShare(int minutesGained, engine::TimeSpan left)
{
    const auto minutesLeft = std::chrono::duration_cast<std::chrono::minutes>(left).count();
    if (minutesLeft == 0)
        return minutesGained > 0 || left == engine::TimeSpan::zero() ? 1 : 0;
    return std::min(static_cast<float>(minutesGained) / static_cast<float>(minutesLeft), 1.0f);
}

} // namespace

void TonutoBoukenController::Start()
{
    Init_Tarts();
}

void TonutoBoukenController::InitGame()
{
    StopAllRoutines();
    Pd& pd = Gfun::Ins().pd;
    pd.tonutoQuest_TonutoLevel = 1;
    passTime = levelPassTime[pd.tonutoQuest_TonutoLevel];
    bgmSpeed = levelBgmSpeed[pd.tonutoQuest_TonutoLevel];
    bpm = SongBpm;
    BgmController::Ins().Change_Pitch(BgmTonuto, bgmSpeed);
    Update_BgmSetting();
    dundunCounter = 0;
    // Heard at once, the taps' sounds tell the player that he struck.
    engine::SetQuickAudio(true);

    stageLevel = 1;
    Create_Tarts();
    BeginPass();

    InitQuestRate();
    InitScore();
    InitEffects();
    InitLanes();
    InitResult();
    isGameOver = isGameEnd = false;
    isGaming = true;
}

void TonutoBoukenController::InitQuestRate()
{
    const Pd& pd = Gfun::Ins().pd;
    // The quest may have ended while Grandpa was still talking.
    kelpoNokoriTime = std::max(pd.EndTime - engine::DateTime::Now(), engine::TimeSpan::zero());
    const double minutesLeft = std::chrono::duration<double>(kelpoNokoriTime).count() / 60;
    kelpoPerSecTime = static_cast<float>(minutesLeft / SecondsForWholeQuest(pd.BoukenDanjonNumber));
    tonutoBoukenTimeSec = 0;
    kelpoMinusTimeMinutes = 0;
    for (engine::Node* sign : {goKelpo_BoukenChu, goKelpo_BoukenEnd, goKelpo_Kaeru_Button})
        sign->SetActive(false);
}

void TonutoBoukenController::BeginPass()
{
    gameTime = 0;
    nextTickBeat = LeadInBeats - CountInBeats;
    timeBonusTakara = FirstClearBonusSeconds;
    isPlayBgm = false;
}

void TonutoBoukenController::Update_BgmSetting()
{
    oneTemp = 60 / bpm / bgmSpeed;
    tickTiming = dundunTiming = oneTemp;
    startBgmTiming = LeadInBeats * oneTemp;
    bgmSec = bgmSpeed + SongBaseSeconds;
}

void TonutoBoukenController::Update()
{
    if (!isGaming)
        return;
    if (isGameOver) {
        isGaming = false;
        Disp_GameOver();
        return;
    }
    Update_BgmSetting();
    gameTime += engine::Time::Delta();
    tonutoBoukenTimeSec += engine::Time::Delta();
    Calc_KelpaMinusTime();

    if (!isPlayBgm && HeardSongClock() >= 0)
        StartSong();
    CountIn();
    if (!PulseButtons())
        return;
    GiveClearBonus();
    if (SongClock() * bgmSpeed >= bgmSec)
        EndPass();
    else
        MakeRats();
}

void TonutoBoukenController::Calc_KelpaMinusTime()
{
    kelpoMinusTimeMinutes = static_cast<int>(tonutoBoukenTimeSec * kelpoPerSecTime);
    const float share = QuestShare(kelpoMinusTimeMinutes, kelpoNokoriTime);
    kelpoRunSlider->SetValue(share);

    const bool isBack = share >= 1;
    if (isBack && !goKelpo_Kaeru_Button->IsActive()) {
        SeController::Ins().Se_Play(SeMeow);
        StartRoutine(Cor_KelpoLeaveDisplay());
    }
    goKelpo_BoukenChu->SetActive(!isBack);
    goKelpo_BoukenEnd->SetActive(isBack);
    goKelpo_Kaeru_Button->SetActive(isBack);
}

void TonutoBoukenController::StartSong()
{
    isPlayBgm = true;
    // The lead-in ended between two frames. Started from 0, the song would lag by that much for the whole pass.
    Update_BgmPosition();
    BgmController::Ins().Bgm_Play(BgmTonuto);
    StartRoutine(Cor_Music_Fix());
}

engine::Routine TonutoBoukenController::Cor_Music_Fix()
{
    while (isGaming) {
        co_await engine::WaitForSecondsRealtime(ResyncSeconds);
        Update_BgmPosition();
    }
}

float TonutoBoukenController::HeardSongClock() const
{
    return SongClock() + static_cast<float>(engine::AudioDelay());
}

void TonutoBoukenController::Update_BgmPosition()
{
    float position = std::max(HeardSongClock() * bgmSpeed, 0.0f);
    while (position > bgmSec)
        position -= bgmSec;
    if (position < bgmSec - UnsyncedTailSeconds)
        BgmController::Ins().Change_Bgm_Time(BgmTonuto, position);
}

/// Ticks on beats 5 to 12 of the lead-in, the last as the song begins. Each is asked for ahead, for the moment at which
/// the clock reaches its beat, since what a frame asks for is heard some time after the frame.
void TonutoBoukenController::CountIn()
{
    const float delay = static_cast<float>(engine::AudioDelay());
    for (; nextTickBeat <= LeadInBeats && nextTickBeat * tickTiming <= gameTime + delay + TickLookAhead; ++nextTickBeat)
        SeController::Ins().Se_Play(SeTick, nextTickBeat * tickTiming - gameTime - delay);
}

/// The buttons swell over one beat and shrink over the next. False in the frame that starts the pulse anew.
bool TonutoBoukenController::PulseButtons()
{
    dundunCounter += engine::Time::Delta();
    if (dundunCounter >= 2 * dundunTiming) {
        dundunCounter = std::fmod(gameTime, 2 * dundunTiming);
        return false;
    }
    const float scale = 1 + PulseSwell * (1 - std::abs(dundunCounter / dundunTiming - 1));
    for (int lane = 1; lane <= LaneCount; ++lane)
        rectButton[lane]->scale = {scale, scale};
    return true;
}

void TonutoBoukenController::GiveClearBonus()
{
    if (gameTime - passTime < static_cast<float>(timeBonusTakara))
        return;
    timeBonusTakara += ClearBonusSeconds;
    GiveTakara(rhythm::ClearBonus);
}

void TonutoBoukenController::EndPass()
{
    if (score >= MaxScore) {
        Disp_GameClear();
        return;
    }
    stageLevel = std::min(stageLevel + 1, RandomStage);
    Create_Tarts();
    passTime = std::max(passTime - PassTimeStep, ShortestPassTime);
    StartRoutine(Cor_SpeedUpDisplay());
    SeController::Ins().Se_Play(SeSpeedUp);
    BeginPass();
    BgmController::Ins().Bgm_Stop(BgmTonuto);
}

void TonutoBoukenController::MakeRats()
{
    for (int note = 1; note <= musicalNoteNum; ++note) {
        const float due = nezumiTiming[note] * oneTemp;
        if (nezumiBorn[note] || SongClock() < due - passTime || SongClock() > due - passTime / 2)
            continue;
        nezumiBorn[note] = true;
        engine::Node& body = nezumiTemplate(*gamePanel);
        auto& rat = *body.Get<TonutoGame_enemyController>();
        rat.pos = nezumiPos[note];
        rat.timing = nezumiTiming[note];
        rat.id = note;
        body.SetAsFirstSibling();
        body.position = {laneX[rat.pos], TonutoGame_enemyController::screenUpperPosY};
    }
}

void TonutoBoukenController::OnClick_SpeedUpButton()
{
    bgmSpeed += TuningStep;
    Update_BgmPosition();
}

void TonutoBoukenController::OnClick_SpeedDownButton()
{
    bgmSpeed = std::max(bgmSpeed - TuningStep, TuningStep);
    Update_BgmPosition();
}

void TonutoBoukenController::OnClick_PassTimeUpButton()
{
    passTime += TuningStep;
}

void TonutoBoukenController::OnClick_PassTimeDownButton()
{
    passTime = std::max(passTime - TuningStep, TuningStep);
}
