#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
}

/// Starts the game: builds the tables, loads the save, restores language and settings and enters the stored phase.
/// It also answers the title's language buttons, and saves when the player leaves.
class StartScript : public engine::Single<StartScript>
{
public:
    void Start() override;
    void Arrange() override;
    void OnApplicationQuit() override;

    void OnClick_Japanese();
    void OnClick_English();
    void OnClick_Vietnamese();
    void OnClick_Chinese();

    // The marks beside the title's language buttons
    engine::Node* CursorJapanese = nullptr;
    engine::Node* CursorEnglish = nullptr;
    engine::Node* CursorVietnamese = nullptr;
    engine::Node* CursorChinese = nullptr;

private:
    void ChooseLanguage(int language);
    void OnChangeBackgroundStatus(bool isBackground);
};
