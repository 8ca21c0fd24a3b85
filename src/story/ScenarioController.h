#pragma once

#include "core/Gdb.h"
#include "core/StoryCodes.h"
#include "engine/Component.h"
#include "engine/Image.h"

#include <array>
#include <string_view>

namespace engine {
class Text;
}

/// The story player: shows the queued scenes, lowest number first, each a picture with a text that is typed out.
/// After the last it goes on to the queued ending, or saves and goes home.
class ScenarioController : public engine::Single<ScenarioController>
{
public:
    // The values of nextStatus.
    static constexpr int NextTyping = 0;
    static constexpr int NextReady = 1;
    static constexpr int NextGoOn = 2;

    void Awake() override { Init(); }

    void CheckScenario();
    /// The tap on the panel: shows the text whole, or goes on from a whole one.
    void TalkSkip();

    /// By [language][scene]; a number without a scene has the empty text.
    std::array<std::array<std::string_view, ScenarioTableSize>, LanguageCount> localizeScenario{};
    std::array<engine::Sprite, ScenarioTableSize> scenarioSprite;

    engine::Image* imageShowPicture = nullptr;
    engine::Text* textShowString = nullptr;
    engine::Node* textNext = nullptr;
    int nextStatus = NextTyping;
    int nextCnt = 0; // ticks since the mark last changed

private:
    void Init();
    void ShowScenario(int scenarioNum);
    engine::Routine FadeIn(int scenarioNum);
    engine::Routine Talk(int scenarioNum);
    engine::Routine Type(std::string text);
    engine::Routine WaitForTap();
    engine::Routine FadeOut(int scenarioNum);

    std::array<Gdb::ScenarioData, ScenarioTableSize> scenarioData;
    bool isSkipping = false;
    bool isTalking = false; // taps count
};
