#!/usr/bin/env bash
# Configures the game with save keys that the cipher cannot take: CMake must refuse each with a clear line.
# usage: refused-settings.sh SOURCE_DIRECTORY
set -euo pipefail
source_directory="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# refuses SETTING VALUE
refuses() {
    if cmake -S "$source_directory" -B "$work/build" -DKELPO_TESTS=OFF "-D$1=$2" >"$work/cmake.txt" 2>&1; then
        echo "FAILED: $1 \"$2\" was taken"
        exit 1
    fi
    grep -q "$1 must be" "$work/cmake.txt" || { echo "FAILED: no clear line about $1 \"$2\""; cat "$work/cmake.txt"; exit 1; }
    rm -rf "$work/build"
}

refuses KELPO_SAVE_KEY "KelpoQuestDevelopmentSaveKey00é"
refuses KELPO_SAVE_KEY "KelpoQuestDevelopmentSaveKey1"
refuses KELPO_SAVE_IV "KelpoQuestSaveIV2"
refuses KELPO_SAVE_IV "KelpoQuestSaveÏ"
echo "Save keys that the cipher cannot take are refused."
