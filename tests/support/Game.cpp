/*
 * Starts, ends and restarts the whole scene on the engine that Stage holds. Closing leaves an
 * empty engine behind, so a new run needs Start, while the data directory belongs to the Game and
 * carries over.
 */
#include "support/Game.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "engine/Image.h"
#include "platform/desktop/Desktop.h"
#include "scene/Scene.h"

Game::Game(const GameOptions& options)
    : Stage(options.seed, options.output), device{directory.path / "data", directory.path / "cache",
                                                  options.deviceLanguage}
{
    if (options.startsAtOnce)
        Start();
}

void Game::Start()
{
    scene::Build(Root(), [&](engine::Node& layer) { platform::InstallDesktop(layer, device, services, services); });
    Step();
    Engine().SetFocus(true);
}

void Game::Close()
{
    Engine().Close();
    Kill();
}

void Game::Restart()
{
    Close();
    Start();
    WaitForFade();
}

void Game::WaitForFade()
{
    RunUntil([] {
        // Either a disabled image or a hidden owner counts as no fade.
        const engine::Image& black = *Gobj::Ins().panelBlack;
        return !black.enabled || !black.Owner().IsShown();
    });
}

void Game::EnterHome()
{
    WaitForFade();
    Gfun::Ins().GotoMainPhase();
    WaitForFade();
}
