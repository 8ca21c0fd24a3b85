#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

/// The scene's shared objects: phase panels, home tabs, quest overlays, warnings and the black fade.
/// The scene sets each reference when it builds the object; the game only uses them.
class Gobj : public engine::Single<Gobj>
{
public:
    // The title
    engine::Node* panelStartPhase = nullptr;
    engine::Text* textStartButton = nullptr;

    // The home screen and its layout
    engine::Node* panelMainPhase = nullptr;
    engine::Node* panelTop = nullptr;
    engine::Node* panelContents = nullptr;
    engine::Node* panelMenu = nullptr;
    engine::Node* panelAdMob = nullptr;

    // The four tabs, with the overlays of a running and of a finished quest (P03: their twins on the log tab)
    engine::Node* Panel01 = nullptr;
    engine::Node* Panel02 = nullptr;
    engine::Node* Panel03 = nullptr;
    engine::Node* Panel04 = nullptr;
    engine::Node* panelBoukenchu = nullptr;
    engine::Node* panelBoukenEnd = nullptr;
    engine::Node* panelBoukenchuP03 = nullptr;
    engine::Node* panelBoukenEndP03 = nullptr;
    /// The cards of the quest tab, which its overlay covers wholly.
    std::vector<engine::Node*> underPanelBoukenchu;
    engine::Image* imageKelpoBoukenEndP02 = nullptr;
    engine::Image* imageKelpoBoukenEndP03 = nullptr;
    engine::Image* imageChamiBoukenEndP02 = nullptr;
    engine::Image* imageChamiBoukenEndP03 = nullptr;

    // Hidden holders of the pictures that the return panels copy
    engine::Image* imageKelpoDown = nullptr;
    engine::Image* imageKelpoGenki = nullptr;
    engine::Image* imageChamiDown = nullptr;
    engine::Image* imageChamiGenki = nullptr;

    // Warnings and questions
    engine::Node* panelWarning = nullptr;
    engine::Text* textWarning = nullptr;
    engine::Node* panelWarningHardMode = nullptr;
    engine::Node* panelWarningBoukenStart = nullptr;
    engine::Text* textWarningBoukenStart = nullptr;
    engine::Image* imageWarningBoukenStart = nullptr;
    engine::Node* panelWarningShowReward = nullptr;
    engine::Node* panelWarningGotoTitle = nullptr;

    // The tab bar's icons
    engine::Image* imagePanel01 = nullptr;
    engine::Image* imagePanel02 = nullptr;
    engine::Image* imagePanel03 = nullptr;
    engine::Image* imagePanel04 = nullptr;

    // The other phases and the fade between them
    engine::Node* panelScenarioPhase = nullptr;
    engine::Image* panelBlack = nullptr;
    engine::Node* panelEndingPhase = nullptr;
    engine::Node* panelTonutoPhase = nullptr;

    // The debug panel
    engine::Text* textDebug = nullptr;
    engine::Node* objTextDebug = nullptr;
    engine::Node* panelDebug = nullptr;
};
