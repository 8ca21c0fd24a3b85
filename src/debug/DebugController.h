#pragma once

#include "engine/Component.h"

namespace engine {
class Text;
}

/// The developers' panel: changes the cat, his belongings and the story's progress, and replays scenes.
/// It is in every build, but only one made with KELPO_DEBUG_PANEL has the button that opens it.
class DebugController : public engine::Single<DebugController>
{
public:
    /// Places for a developer's own set-up: after the settings are restored, and when there is no save.
    void Add_Debug() {}
    void GotoTochu() {}

    void Start() override { SetTargetItem(1); }
    void Update() override;

    void ShowDebugPanel();
    void ShowDebugText();
    void Review();

    // Status and items (DebugController_Items.cpp)
    void LevelUp();
    void LevelDown();
    void Hosei_Up(int pos) { ChangeHosei(pos, 1); }
    void Hosei_Down(int pos) { ChangeHosei(pos, -1); }
    void Target_Item_Increment() { SetTargetItem(targetItemId + 1); }
    void Target_Item_Decrement() { SetTargetItem(targetItemId - 1); }
    void Target_Item_Get();
    void Get_Onboro_Puzzle();
    void Debug_Get_Onboro_Puzzle_One();
    void Debug_Check_Onboro_Puzzle();
    void Get_Tsuyoi_Soubi();
    void GetItem_HeadLightMake();
    void GetItem_Kouseki();
    void Get_AllSoubi();
    void test_GouseiMode();

    // The story
    void Goto_00_AfterOpening() { SkipChapter(0); }
    void Goto_01_Danjon01_Clear() { SkipChapter(1); }
    void Goto_02_Danjon02_Clear() { SkipChapter(2); }
    void Goto_03_Danjon03_Clear() { SkipChapter(3); }
    void Goto_04_Danjon04_Clear() { SkipChapter(4); }
    void Goto_05_Danjon05_Clear() { SkipChapter(5); }
    void Goto_06_Danjon06_Clear() { SkipChapter(6); }
    void Goto_07_Danjon07_Clear() { SkipChapter(7); }
    void Goto_08_Danjon08_Clear() { SkipChapter(8); }
    void Goto_09_Danjon09_Clear() { SkipChapter(9); }
    void Goto_Danjon8_Kaihou();
    void Goto_Danjon10_Kaihou();
    void ResetGameStatus();
    void ShowScenario();
    void ShowScenario_All();
    void ShowNormalEnding();
    void ShowTrueEnding();

    int targetItemId = 1;
    engine::Text* textTargetItem = nullptr;

private:
    void SetTargetItem(int itemId);
    static void ChangeHosei(int pos, int step);
    /// Chapter 0 is the opening, and chapter d the clearing of dungeon d.
    static void SkipChapter(int chapter);
};
