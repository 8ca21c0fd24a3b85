#pragma once

#include <functional>
#include <string>

namespace platform {

/// The rest of the desktop: other programs and the clipboard.
class Outside
{
public:
    virtual ~Outside() = default;
    /// Opens a file or a web address with the user's program for it, and says later whether that worked.
    virtual void Open(const std::string& target, std::function<void(bool isOpen)> onResult) = 0;
    virtual bool CopyText(const std::string& text) = 0;
};

} // namespace platform
