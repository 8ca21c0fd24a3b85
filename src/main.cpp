/*
 * Starts the desktop game and turns its outcome into the exit code. The data directory's lock is
 * tried before the window opens, and its outcome decides whether the full scene or only a refusal
 * is put under the engine's root. Either way the window then runs the engine until it returns.
 */
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/Outputs.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Environment.h"
#include "platform/desktop/Window.h"
#include "scene/Scene.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

int Play()
{
    const platform::Device device = platform::DesktopDevice();
    const std::string assets = platform::FindAssetDirectory();
    const platform::DataDirectoryLock lock(device.dataDirectory);
    platform::Window window(assets);

    // Clock, random source and audio are declared before the engine that is given them, so
    // destruction in reverse order takes the engine down first.
    engine::SystemClock clock;
    const auto random = engine::MakeSeededRandom(std::random_device()());
    const auto audio = engine::OpenAudioDevice(assets);
    engine::Engine engine({clock, *random, *audio, assets});
    // A refusal still needs the window and the engine to be seen. It fills one node over the
    // root's area, and whatever Run returns, the exit code is a failure.
    const auto refuse = [&](void (*install)(engine::Node&, const platform::Device&)) {
        install(engine.Root().AddChild("Platform", engine.Root().Area()), device);
        window.Run(engine);
        return EXIT_FAILURE;
    };
    const char* folder = device.dataDirectory.c_str();
    // Held and NotOffered go on to build the game; Taken and Unavailable return before
    // scene::Build is reached.
    switch (lock.GetOutcome()) {
    case platform::DataDirectoryLock::Outcome::Held:
        break;
    case platform::DataDirectoryLock::Outcome::NotOffered:
        std::fprintf(stderr, "The file system of %s offers no locks: nothing keeps a second copy of the game out.\n",
                     folder);
        break;
    case platform::DataDirectoryLock::Outcome::Taken:
        std::fprintf(stderr, "Kelpo Quest is already running on %s, and does not start a second time.\n", folder);
        return refuse(platform::InstallSecondCopyRefusal);
    case platform::DataDirectoryLock::Outcome::Unavailable:
        std::fprintf(stderr, "Kelpo Quest cannot lock %s, and does not start.\n", folder);
        return refuse(platform::InstallUnguardedRefusal);
    }
    scene::Build(engine.Root(), [&](engine::Node& layer) { platform::InstallDesktop(layer, device); });
    return window.Run(engine);
}

} // namespace

int main()
{
    // A reader of the log that has gone away must not end the game before its closing save: the lines are lost instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Only dates follow the locale: numbers in the save file must not.
    std::setlocale(LC_TIME, "");
    try {
        return Play();
    } catch (const std::exception& failure) {
        // Play's locals, the window and the lock among them, are already destroyed when this is
        // printed.
        std::fprintf(stderr, "Kelpo Quest cannot start: %s.\n", failure.what());
        return 1;
    }
}
