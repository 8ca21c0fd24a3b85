#pragma once

#include "core/Gdb.h"
#include "core/ItemCodes.h"
#include "engine/Component.h"

#include <array>
#include <string>

namespace engine {
class Node;
class Text;
} // namespace engine

/// Strengthening synthesis: merges a second piece of gear and an ore into a first piece, whose bonus grows.
/// A picked item is out of the player record until it is given back or used up, so the menu keeps the lock.
class GouseiController : public engine::Single<GouseiController>
{
public:
    // The values of nowSelectGouseiItem.
    static constexpr int PickNothing = 0;
    static constexpr int PickSoubi1 = 1;
    static constexpr int PickSoubi2 = 2;
    static constexpr int PickKouseki = 3;

    // The menu and the synthesis (GouseiController.cpp)

    void OnClickGouseiMenu();
    void OnClickGouseiYameru(bool se);
    void OnClickGouseiJikkou(bool isAll);
    void OnClickGouseiWarningYes();
    void OnClickGouseiWarningNo(bool se);
    /// What the last synthesis made out of what, as Grandpa's talk tells it.
    std::string ResultMessage() const;

    // Picking and giving back (GouseiController_Picker.cpp)

    void OnClickSoubi1Text();
    void OnClickSoubi2Text();
    void OnClickKousekiText();
    void OnClickItemSelect_Select();
    void OnClickItemSelect_Close(bool se);
    void Release_Soubi1();
    void Release_Soubi2();
    void Release_Kouseki();
    void Release_All();
    /// Narrows the list to what can be equipment 2.
    void HideSoubi1Contents();
    void HideOtherThanKouseki();
    bool HoldsItems() const { return soubi1ItemPosNum != 0 || soubi2ItemPosNum != 0 || kousekiItemPosNum != 0; }

    engine::Node* panelTalk = nullptr;
    std::array<engine::Node*, SidKichouhin + 1> goItemMenu{};
    engine::Node* panelGouseiMainMenu = nullptr;
    engine::Text* textSoubi1 = nullptr;
    engine::Text* textSoubi2 = nullptr;
    engine::Text* textKouseki = nullptr;
    engine::Node* panelGouseiItemSelect = nullptr;
    engine::Node* panelGouseiWarning = nullptr;
    engine::Text* textGouseiWarningItem = nullptr;
    engine::Node* button_Soubi1_Kaijo = nullptr;
    engine::Node* button_Soubi2_Kaijo = nullptr;
    engine::Node* button_Kouseki_Kaijo = nullptr;

    std::string strBefore1Name;
    std::string strBefore2Name;
    std::string strBefore3Name;
    std::string strAfterName;

    bool isGouseiMode = false;
    int nowSelectGouseiItem = PickNothing;
    int gouseiSid = SidNone; // the category of equipment 1

    // Where each pick came from: 0 while there is none, else its list row or equippedRow.
    int soubi1ItemPosNum = 0;
    int soubi2ItemPosNum = 0;
    int kousekiItemPosNum = 0;
    Gdb::ItemData tmpSoubi1;
    Gdb::ItemData tmpSoubi2;
    Gdb::ItemData tmpKouseki;

    int gouseiKaisuu = 1; // syntheses that the confirmation offers

private:
    void ShowPicks();
    void Delete_All();
    static bool IsOre(int itemId);
    bool CanBeSoubi2(const Gdb::ItemData& item) const;
    std::string Refusal() const;
    int CountPossibleSyntheses() const;
    Gdb::ItemData Strengthened() const;
    bool ExchangeGearForResult() const;
    bool ResultFits() const;
    void Action_Gousei();

    void OpenPicker(int pick, int firstSid, int lastSid);
    void ShowPicker(bool isShown, int firstSid, int lastSid);
    bool Keep_Soubi1();
    bool Keep_Soubi2();
    bool Keep_Kouseki();
};
