# Sourced by the scripts beside it: runs them on a desktop of their own, with a temporary home for the game.
set -euo pipefail
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args '-screen 0 1280x1067x24' dbus-run-session -- bash "$0" "$@"
fi

game="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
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

find_window() { window="$(xdotool search --onlyvisible --name '^Kelpo Quest$')"; }
