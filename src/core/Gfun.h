#pragma once

#include "core/Gdb.h"
#include "core/Pd.h"
#include "core/Text4.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <optional>
#include <string>
#include <string_view>

class DataBank;

/// Owns the player record, and carries the operations on it that every part of the game shares:
/// texts and names, belongings, status, phases, warnings, saving and loading.
class Gfun : public engine::Single<Gfun>
{
public:
    Gfun();

    /// The running game. Loading replaces its contents, so keep no reference into its lists across start-up.
    Pd pd;

    // Saving and loading (Gfun_Save.cpp)

    /// Writes the whole record. A failure keeps the old file and is told to the player; play goes on.
    void SaveGameData();
    /// Waits 0.01 s, so that the running handler can finish, and saves.
    engine::Routine SaveGameDataSoon();
    /// Goes on with the saved game, or with the new one when there is none or it had to be set aside.
    /// False when a bad save could not be set aside: the game must not start, and nothing will be saved.
    bool LoadGameData();
    /// On the home screen with the lock free, where nothing is half done.
    bool IsIdleAtHome() const;
    /// Once a frame: remembers the record if it is whole, for a window that closes in the middle of something.
    void KeepCheckpoint();
    /// Saves what was last remembered, unless the game has been saved since.
    void SaveCheckpoint();

    // Texts in the current language (Gfun_Names.cpp)

    std::string localizeString(const Text4& line) const;
    /// localizeString(RatBites, {{"enemy", name}, {"damage", 12}})
    std::string localizeString(const Text4& line, Placeholders values) const;
    const std::string& GetDanjonName(int danjonNumber) const;
    std::string GetKaisouName(int dnum, int kaisou) const;
    std::string GetStarString(int starNumber) const;
    std::string localizeEnemyName(int enemyId) const;
    const std::string& localizeItemName(int itemId) const;
    const std::string& localizeItemSetsumei(int itemId) const;

    // Items written out for the player (Gfun_ItemTexts.cpp)

    /// "★Skin Cap[+12] x2"; noNum leaves the count out.
    std::string GetSoubiNameAddHosei(const Gdb::ItemData& targetItem, bool noNum) const;
    std::string GetItemNameAddNum(const Gdb::ItemData& targetItem) const;
    /// "HP+50 ATK+5 ", or nothing for an item without effects.
    std::string Get_ItemPowerUpString(const Gdb::ItemData& itemData) const;
    std::string Get_ItemPowerUpStringForItemId(int itemId) const;
    /// The description, an empty line and the effects.
    std::string Get_ItemSetsumei(const Gdb::ItemData& itemData) const;
    std::string Get_ItemSetsumeiForItemId(int itemId) const;

    // Belongings (Gfun_Inventory.cpp). With NoHosei, strengthened items are passed over.

    /// Adds one item, its bonus raised by hosei if it is gear. False when its stack or its list is full.
    bool GetItem(Gdb::ItemData getItemData, int hosei);
    bool GetItemAtItemId(int itemId, int hosei);
    /// Takes from the first stack of the item. False when it held fewer than num; it is emptied all the same.
    bool LostItemAtItemId(int itemId, int num, bool NoHosei);
    void LostItemAtRenban(int sid, int renban, int num);
    void SortItem(int sid);
    void Compression_ItemRenban(int sid);
    /// How many are held, worn ones included.
    int Check_HaveItemNum(int id, bool NoHosei) const;
    /// How many the current quest has found.
    int Check_NoeBouken_GetItemNum(int itemId) const;

    // Status and totals (Gfun_Status.cpp)

    /// Sets the part of the status that comes from the level.
    void Calc_KelpoStatus(Gdb::MyStatus& myStatus) const;
    /// Adds the equipment worn at home and refills health. Runs after Calc_KelpoStatus.
    void Calc_HoseiStatus(Gdb::MyStatus& myStatus) const;
    void LevelDown(Gdb::MyStatus& myStatus) const;
    void Level1(Gdb::MyStatus& myStatus) const;
    std::string GetNextLvExp(const Gdb::MyStatus& myStatus) const;
    int Calc_TotalBoukenNum() const;
    int Calc_TotalKillNezumiNum() const;
    int Calc_TotalGetTakaraNum() const;

    // Phases (Gfun_Phases.cpp)

    void GotoStartPhase();
    void GotoMainPhase();
    void GotoScenarioPhase();
    void GotoEndingPhase();
    void GotoTonutoPhase();
    engine::Routine FadeSceneChanger(std::string openScene, float fadeOutTime, float fadeInTime);
    void OnClickStartButton();

    // Warnings (Gfun_Warnings.cpp)

    void ShowWarning(const std::string& message);
    void HideWarning();
    void ShowHardModeWarning(bool se);
    void HideHardModeWarning(bool se);
    void ShowWarningBoukenStart();
    void HideWarningBoukenStart();

private:
    void Save(Pd& record);
    void GotoPhase(std::string_view phase, float fadeOutTime, float fadeInTime);
    void OpenPhase(std::string_view phase);
    void InitialStartPhase();
    void InitialMainPhase();
    void InitialScenarioPhase();
    void InitialEndingPhase();
    void InitialTonutoPhase();

    DataBank& bank;
    bool maySave = true;
    bool hasLastSaveFailed = false;
    std::optional<Pd> checkpoint;
    bool isCheckpointUnsaved = false;
};
