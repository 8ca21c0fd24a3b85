#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

/// The three staff rolls: normal, true, and true on the hard level. Each is eleven slides over the ending's music.
/// A first showing runs to the title; a replay from the settings tab can be skipped.
class EndingController : public engine::Single<EndingController>
{
public:
    static constexpr int SlideCount = 11;

    /// Fills the slides' texts in the current language (EndingController_Credits.cpp).
    void Init_EndingString();
    void Start_Normal_Ending();
    void Start_True_Ending();
    void Replay_Normal_Ending();
    void Replay_True_Ending();
    void Replay_MuzuiTrue_Ending();
    void OnClick_EndingSkipper();
    /// Ends the roll or the skip that is running, if one is, short of its ending, for a phase that takes its place.
    void StopRoll();

    std::array<std::string, SlideCount + 1> strStaffRoll;
    std::array<int, SlideCount + 1> intImageNum{};

    engine::Text* textStaffRoll = nullptr;
    engine::Text* textStaffRoll_Center = nullptr; // the first slide's
    engine::Image* imageEnding = nullptr;
    engine::Image* imageSkipper = nullptr;

    bool isEndingSkip = false; // a skip has been asked for
    bool isSkipMode = false;   // this is a replay
    bool isPlayMuzuiTrueEnding = false;

private:
    void Replay(int ending);
    void UseTrueClosingLine();
    void BeginRoll();
    void ShowSlideObjects(bool isShown);
    void FinishEnding();

    engine::Routine Cor_Normal_Ending();
    engine::Routine Cor_True_Ending();
    engine::Routine Cor_SkipEnding();
    engine::Routine Roll(bool isTrueEnding);
    engine::Routine ShowSlide(int slide, bool isTrueEnding);
    /// These two, and so the roll, come to an early end once a skip is noticed.
    engine::Routine Pause(int waits);
    engine::Routine Fade(float seconds, bool notices, std::function<void(float progress)> apply);

    bool isSkipNoticed = false;
    engine::RoutineHandle roll; // the roll or the skip, until it finishes its ending
};
