#pragma once

#include "engine/Clock.h"

#include <optional>
#include <string>
#include <string_view>

/// The text by which a date travels in the save file: "yyyy/MM/dd HH:mm:ss" in every locale.
std::string ToDateMirror(engine::DateTime time);

/// Reads that form, or else the current locale's, which older saves hold.
std::optional<engine::DateTime> ParseDateMirror(std::string_view text);
