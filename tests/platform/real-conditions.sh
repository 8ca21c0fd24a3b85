#!/usr/bin/env bash
# Runs the real executable where things around it go wrong: the reader of its output goes away, its data folder cannot
# be read, or not even locked, its home is on a network file system, and everyone may enter what it makes.
# usage: SAVE_KEY=... SAVE_IV=... NFS_LOCKS_LIBRARY=... real-conditions.sh EXECUTABLE
source "$(dirname "$0")/desktop.sh"

folder="$XDG_DATA_HOME/KelpoQuest"
write_save '{"NowPhase":"MainPhase"}'

# Root could read and write a folder whatever its mode; the game runs without that power, as any player does.
player=()
[ "$(id -u)" != 0 ] || player=(setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search)
# What the game is started through besides, such as the locks of another file system.
through=()

is_up_or_gone() { find_window || ! kill -0 "$pid" 2>/dev/null; }
# The first frame is drawn once start-up is over; the title and the home screen are bright.
is_drawn() { find_window && [ "$(import -window "$window" -format '%[fx:mean > 0.2]' info:)" = 1 ]; }

# start_home [OUTPUT]: the game on its home screen, with an old save to tell its closing save by. Its output goes to
# OUTPUT, or its log to game.log.
start_home() {
    touch -d 2000-01-01 "$save"
    if [ $# = 1 ]; then
        "${player[@]}" "${through[@]}" "$game" >"$1" 2>&1 &
    else
        "${player[@]}" "${through[@]}" "$game" >/dev/null 2>"$work/game.log" &
    fi
    pid=$!
}

# close EXPECTED_STATUS WHAT
close() {
    local status=0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || status=$?; fail "$2: the game ended by itself with status $status"; }
    kill -TERM "$pid"
    wait "$pid" || status=$?
    [ "$status" = "$1" ] || fail "$2: the game closed with status $status"
}

shows_window() { xdotool search --all --onlyvisible --pid "$1" --name '^Kelpo Quest$' >/dev/null; }
shows_window_or_is_gone() { shows_window "$1" || ! kill -0 "$1" 2>/dev/null; }

# second_copy_refuses WHAT: a copy started beside the running one says in a window of its own that the game is already
# open, and closes as a failure.
second_copy_refuses() {
    local second status=0
    kill -0 "$pid" 2>/dev/null || fail "$1: the game ended before a second copy was started"
    "${player[@]}" "${through[@]}" "$game" >/dev/null 2>"$work/second.log" &
    second=$!
    eventually "$1: the second copy neither showed a window nor ended" shows_window_or_is_gone "$second"
    shows_window "$second" || { wait "$second" || status=$?; fail "$1: a second copy ended with $status and no window"; }
    eventually "$1: no line about the copy that is already running" grep -q "already running" "$work/second.log"
    kill -TERM "$second"
    wait "$second" || status=$?
    [ "$status" = 1 ] || fail "$1: the second copy closed with status $status"
}

# The reader of the output takes the first line and goes; the lines of the start-up come after it.
mkfifo "$work/output"
start_home "$work/output"
head -c 1 "$work/output" >/dev/null
eventually "the window was not drawn" is_drawn
close 0 "a broken output pipe"
is_saved || fail "a broken output pipe lost the closing save"

# Without the right to read its folder, the game still keeps a second copy out.
chmod 0333 "$folder"
start_home
eventually "the window did not open" is_up_or_gone
second_copy_refuses "a folder that cannot be read"
close 0 "a folder that cannot be read"
is_saved || fail "a folder that cannot be read lost the closing save"

# Where no lock can be had at all, the game says so and neither plays nor saves.
rm -f "$folder/lock"
chmod 0111 "$folder"
start_home
eventually "the window did not open" is_up_or_gone
eventually "no line about the folder that could not be locked" grep -q "cannot lock $folder" "$work/game.log"
close 1 "a folder that cannot be locked"
! is_saved || fail "a game that could not lock its folder saved"
chmod 0700 "$folder"

# On a network file system an exclusive lock needs a file that is open for writing, and a folder never is.
through=(env LD_PRELOAD="$NFS_LOCKS_LIBRARY")
start_home
eventually "the window did not open on a network file system" is_up_or_gone
second_copy_refuses "a network file system"
close 0 "a network file system"
is_saved || fail "a game on a network file system lost the closing save"

# Where the file system offers no locks at all, nothing can keep a second copy out, and the game plays all the same.
through=(env LD_PRELOAD="$NFS_LOCKS_LIBRARY" NFS_LOCKS=none)
start_home
eventually "the window did not open without locks" is_up_or_gone
close 0 "a file system without locks"
is_saved || fail "a game without locks lost the closing save"
grep -q "offers no locks" "$work/game.log" || fail "no line about the file system that offers no locks"
through=()

# Under a umask that opens everything to everyone, the folders that the game makes are still its player's alone, and
# those that it finds are left as they are. It makes the data folder at its start, the save's folder at a save, and the
# cache when a quest's end is to be announced from there.
umask 000
mkdir "$work/open"
export XDG_DATA_HOME="$work/open/data" XDG_CACHE_HOME="$work/open/cache"
folder="$XDG_DATA_HOME/KelpoQuest"
save="$folder/SaveData/Pd.dat"
mode_is() { [ "$(stat -c %a "$2")" = "$1" ] || fail "$2 was left at mode $(stat -c %a "$2"), not $1"; }
"${player[@]}" "$game" 2>"$work/game.log" &
pid=$!
eventually "the window did not open in a new home" is_up_or_gone
close 0 "a new home"
mode_is 700 "$XDG_DATA_HOME"
mode_is 700 "$folder"
mode_is 777 "$work/open"
write_save "$(printf '{"NowPhase":"MainPhase","fBoukenchu":true,"BoukenDanjonNumber":1,"BoukenMokuhyouKaisou":1,"tmpKelpoStatus":{"lv":1},"strEndTime":"%s"}' \
    "$(date -d '+300 seconds' '+%Y/%m/%d %H:%M:%S')")"
# With no message bus to reach, the notifier that the closing starts ends by itself.
"${player[@]}" env -u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$game" 2>"$work/game.log" &
pid=$!
eventually "the home screen was not drawn" is_drawn
# The player moves the folder away while the game has it loaded.
mv "$folder/SaveData" "$work/open/moved"
close 0 "a save whose folder went away"
[ -f "$save" ] || fail "the game did not make the save's folder again"
mode_is 700 "$folder/SaveData"
mode_is 700 "$XDG_CACHE_HOME"
mode_is 700 "$XDG_CACHE_HOME/KelpoQuest"

echo "The game holds where things around it go wrong."
