#pragma once

#include "engine/Component.h"

#include <functional>
#include <string>

namespace platform {

class Advertising;
class Notifications;
class Review;
class Sharing;
class SystemSheet;

/// What the device tells the game about itself.
struct Device
{
    /// For what must last between runs, and for what need not. Neither has to exist yet.
    std::string dataDirectory;
    std::string cacheDirectory;
    /// The two-letter code of the device's language.
    std::string language;
};

/// What a phone would provide, reached by the game as `platform::Platform::Ins()`.
/// Whoever starts the game adds it to the scene first and fills it in.
class Platform : public engine::Single<Platform>
{
public:
    Device device;
    SystemSheet* sheet = nullptr;
    Advertising* advertising = nullptr;
    Review* review = nullptr;
    Notifications* notifications = nullptr;
    Sharing* sharing = nullptr;

    /// The game tells here which language it is in, for what the platform shows inside its window:
    /// 0 Japanese, 1 English, 2 Vietnamese, 3 Chinese.
    std::function<int()> playerLanguage;
};

} // namespace platform
