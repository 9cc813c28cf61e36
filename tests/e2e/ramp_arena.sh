#!/usr/bin/env bash
# A ramp-jump arena's script, then its stored record read back by crumple-save:
#   ramp_arena.sh GAME SAVE_TOOL SCRIPT MONEY
# MONEY (whole) is what the arena's top bar showed after the attempt paid; the record must
# hold it.
set -u
game=$1 save_tool=$2 script=$3 money=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$script" 2>&1 ||
  { echo "$(basename "$script") failed with exit code $?"; exit 1; }
stored=$("$save_tool" decode --from data-dir "$dir" | grep -o '"Money": [0-9.]*' | grep -o '[0-9.]*$')
echo "stored money: $stored"
[ "${stored%%.*}" = "$money" ] || { echo "the arena showed $money but the record stores $stored"; exit 1; }
