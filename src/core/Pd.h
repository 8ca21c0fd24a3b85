#pragma once

#include "core/GameCodes.h"
#include "core/Gdb.h"
#include "core/ItemCodes.h"
#include "core/StoryCodes.h"
#include "engine/Clock.h"

#include <array>
#include <string>
#include <vector>

// Where the cat is: the results of Pd::QuestState.
constexpr int QuestIdle = 0;
constexpr int QuestRunning = 1;
constexpr int QuestBack = 2; // home, and waiting for the tap that hands over the finds

/// The whole state of one player's game, saved as one record with its fields in this order.
/// Lists are numbered from 1. Dates and time spans are saved through the text or number that mirrors each.
struct Pd
{
    std::string useLanguage; // empty until a language is chosen
    std::string NowPhase;
    std::array<int, SwitchTableSize> gameSwitch{};
    std::array<bool, DanjonCount + 1> fOpenDanjon{};
    int mainActivePanel = 0;
    int endingFlag = EndingNone;

    // Settings
    float TalkWait = 0;
    float bgmVolume = 0.5f;
    float seVolume = 0.5f;
    int GameLevel = 0;

    // The destination chosen on the quest tab, and that of the running or last quest
    int SelectDanjonNumber = 0;
    int SelectMokuhyouKaisou = 0;
    int BoukenDanjonNumber = 0;
    int BoukenMokuhyouKaisou = 0;
    int BoukenNowKaisou = 0;
    std::array<int, DanjonCount + 1> PrevMokuhyouKaisou{};

    // The running quest
    bool fBoukenchu = false;
    bool fBoukenBack = false;
    bool fBoukenDeadBack = false;
    engine::DateTime StartTime;
    engine::DateTime EndTime;
    std::string strStartTime;
    std::string strEndTime;

    // The logs; entry 1 is the latest
    std::array<Gdb::ArrayBoukenData, LogEntryCount + 1> arrayBD;
    std::array<int, LogEntryCount + 1> rirekiTurn{}; // rows in use
    std::array<engine::DateTime, LogEntryCount + 1> rirekiStartTime{};
    std::array<std::string, LogEntryCount + 1> strRirekiStartTime;
    int showKirokuNumber = 0;
    int showTurnNumber = 0;

    // Belongings by category, status and equipment by slot
    std::array<Gdb::ArrayItemData, SidKichouhin + 1> arrayID;
    std::array<int, SidKichouhin + 1> haveItemNum{};
    std::vector<int> NowSoubiItemNum; // unused, but part of the save file
    Gdb::MyStatus KelpoStatus;
    std::array<Gdb::ItemData, SlotDougu2 + 1> soubiItemData;

    bool fFirstSelectDanjon = false; // a destination has been confirmed at least once
    bool fShowPanel03Soubi = false;

    // The quest's working copies and finds, handed over at the return
    Gdb::MyStatus tmpKelpoStatus;
    Gdb::SoubiData tmpSoubiData;
    int nowBoukenGetItemNum = 0;
    int nowBoukenKillNum = 0;
    std::array<int, MaxQuestFinds + 1> nowBoukenGetItemId{};
    std::array<int, MaxQuestFinds + 1> nowBoukenGetItemHosei{};

    std::array<int, DanjonCount + 1> hardModeClear{};
    bool isSwipe = false; // the log's swipe hint has been shown

    // Records
    engine::TimeSpan kirokuPlayTimeSpan{};
    int kirokuPlayTime = 0; // minutes
    int kirokuTonutoHighScore = 0;
    int kirokuTonutoPlayTime = 0; // minutes
    std::array<Gdb::ArrayBoukenKiroku, DanjonCount + 1> boukenKiroku;

    // Grandpa's own quest
    int tonutoQuestState = TonutoQuestNone;
    int tonutoQuest_KillNezumi = 0;
    int tonutoQuest_GetTakara = 0;
    int tonutoQuest_MaxCombo = 0;
    int tonutoQuest_TonutoLevel = 0;

    // The ragged puzzle
    bool isOnboroPuzzlePlay = false;
    int onboroPlayCount = 0; // since it last broke

    // The story
    std::array<int, ScenarioTableSize> scenarioStatus{};
    std::array<int, SwitchTableSize> tonuTalkStatus{}; // unused, but part of the save file
    bool isShowTrueEnding = false;
    bool isShowMuzuiTrueEnding = false;

    int QuestState() const;
    void QueueScenes(SceneRange scenes);

    /// "Pd", a blank and the record's JSON text.
    std::string ToString() const;

    bool operator==(const Pd&) const = default;
};
