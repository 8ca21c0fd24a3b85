#pragma once

#include "platform/Platform.h"

#include <array>

namespace platform {

/// Something that the desktop forms say, in Japanese, English, Vietnamese and Chinese.
using Phrase = std::array<const char*, 4>;

inline std::string Say(const Phrase& phrase)
{
    return phrase.at(Platform::Ins().playerLanguage());
}

inline constexpr Phrase CloseLabel = {"閉じる", "Close", "Đóng", "关闭"};

} // namespace platform
