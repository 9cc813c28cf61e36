#!/usr/bin/env bash
# Plays an ads script headless and checks the money the record stores afterwards:
#   ads_run.sh GAME SAVE_TOOL SCRIPT MONEY [GAME_OPTIONS...]
set -u
game=$1 save_tool=$2 script=$3 money=$4
shift 4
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
if [ "${stored%%.*}" != "$money" ]; then
  echo "expected the record to store $money"
  exit 1
fi
