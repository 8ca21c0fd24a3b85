#!/usr/bin/env bash
# Plays the real executable in a real window: bad conditions, a click, a resize, minimizing, and five ways to close.
# usage: real-window.sh EXECUTABLE
source "$(dirname "$0")/desktop.sh"

is_minimised() { ! find_window; }
picture() { import -window "$window" -format '%#' info:; }
differs_from() {
    local now
    now="$(picture)" && [ "$now" != "$1" ]
}
is_bright() { [ "$(import -window "$window" -format '%[fx:mean > 0.2]' info:)" = 1 ]; }

# Between frames the game sleeps, once or twice, so the count of its sleeps is a clock of the game's own, which a busy
# machine slows down along with the game.
sleeps() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status" 2>/dev/null; }

# is_still: the picture has stayed the same, and bright, while the game slept twenty times, through ten frames or more.
# "still" holds the picture that it waits on, and the count of sleeps when that picture was seen first.
is_still() {
    local before now after
    before="$(sleeps)" && now="$pid $(picture)" && after="$(sleeps)" || return 1
    if [ "$now" != "${still[0]:-}" ]; then
        still=("$now" "$after")
        return 1
    fi
    [ $((before - still[1])) -ge 20 ] && is_bright
}
has_keys() { [ "$(xdotool getactivewindow)" = "$window" ]; }

start() {
    # A background job would inherit an ignored SIGINT and SIGQUIT.
    env --default-signal=INT,QUIT "$game" 2>"$work/game.log" &
    pid=$!
    eventually "the window did not open" find_window
    eventually "the title did not appear" is_still
}

has_ended() { ! kill -0 "$pid" 2>/dev/null; }
has_window() { xdotool search --all --onlyvisible --pid "$1" --name '^Kelpo Quest$' >/dev/null; }

ends_cleanly() {
    eventually "$1 did not end the game" has_ended
    wait "$pid" || fail "$1 ended the game with status $?"
    ! grep -q '^error' "$work/game.log" || fail "the game logged an error"
}

refuses "no display" env -u DISPLAY "$game"

openbox --startup "touch $work/managed" >"$work/openbox.txt" 2>&1 &
eventually "the window manager did not start" test -e "$work/managed"
# The first key sent to the display gives it the keyboard map of sent keys, and the window manager lets go of its keys
# while it reads the new map: an alt+F4 at that moment would reach the game instead. A harmless key goes first, and
# the window manager has read the map by the time it has put up the first window.
xdotool key shift

start
grep -q "No audio device" "$work/game.log" || fail "the game did not say that it runs silent"
# A second copy says in a window of its own that the game is already open, and closes as a failure.
"$game" 2>"$work/second.log" &
second=$!
eventually "a second copy showed no window" has_window "$second"
eventually "a second copy did not say why" grep -q "already running" "$work/second.log"
kill -TERM "$second"
! wait "$second" || fail "a second copy ended as a success"

# In a wide window the canvas is 360 across and begins at 220; the first language button is at 180, 1770 on it.
before="$(picture)"
xdotool windowsize --sync "$window" 800 640
eventually "the resized window was not drawn" differs_from "$before"
eventually "the resized window did not settle" is_still
before="$(picture)"
xdotool mousemove --window "$window" 280 590 click 1
eventually "a click on a language changed nothing" differs_from "$before"

xdotool windowminimize "$window"
eventually "the window was not minimized" is_minimised
kill -TERM "$pid"
ends_cleanly "SIGTERM while minimized"

start
kill -INT "$pid"
ends_cleanly "SIGINT"

# a closed terminal, and the quit key in one
for signal in HUP QUIT; do
    start
    kill -"$signal" "$pid"
    ends_cleanly "SIG$signal"
done

start
xdotool windowactivate "$window"
eventually "the window did not take the keys" has_keys
# Sent to no window in particular, the keys go through the window manager, as a player's do.
xdotool key alt+F4
ends_cleanly "closing the window"
echo "The real window works."
