/*
 * Puts the observer on a node of its own and passes changes on to its handlers.
 */
#include "core/ApplicationBackgroundObserver.h"

#include "engine/Node.h"

void ApplicationBackgroundObserver::Initialize(engine::Node& root)
{
    root.AddChild("ApplicationBackgroundObserver").Add<ApplicationBackgroundObserver>();
}

void ApplicationBackgroundObserver::ChangeBackgroundStatus(bool isBackground)
{
    if (isBackground == _isBackground)
        return;
    // Set first, so that a handler raising the same status again returns above.
    _isBackground = isBackground;
    for (const auto& handler : ChangedBackgroundStatus)
        handler(isBackground);
}
