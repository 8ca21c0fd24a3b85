#pragma once

#include "platform/Platform.h"
#include "support/RecordingServices.h"
#include "support/Stage.h"

struct GameOptions
{
    std::string deviceLanguage = "en";
    std::uint32_t seed = 1;
    /// Without it the test prepares the data directory and calls `Start`.
    bool startsAtOnce = true;
    engine::AudioOutput* output = nullptr;
};

/// The real game on a stage: the whole scene, with a temporary data directory.
class Game : public Stage
{
public:
    explicit Game(const GameOptions& options = {});

    platform::Device device;
    RecordingServices services;

    /// Builds the scene and runs its first frame, as a start of the program does.
    void Start();
    /// Ends the run as closing the window does.
    void Close();
    /// Ends the run with no warning, as a power cut does.
    void Kill() { ReplaceEngine(); }
    /// Closes, starts again and waits for the first phase.
    void Restart();

    /// Runs until no fade covers the screen.
    void WaitForFade();
    /// Goes straight to the home screen, without the opening.
    void EnterHome();

    std::filesystem::path SaveFile() const { return device.dataDirectory + "/SaveData/Pd.dat"; }
};
