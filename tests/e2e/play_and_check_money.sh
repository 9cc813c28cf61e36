#!/usr/bin/env bash
# Plays a script headless in a fresh data folder, then reads the stored record back with
# crumple-save: the money it holds must be MONEY.
#   play_and_check_money.sh GAME SAVE_TOOL SCRIPT MONEY [--rounded] [GAME_OPTIONS...]
# The stored money is compared with its fraction cut off, as the top bar shows it, or with
# --rounded to the nearest whole number, as the reward panels show it.
set -u
game=$1 save_tool=$2 script=$3 money=$4
shift 4
rounded=false
if [ "${1:-}" = "--rounded" ]; then
  rounded=true
  shift
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$script" "$@" 2>&1
code=$?
if [ "$code" -ne 0 ]; then
  echo "$(basename "$script") failed with exit code $code"
  exit 1
fi
stored=$("$save_tool" decode --from data-dir "$dir" | grep -o '"Money": [0-9.]*' | grep -o '[0-9.]*$')
echo "stored money: $stored"
if $rounded; then whole=$(printf '%.0f' "$stored"); else whole=${stored%%.*}; fi
if [ "$whole" != "$money" ]; then
  echo "$(basename "$script") made $money but the record stores $stored"
  exit 1
fi
