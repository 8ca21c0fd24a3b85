#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8; lengths and steps count code points.
namespace engine::Utf8 {

std::size_t Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, std::size_t count);

} // namespace engine::Utf8
