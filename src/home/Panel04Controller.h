#pragma once

#include "core/GameCodes.h"
#include "engine/Component.h"

#include <array>

namespace engine {
class Node;
class Text;
} // namespace engine

/// The settings tab: text speed, volumes, game level and the endings seen so far.
/// A choice takes effect at once; start-up restores the saved ones through the same handlers, silently.
class Panel04Controller : public engine::Single<Panel04Controller>
{
public:
    void OnClick_textTalkSpeed1() { ChooseTalkSpeed(TalkWaitSlow, textTalkSpped1); }
    void OnClick_textTalkSpeed2() { ChooseTalkSpeed(TalkWaitNormal, textTalkSpped2); }
    void OnClick_textTalkSpeed3() { ChooseTalkSpeed(TalkWaitFast, textTalkSpped3); }

    /// value is the step; 0 only shows the volume.
    void OnClick_ChangeBgmVolume(float value);
    void OnClick_ChangeSeVolume(float value);

    void OnClick_textGameLevel1();
    void OnClick_textGameLevel2();
    void OnClick_textGameLevel3();
    /// These set a level without asking or refusing.
    void Go_GameLevel1() { SetGameLevel(LevelYasashii); }
    void Go_GameLevel2() { SetGameLevel(LevelFutsuu); }
    void Go_GameLevel3();

    /// Shows the volumes and the endings that can be watched again, as the tab opens.
    void Refresh();

    engine::Text* textTalkSpped1 = nullptr;
    engine::Text* textTalkSpped2 = nullptr;
    engine::Text* textTalkSpped3 = nullptr;
    engine::Text* textBgmVolume = nullptr;
    engine::Text* textSeVolume = nullptr;
    engine::Text* textGameLevel1 = nullptr;
    engine::Text* textGameLevel2 = nullptr;
    engine::Text* textGameLevel3 = nullptr;
    engine::Node* textGameLevelSetsumei1 = nullptr;
    engine::Node* textGameLevelSetsumei2 = nullptr;
    engine::Node* textGameLevelSetsumei3 = nullptr;
    float selectTextFontSize = 65;
    float noSelectTextFontSize = 55;

    engine::Node* goTextSubMenu5 = nullptr; // the heading of the replays
    engine::Node* goReplayNormalEnding = nullptr;
    engine::Node* goReplayTrueEnding = nullptr;
    engine::Node* goReplayMuzuiTrueEnding1 = nullptr;
    engine::Node* goReplayMuzuiTrueEnding2 = nullptr; // its crown

private:
    void ChooseTalkSpeed(float talkWait, const engine::Text* option);
    void SetGameLevel(int level);
    void MarkChosen(const std::array<engine::Text*, 3>& options, const engine::Text* chosen) const;
    void ShowVolumes();
};
