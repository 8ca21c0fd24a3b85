# Sourced by the scripts beside it: runs them on a desktop of their own, with a temporary home for the game.
set -euo pipefail
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args '-screen 0 1280x1067x24' dbus-run-session -- bash "$0" "$@"
fi

game="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" LC_ALL=C SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

fail() { echo "FAILED: $1"; cat "$work"/*.log; exit 1; }

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        [ $SECONDS -lt $deadline ] || fail "$1"
        sleep 0.2
    done
}

# The game's own window, not one of a game before it that the display has not taken down yet.
find_window() { window="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Kelpo Quest$')"; }

# hex LENGTH TEXT: as the game makes a key of a text.
hex() { printf '%s................................' "$2" | head -c "$1" | od -An -v -tx1 | tr -d ' \n'; }

save="$XDG_DATA_HOME/KelpoQuest/SaveData/Pd.dat"

# write_save JSON: a save as the game writes it, with SAVE_KEY and SAVE_IV.
write_save() {
    mkdir -p "$(dirname "$save")"
    printf '%s' "$1" | gzip | openssl enc -aes-256-cbc -K "$(hex 32 "$SAVE_KEY")" -iv "$(hex 16 "$SAVE_IV")" >"$save"
}

# The closing save of a game on its home screen writes the file anew.
is_saved() { [ -n "$(find "$save" -newermt 2000-01-02)" ]; }

# refuses PHRASE COMMAND...
refuses() {
    ! "${@:2}" 2>"$work/refusal.log" || fail "a start that should fail did not"
    [ "$(wc -l <"$work/refusal.log")" = 1 ] && grep -q "$1" "$work/refusal.log" || fail "no clear line about: $1"
}
