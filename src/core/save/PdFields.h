/*
 * Lists the members of each record that go into the save's JSON and come back from it. `FIELD`
 * uses the local `Record` alias to pair a member's spelling with a pointer to it, so `lv` in
 * `Gdb::MyStatus` gives the key "lv" and `&Gdb::MyStatus::lv`. `JsonWriter` walks each tuple in
 * order, and `JsonReader` builds its member table from the same tuple. Renaming a member therefore
 * renames its key: the value in an older save is skipped as unknown, and the member keeps what it
 * held before the read.
 */
#pragma once

#include "core/Pd.h"
#include "core/save/Fields.h"

// What the save file holds of each record, in the file's order. A field that is not listed here is not saved.

#define FIELD(name)                                                                                                    \
    Field                                                                                                              \
    {                                                                                                                  \
#name, &Record::name                                                                                           \
    }

// A listed member needs a type that the reader has a target for: bool, int, float, std::string,
// std::array, std::vector or a record with its own `Saved` listing. Any other type, such as
// double, stops the reader from compiling.
template <>
struct Saved<Gdb::ItemData>
{
    using Record = Gdb::ItemData;
    static constexpr std::tuple fields{FIELD(id),    FIELD(name), FIELD(setsumei), FIELD(sid), FIELD(num),
                                       FIELD(hosei), FIELD(hpup), FIELD(mhp),      FIELD(atk), FIELD(def),
                                       FIELD(spd),   FIELD(jump), FIELD(luck)};
};

template <>
struct Saved<Gdb::ArrayItemData>
{
    using Record = Gdb::ArrayItemData;
    // A record with one field is still written as an object, with "haveItemData" as its only key.
    // Listing the inner value directly in the outer record would change the format, and older
    // saves would no longer match.
    static constexpr std::tuple fields{FIELD(haveItemData)};
};

template <>
struct Saved<Gdb::MyStatus>
{
    using Record = Gdb::MyStatus;
    static constexpr std::tuple fields{FIELD(lv),  FIELD(exp),  FIELD(gold),     FIELD(maxHP), FIELD(hoseiMaxHP),
                                       FIELD(hp),  FIELD(atk),  FIELD(hoseiATK), FIELD(def),   FIELD(hoseiDEF),
                                       FIELD(spd), FIELD(jump), FIELD(luck)};
};

template <>
struct Saved<Gdb::SoubiData>
{
    using Record = Gdb::SoubiData;
    static constexpr std::tuple fields{FIELD(Atama),      FIELD(Karada), FIELD(Maeashi),
                                       FIELD(Ushiroashi), FIELD(Dougu1), FIELD(Dougu2)};
    // The writer only checks that this member exists, so setting it to false would change nothing;
    // remove it to turn the reuse off. The record needs an `==` that compares every field listed
    // above, because a record equal to the last one is written by copying that one's text.
    static constexpr bool oftenRepeats = true; // from row to row
};

// The writer keeps a pointer to the last row written, not a copy of it, so the rows must stay in
// place and unchanged until the whole write ends.
template <>
struct Saved<Gdb::BoukenData>
{
    using Record = Gdb::BoukenData;
    static constexpr std::tuple fields{FIELD(dnum),           FIELD(danjonName), FIELD(kaisou),    FIELD(startKaisou),
                                       FIELD(mokuhyouKaisou), FIELD(message),    FIELD(iconNum),   FIELD(backColorNum),
                                       FIELD(showOnSw),       FIELD(flg),        FIELD(KelpoData), FIELD(soubiData)};
    // Only the last row is remembered. Rows A, A, A are built once and copied twice, while A, B, A
    // are built three times.
    static constexpr bool oftenRepeats = true; // as the blank row
};

template <>
struct Saved<Gdb::ArrayBoukenData>
{
    using Record = Gdb::ArrayBoukenData;
    static constexpr std::tuple fields{FIELD(boukenData)};
};

template <>
struct Saved<Gdb::GetTakara>
{
    using Record = Gdb::GetTakara;
    static constexpr std::tuple fields{FIELD(itemId), FIELD(fGet)};
};

// For a member that is a std::array, the size is part of the format: a list of 5 read into an
// array of 6 throws. A std::vector takes the length of the list instead, up to
// `JsonReader::MaxListLength`.
template <>
struct Saved<Gdb::ArrayBoukenKiroku>
{
    using Record = Gdb::ArrayBoukenKiroku;
    static constexpr std::tuple fields{FIELD(getTakara), FIELD(getTakaraNum), FIELD(killNezumiNum), FIELD(boukenNum)};
};

template <>
struct Saved<Pd>
{
    using Record = Pd;
    // A new field can go anywhere in this list: older saves lack it, so it keeps the value that
    // `Pd` had before the read. A field taken out is skipped when an older save still has it.
    // Changing a field from a number to a string, however, makes older saves throw, as their value
    // no longer fits the record.
    static constexpr std::tuple fields{FIELD(useLanguage),
                                       FIELD(NowPhase),
                                       FIELD(gameSwitch),
                                       FIELD(fOpenDanjon),
                                       FIELD(mainActivePanel),
                                       FIELD(endingFlag),
                                       FIELD(TalkWait),
                                       FIELD(bgmVolume),
                                       FIELD(seVolume),
                                       FIELD(GameLevel),
                                       FIELD(SelectDanjonNumber),
                                       FIELD(SelectMokuhyouKaisou),
                                       FIELD(BoukenDanjonNumber),
                                       FIELD(BoukenMokuhyouKaisou),
                                       FIELD(BoukenNowKaisou),
                                       FIELD(PrevMokuhyouKaisou),
                                       FIELD(fBoukenchu),
                                       FIELD(fBoukenBack),
                                       FIELD(fBoukenDeadBack),
                                       FIELD(strStartTime),
                                       FIELD(strEndTime),
                                       FIELD(arrayBD),
                                       FIELD(rirekiTurn),
                                       FIELD(strRirekiStartTime),
                                       FIELD(showKirokuNumber),
                                       FIELD(showTurnNumber),
                                       FIELD(arrayID),
                                       FIELD(haveItemNum),
                                       FIELD(NowSoubiItemNum),
                                       FIELD(KelpoStatus),
                                       FIELD(soubiItemData),
                                       FIELD(fFirstSelectDanjon),
                                       FIELD(fShowPanel03Soubi),
                                       FIELD(tmpKelpoStatus),
                                       FIELD(tmpSoubiData),
                                       FIELD(nowBoukenGetItemNum),
                                       FIELD(nowBoukenKillNum),
                                       FIELD(nowBoukenGetItemId),
                                       FIELD(nowBoukenGetItemHosei),
                                       FIELD(hardModeClear),
                                       FIELD(isSwipe),
                                       FIELD(kirokuPlayTime),
                                       FIELD(kirokuTonutoHighScore),
                                       FIELD(kirokuTonutoPlayTime),
                                       FIELD(boukenKiroku),
                                       FIELD(tonutoQuestState),
                                       FIELD(tonutoQuest_KillNezumi),
                                       FIELD(tonutoQuest_GetTakara),
                                       FIELD(tonutoQuest_MaxCombo),
                                       FIELD(tonutoQuest_TonutoLevel),
                                       FIELD(isOnboroPuzzlePlay),
                                       FIELD(onboroPlayCount),
                                       FIELD(scenarioStatus),
                                       FIELD(tonuTalkStatus),
                                       FIELD(isShowTrueEnding),
                                       FIELD(isShowMuzuiTrueEnding)};
};

#undef FIELD
