#!/usr/bin/env bash
# A play script, then the stored record: the money the play paid (a derby's game-over panel, a
# collected quest; rounded as shown) must be what the record holds on top of a new player's
# 10000 (and a lost trial's reward is not):
#   derby_pay.sh GAME SAVE_TOOL SCRIPT MONEY
set -u
game=$1 save_tool=$2 script=$3 money=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$script" 2>&1 || {
  echo "$(basename "$script") failed with exit code $?"
  exit 1
}
stored=$("$save_tool" decode --from data-dir "$dir" | grep -o '"Money": [0-9.]*' | grep -o '[0-9.]*$')
echo "stored money: $stored"
if [ "$(printf '%.0f' "$stored")" != "$money" ]; then
  echo "the game-over panel's pay makes $money but the record stores $stored"
  exit 1
fi
