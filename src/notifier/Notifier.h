#pragma once

/// What the game and its notifier agree on. The game starts it as
///     kelpo-quest-notifier UNIX_TIME APPLICATION TITLE TEXT ICON_FILE
/// with a listening socket as its standard input. A connection to that socket from a process of the same user withdraws
/// the notification and ends it.
namespace notifier {

inline constexpr const char* Program = "kelpo-quest-notifier";

// Exit statuses
inline constexpr int BadArguments = 2;
inline constexpr int NoService = 3;

} // namespace notifier
