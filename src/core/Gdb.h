#pragma once

#include "core/GameCodes.h"
#include "core/ItemCodes.h"
#include "core/Languages.h"
#include "engine/Component.h"

#include <array>
#include <string>
#include <vector>

struct Pd;

// Values of Gdb::NowSelectItemNo that are not rows of a belongings list.
constexpr int takeOffRow = 32;
constexpr int equippedRow = 40;
constexpr int secondToolRow = 50;

/// The game database: the record types, the tables built at every start and the run-time flags.
/// Nothing in it is saved. Its lists are numbered from 1; element 0 exists but is no entry.
class Gdb : public engine::Single<Gdb>
{
public:
    /// An entry of the item table, a stack of the belongings or a worn item.
    struct ItemData
    {
        int id = 0;
        std::string name;
        std::string setsumei;
        int sid = 0;
        int num = 0;
        int hosei = 0; // strengthening bonus
        int hpup = 0;  // health that its healing restores
        int mhp = 0;
        int atk = 0;
        int def = 0;
        int spd = 0;
        int jump = 0;
        int luck = 0;

        bool operator==(const ItemData&) const = default;
    };

    /// The belongings of one category: ItemListSize rows, of which 1 to Pd::haveItemNum are in use.
    struct ArrayItemData
    {
        std::vector<ItemData> haveItemData;

        bool operator==(const ArrayItemData&) const = default;
    };

    /// The cat's status. maxHP, atk and def come from his level, their hosei twins from his equipment.
    struct MyStatus
    {
        int lv = 0;
        int exp = 0;
        int gold = 0;
        int maxHP = 0;
        int hoseiMaxHP = 0;
        int hp = 0;
        int atk = 0;
        int hoseiATK = 0;
        int def = 0;
        int hoseiDEF = 0;
        int spd = 0;
        int jump = 0;
        int luck = 0;

        int TotalMaxHP() const { return maxHP + hoseiMaxHP; }
        int TotalATK() const { return atk + hoseiATK; }
        int TotalDEF() const { return def + hoseiDEF; }

        bool operator==(const MyStatus&) const = default;
    };

    /// A row of the enemy table.
    struct EnemyData
    {
        std::string name;
        int exp = 0;
        int maxHP = 0;
        int hp = 0;
        int atk = 0;
        int def = 0;
        int spd = 0;
        int jump = 0;
        int luck = 0;
    };

    /// The six items worn on a quest.
    struct SoubiData
    {
        ItemData Atama;
        ItemData Karada;
        ItemData Maeashi;
        ItemData Ushiroashi;
        ItemData Dougu1;
        ItemData Dougu2;

        /// The item in a slot, SlotAtama to SlotDougu2.
        ItemData& operator[](int slot);
        const ItemData& operator[](int slot) const;

        bool operator==(const SoubiData&) const = default;
    };

    /// A row of a quest log, with the cat's status and equipment right after its event.
    struct BoukenData
    {
        int dnum = 0;
        std::string danjonName;
        int kaisou = 0;
        int startKaisou = 0;
        int mokuhyouKaisou = 0;
        std::string message;
        int iconNum = 0;
        int backColorNum = 0;
        int showOnSw = 0; // the story switch that the row raises
        int flg = 0;
        MyStatus KelpoData;
        SoubiData soubiData;

        bool operator==(const BoukenData&) const = default;
    };

    /// One quest's log: rows 0 to MaxLogRows in one block, so that swapping or rotating logs copies no row.
    struct ArrayBoukenData
    {
        std::vector<BoukenData> boukenData;

        bool operator==(const ArrayBoukenData&) const = default;
    };

    /// A treasure slot of a dungeon.
    struct GetTakara
    {
        int itemId = 0;
        bool fGet = false;

        bool operator==(const GetTakara&) const = default;
    };

    /// The records of one dungeon over all quests.
    struct ArrayBoukenKiroku
    {
        std::vector<GetTakara> getTakara; // slots 0 to TakaraSlotCount
        int getTakaraNum = 0;
        int killNezumiNum = 0;
        int boukenNum = 0;

        bool operator==(const ArrayBoukenKiroku&) const = default;
    };

    /// A row of the story-scene table.
    struct ScenarioData
    {
        int bgm = 0;
        int se = 0;  // after the fade-in
        int se2 = 0; // after the text
        int pic = 0;
        int gameSw = 0; // set on after the fade-out
        float fadeIn = 0;
        float fadeOut = 0;
        std::string textStr;
    };

    /// A row of Grandpa's talk table.
    struct TonuTalkData
    {
        int onGsw = 0;      // the switch that the talk answers
        int getItemNum = 0; // the item that it gives
        int gameSw = 0;     // a further switch that it sets on
        int strCnt = 0;
    };

    /// Texts by [language index][id].
    template <size_t Size>
    using TextGrid = std::array<std::array<std::string, Size>, LanguageCount>;

    /// Builds the tables and writes a new game into the player record.
    void InitialGdb();
    Pd NewGame() const;

    bool AdMobRewardReady = false;
    bool AdMobRewardGetReward = false;
    TextGrid<MaxItemId + 1> itemName;
    TextGrid<MaxItemId + 1> itemSetsumei;

    /// Set while settings or tabs are being restored: no sound starts, and handlers skip their refusals.
    bool fSilentMode = false;

    TextGrid<DanjonCount + 1> DanjonName;
    std::array<int, DanjonCount + 1> DanjonMaxKaisou{};
    std::array<int, DanjonCount + 1> DanjonMinKaisou{};
    std::array<int, DanjonCount + 1> DanjonStartKaisou{};

    ItemData keepItemData; // holds the picked item while the worn one goes back to the belongings
    ItemData blankItemData;
    std::array<ItemData, ItemTableSize> itemData;

    int NowSelectSID = SidAtama;
    int NowSelectItemNo = 0;

    /// The home screen's lock: a dialog, talk or departure is under way. A flag, not a count.
    bool isEventing = false;

    /// The log's row list: 0 not built, 1 built, 2 filled.
    int infiniteScroll_InitStatus = 0;

private:
    static void InitialTakara(Pd& pd);
    void InitialDanjonTables();
    void InitialItemTable();
    void InitialItemTexts();
};
