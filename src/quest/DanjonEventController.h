#pragma once

#include "core/GameCodes.h"
#include "core/Languages.h"
#include "engine/Component.h"
#include "quest/LogCodes.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

/// The quest engine: everything that can happen to the cat in a dungeon, told as records of the newest log entry.
/// It works on the quest's copies of his status and equipment; the dungeon scripts decide what happens when.
class DanjonEventController : public engine::Single<DanjonEventController>
{
public:
    static constexpr int EventKinds = 26;
    static constexpr int MostFloors = 20;

    // One line by language, dungeon and floor.
    using TalkTable =
        std::array<std::array<std::array<std::string_view, MostFloors + 1>, DanjonCount + 1>, LanguageCount>;

    int startKai = 0;
    int endKai = 0;
    int nowKai = 0;
    int danjonNumber = 0;
    int turn = 0;                                               // the last record written
    bool isDanjonClaer = false;                                 // the dungeon's last key event was won
    std::array<int, TakaraSlotCount + 1> nowBoukenGetItemNum{}; // draws of each treasure slot in this quest
    std::array<int, EventKinds + 1> eventKakuritsu{};           // weights of the ordinary events, set by the scene
    std::array<bool, EventKinds + 1> isEventRun{};              // kinds already chosen on this floor
    TalkTable KelpoTalkStr{};
    TalkTable ChamiTalk1Str{};
    TalkTable ChamiTalk2Str{};

    void Start() override;

    // Weighted choice: position k, counted from 1, comes with chance weight k / sum. All weights 0 give 1.
    static int rnds(std::span<const int> weights);
    static int rnds(std::same_as<int> auto... weights) { return rnds(std::array{weights...}); }

    // Records and floors
    void PrintBoukenData(int iconNum, int backColorNum, int showOnSw, std::string message, int flg);
    void Print_Enter_Danjon(int gameSw);
    void Print_Came_Floor(int gameSw);
    void Print_Wakaremichi(int gameSw);
    void Print_Normal_Walk(int gameSw);
    void Print_Normal_Message(std::string message, int icon, int color, int gameSw);
    void Print_KeyEvent_Message(std::string message, int icon, int color, int gameSw);
    void Print_KeyEvent_Message_NoIcon(std::string message, int gameSw);
    void Print_NormalChamiEvent_Message(std::string message, int gameSw);
    void Print_KeyChamiEvent_Message(std::string message, int gameSw);
    void Print_Blank(int num);
    void UpNowKaisou() { ++nowKai; }
    void DownNowKaisou() { --nowKai; }
    void ResetKaisou() { nowKai = 0; }
    void GameSwOn(int gameSw);
    void GameSwOff(int gameSw);

    // Ordinary events
    void Normal_Event();
    void Print_Normal_Battle();
    void Print_Normal_Kelpo();
    void Print_Normal_Chami_1();
    void Print_Normal_Chami_2();

    // Experience and gold
    int GetExp(int exp);
    void Check_LvUp();
    void LevelUp();
    void Print_Level_Up();
    int GetGold(int gold);
    int LostGold(int gold);

    // Treasure. An empty enemyName is a chest that the cat finds himself; Kakutei rules out finding nothing.
    void Get_DanjonItem(std::string_view enemyName, bool Kakutei);
    std::string Check_GetItem(int itemId, int hosei);
    void Print_Get_Event_Item(int ItemNum, int gameSw);
    bool Check_GetZumiTakara(int dnum, int itemId) const;
    void Check_FirstGetTakara(int dnum, int itemId);
    void Check_Kouun_Takara();

    // Health and worn equipment
    int GetHp(int hp);
    bool LostHp(int hp);                            // true when the health ran out
    int Check_SoubiItemAtNumber(int ItemNum) const; // the slot that holds the item, or 0
    void Action_LostSoubiItem(int itemSoubiPos);
    void Print_PokaPoka(int hp, int gameSw);
    void Check_Oyatsu();
    void Action_SoubiHealing();

    // Battle
    void Print_Battle(int EnemyId);
    int Calc_Damege(int atk, int def) const;

    // Traps; hp is the damage before the equipment softens it.
    void Print_Wana();
    int Calu_Wana_Damage(int damage) const;
    void Print_Wana1(int hp, int gameSw);
    void Print_Wana2(int hp, int gameSw);
    void Print_Wana3(int hp, int gameSw);
    void Print_Wana4(int hp, int gameSw);
    void Print_Wana5(int hp, int gameSw);
    void Print_Wana6(int hp, int gameSw);
    void Print_Wana7(int hp, int gameSw);
    void Print_Wana8(int hp, int gameSw);
    void Print_Wana9(int hp, int gameSw);
    void Print_Wana10(int hp, int gameSw);
    void Print_Wana7B(int gameSw, bool isFirst); // the fall from the steep road

    // The end of the quest
    void Print_Kelpo_Down();
    void Print_Kelpo_Back();
    void Print_Bouken_Results();

private:
    void WriteRecord(int iconNum, int backColorNum, int showOnSw, std::string message, int flg);
    void PrintClosingRow(int iconNum, int backColorNum, std::string message, int flg = NormalRow);
    void PrintFloorTalk(const TalkTable& table, int icon);
    void DropGearOnCollapse();
    int ChooseEventKind();
};
