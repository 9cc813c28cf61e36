#!/usr/bin/env bash
# The first garage of a new player played by garage_first_start.crumple, then its stored
# record read back by crumple-save: the money the garage showed and the cars as it showed them.
#   garage_first_start.sh GAME SAVE_TOOL E2E_DIR MONEY
set -u
game=$1 save_tool=$2 e2e=$3 money=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$e2e/garage_first_start.crumple" 2>&1 ||
  { echo "garage_first_start.crumple failed with exit code $?"; exit 1; }
record=$("$save_tool" decode --from data-dir "$dir") || { echo "crumple-save cannot read the record"; exit 1; }
stored=$(grep -o '"Money": [0-9.]*' <<<"$record" | grep -o '[0-9.]*$')
echo "stored money: $stored"
[ "${stored%%.*}" = "$money" ] || { echo "the garage showed $money but the record stores $stored"; exit 1; }
opened() { tr -d ' \n' <<<"$record" | grep -o "\"name\":\"$1\",\"opened\":[a-z]*" | grep -o '[a-z]*$'; }
[ "$(opened L06)" = true ] || { echo "the first car L06 is not stored as opened"; exit 1; }
[ "$(opened Golf)" = false ] || { echo "the test-driven Golf is stored as opened"; exit 1; }
echo "the stored record matches the garage"
