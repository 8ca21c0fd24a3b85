#pragma once

#include <functional>
#include <string>

namespace platform {

struct ShareRequest
{
    std::string file; ///< A PNG of the canvas.
    std::string subject;
    std::string text;
    std::string link;
    /// Gets "Shared", "NotShared" or "Unknown", and the application that was chosen, if that is known.
    std::function<void(const std::string& result, const std::string& application)> onResult;
};

/// The share sheet.
class Sharing
{
public:
    virtual ~Sharing() = default;
    virtual void Share(ShareRequest request) = 0;
};

} // namespace platform
