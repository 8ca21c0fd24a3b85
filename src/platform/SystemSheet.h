#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// What a phone's system would show over the game: a message and a few answers, in the player's language.
struct Sheet
{
    struct Action
    {
        std::string label;
        /// Runs once the sheet has closed; may be empty.
        std::function<void()> onChosen = {};
    };

    std::string title;
    std::string message;
    /// At least one; the first is the main one. Their objects are named "SheetAction1", "SheetAction2" and so on.
    std::vector<Action> actions;
    /// Optional: the absolute path of a PNG of the canvas.
    std::string picture = {};
};

/// Shows modal sheets over everything else, one after the other.
class SystemSheet
{
public:
    virtual ~SystemSheet() = default;
    virtual void Show(Sheet sheet) = 0;
};

} // namespace platform
