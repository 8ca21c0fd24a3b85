#pragma once

#include "core/Text4.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "minigame/Field.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

/// Grandpa's rhythm game: rats fall down four lanes to the beat of one song, pass after pass, and he strikes them.
/// Holds the whole state of a game. Time spent playing brings the cat home sooner, and treasures become items.
class TonutoBoukenController : public engine::Single<TonutoBoukenController>
{
public:
    static constexpr int MaxLife = 8;
    static constexpr int MaxCombo = 999;
    static constexpr int MaxScore = 9'999'900;
    static constexpr int MaxNotes = 999;
    static constexpr int RandomStage = 4; ///< The stages before it have fixed charts.
    /// The height of the banners' top row, which the lower rows and the lane words are measured from.
    static constexpr float textHoseiY = 650;

    // The clock and the song (TonutoBoukenController.cpp). Times are in seconds.

    void Start() override;
    void Update() override;
    /// Resets everything and starts a game.
    void InitGame();
    /// Since the song began in this pass; negative during the lead-in.
    float SongClock() const { return gameTime - startBgmTiming; }
    /// The song's clock as it stands when what this frame asks for reaches the speakers.
    float HeardSongClock() const;
    /// Puts the song where the clock is, so that it is heard at the speakers on the beat that the rats show.
    void Update_BgmPosition();
    void OnClick_SpeedUpButton();
    void OnClick_SpeedDownButton();
    void OnClick_PassTimeUpButton();
    void OnClick_PassTimeDownButton();

    bool isGaming = false;
    bool isGameOver = false; ///< Play has stopped, lost or cleared: rats stand still and lanes are deaf.
    bool isGameEnd = false;  ///< The player has left the result: rats remove themselves.
    bool isPlayBgm = false;
    int stageLevel = 0;
    float gameTime = 0; ///< From 0 in every pass.
    float bpm = 0;
    float bgmSpeed = 0;
    float bgmSec = 0;         ///< The song's length.
    float oneTemp = 0;        ///< One beat.
    float startBgmTiming = 0; ///< The lead-in's length.
    float passTime = 0;       ///< A rat's fall from the top to the line.

    // What the play is worth to the cat's quest

    float tonutoBoukenTimeSec = 0;      ///< Of the whole game.
    engine::TimeSpan kelpoNokoriTime{}; ///< What was left of the quest when the game began.
    float kelpoPerSecTime = 0;          ///< Quest minutes for a second of play.
    int kelpoMinusTimeMinutes = 0;

    // The chart (TonutoBoukenController_Charts.cpp): notes from slot 1 on, in the order of their beats

    void Init_Tarts();
    /// Makes the chart of `stageLevel`.
    void Create_Tarts();

    std::array<int, MaxNotes + 1> nezumiPos{};      ///< The lane.
    std::array<float, MaxNotes + 1> nezumiTiming{}; ///< The beat.
    std::array<bool, MaxNotes + 1> nezumiBorn{};    ///< Its rat is on the field.
    int musicalNoteNum = 0;

    // Lanes (TonutoBoukenController_Lanes.cpp)

    /// Presses a lane, unless the touch scan has taken that over.
    void OnClick_TonutoButton(int num);
    void PressLane(int lane);
    void Button1_Down() { StartPress(Cor_Button1()); }
    void Button2_Down() { StartPress(Cor_Button2()); }
    void Button3_Down() { StartPress(Cor_Button3()); }
    void Button4_Down() { StartPress(Cor_Button4()); }

    PerLane<bool> tonutoState{}; ///< Pressed, and no rat has taken the press yet.
    PerLane<int> hitNezumiId{};  ///< The rat that took the last press.

    // Scoring (TonutoBoukenController_Score.cpp)

    void Order_Perfect(int pos);
    void Order_Hit(int pos);
    void Order_Miss(int pos);

    int hiScore = 0;
    int score = 0;
    int life = 0;
    int comboCount = 0;
    int maxComboCount = 0;
    int takaraCount = 0;
    float perfectNum = 0;
    float hitNum = 0;

    // The end and the result (TonutoBoukenController_Result.cpp)

    void Disp_GameOver();
    void Disp_GameClear();
    void OnClick_ToumeiPanel();
    void OnClick_ResultEndButton();
    /// Ends the game when its phase is left, whichever way, as the result's button does, and takes the rats away.
    void LeaveGame();
    /// Turns the game's treasures into items of the cat's dungeon, and lists those that were stored.
    std::string Get_DanjonItem();

    // The scene

    engine::Node* rtGameField = nullptr; ///< What a miss shakes.
    engine::Node* gamePanel = nullptr;   ///< The rats' parent.
    engine::Template nezumiTemplate;
    std::array<engine::Image*, 6> srColorBar{};
    engine::Node* goTonuto_Center = nullptr;
    PerLane<engine::Node*> goTonuto_Button{};
    PerLane<engine::Node*> rectButton{};
    PerLane<engine::Node*> rtHitEffect{};
    PerLane<engine::Image*> imageHitEffect{};
    PerLane<engine::Text*> textButton_State{};
    engine::Node* goShowComboPoint = nullptr;
    engine::Text* textShowComboPoint = nullptr;

    engine::Text* textHiScore = nullptr;
    engine::Text* textScore = nullptr;
    engine::Text* textCombo = nullptr;
    engine::Text* textTakara = nullptr;
    std::array<engine::Image*, MaxLife + 1> imageLife{};
    engine::Image* imageLife_Full = nullptr;
    engine::Image* imageLife_None = nullptr;

    engine::Node* rtLeftUpDisp = nullptr;
    engine::Text* textLifeUpDisp = nullptr;
    engine::Node* rtTakaraGetDisp = nullptr;
    engine::Text* textTakaraGetDisp = nullptr;
    engine::Node* rtKelpoLeaveDisp = nullptr;
    engine::Node* rtSpeedUpDisp = nullptr;

    engine::Slider* kelpoRunSlider = nullptr;
    engine::Node* goKelpo_BoukenChu = nullptr;
    engine::Node* goKelpo_BoukenEnd = nullptr;
    engine::Node* goKelpo_Kaeru_Button = nullptr;

    engine::Text* textGameOver = nullptr;
    engine::Node* panelToumei = nullptr;
    engine::Node* panelResult = nullptr;
    engine::Image* imageGenjitsuPanel = nullptr;
    engine::Text* textResultTime = nullptr;
    engine::Text* textResult = nullptr;

private:
    enum HitState { Miss, Hit, Perfect };

    // TonutoBoukenController.cpp
    void InitQuestRate();
    void BeginPass();
    void Update_BgmSetting();
    void Calc_KelpaMinusTime();
    void StartSong();
    void CountIn();
    bool PulseButtons();
    void GiveClearBonus();
    void EndPass();
    void MakeRats();
    engine::Routine Cor_Music_Fix();

    /// The beat of the lead-in whose tick is to be asked for next.
    int nextTickBeat = 0;
    float tickTiming = 0;
    float dundunCounter = 0;
    float dundunTiming = 0;
    int timeBonusTakara = 0;

    // TonutoBoukenController_Charts.cpp
    void Create_Tarts_Level1();
    void Create_Tarts_Level2();
    void Create_Tarts_Level3();
    void CreateRandomChart();

    // TonutoBoukenController_Lanes.cpp
    void InitLanes();
    void ShowRestingPose();
    void StartPress(engine::Routine press);
    engine::Routine Cor_Button(int lane);
    engine::Routine Cor_Button1() { return Cor_Button(1); }
    engine::Routine Cor_Button2() { return Cor_Button(2); }
    engine::Routine Cor_Button3() { return Cor_Button(3); }
    engine::Routine Cor_Button4() { return Cor_Button(4); }

    // TonutoBoukenController_Score.cpp
    void InitScore();
    void Refresh_All_Text();
    void Strike(int pos, HitState state);
    void Update_Score(int point);
    void Update_Combo(int addCombo, bool reset);
    void Update_Life(int point);
    void Update_Takara(int point);
    void GiveTakara(const Text4& reason);
    void GiveRatsBonus();

    int nextTakaraComboCount = 0;
    int nextTakaraScore = 0;
    int nextLifeUpKillNezumi = 0;

    // TonutoBoukenController_Effects.cpp
    void InitEffects();
    void ShowJudgement(int pos, HitState state, int points);
    engine::Routine Cor_CenterDisplay(int addScore);
    engine::Routine Cor_Update_HitState(int buttonNum);
    engine::Routine Cor_HitEffectDisplay(int buttonNum);
    engine::Routine Cor_ShakeDisplay(int buttonNum);
    engine::Routine Cor_TakaraGetDisplay(int keepTakaraCount);
    engine::Routine Cor_LifeUpDisplay(int keepLife);
    engine::Routine Cor_SpeedUpDisplay();
    engine::Routine Cor_KelpoLeaveDisplay();

    PerLane<std::string> hitMessage;
    HitState dispHitState = Miss;
    int dispComboNumber = 0;
    bool isTakaraDisp = false;
    bool isLifeDisp = false;
    engine::RoutineHandle centerDisplay;
    engine::Vec2 defaultGameFieldPosition;

    // TonutoBoukenController_Result.cpp
    void InitResult();
    void StopPlay(const char* caption);
    void BringQuestEndNearer(int minutesGained);
    engine::Routine Cor_Show_Genjitsu_Panel();
    engine::Routine SaveGameData();
};
