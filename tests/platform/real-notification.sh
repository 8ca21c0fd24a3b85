#!/usr/bin/env bash
# Shows that a real notification daemon hears of the quest's end after the game has exited, and only once.
# usage: SAVE_KEY=... SAVE_IV=... real-notification.sh EXECUTABLE
source "$(dirname "$0")/desktop.sh"

save_quest_ending_in() {
    write_save "$(printf '{"NowPhase":"MainPhase","fBoukenchu":true,"BoukenDanjonNumber":1,"BoukenMokuhyouKaisou":1,"tmpKelpoStatus":{"lv":1},"strEndTime":"%s"}' \
        "$(date -d "+$1 seconds" '+%Y/%m/%d %H:%M:%S')")"
}

notifiers() { grep -lsa "$XDG_DATA_HOME" $(pgrep -f kelpo-quest-notifier | sed 's|.*|/proc/&/environ|') /dev/null | wc -l; }
has_notifiers() { [ "$(notifiers)" = "$1" ]; }
displays() { [ "$(dunstctl count displayed)" = "$1" ]; }
history() { dunstctl history | tr -d ' \t\n'; }

start() {
    "$game" 2>"$work/game.log" &
    pid=$!
    eventually "the window did not open" find_window
}

# The home screen fades in from black.
is_bright() { [ "$(import -window "$window" -format '%[fx:mean > 0.2]' info: 2>/dev/null)" = 1 ]; }

# play_and_close [SIGNAL]: the closing sequence saves the game and schedules the notification.
play_and_close() {
    touch -d 2000-01-01 "$save"
    start
    eventually "the home screen did not appear" is_bright
    kill -"${1:-TERM}" "$pid"
    wait "$pid" || fail "SIG${1:-TERM} did not close the game cleanly"
    is_saved || fail "SIG${1:-TERM} closed the game without its closing save"
}

save_quest_ending_in 300 # within the quest to the cave
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent start
eventually "the missing service was not logged" grep -q "no notification service" "$work/game.log"
kill -TERM "$pid"
wait "$pid"

dunst 2>"$work/dunst.txt" &
eventually "the daemon did not start" displays 0

play_and_close
play_and_close HUP # a closed terminal
eventually "there is not exactly one notifier" has_notifiers 1

save_quest_ending_in 12
play_and_close
displays 0 || fail "the notification came early"
eventually "no notification came after the game had exited" displays 1

start
eventually "the next start did not withdraw the notification" displays 0
eventually "a notifier was left behind" has_notifiers 0
[ "$(history | grep -o '"data":"Kelpoisbackfromquest!"' | wc -l)" = 1 ] || fail "the wrong text, or not once: $(history)"
history | grep -q 'ic_stat_notify_large.svg' || fail "the notification had no icon"
echo "The real notification works."
