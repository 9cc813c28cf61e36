#!/usr/bin/env bash
# The whole game from the menus played by whole_game.crumple, then its stored record read back
# by crumple-save: the first car owned and no other, and the money of the pre-tutorial
# (10000), of the city trial's two stars (250) and of the derby's stunts, all earned, none spent.
#   whole_game.sh GAME SAVE_TOOL E2E_DIR
set -u
game=$1 save_tool=$2 e2e=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$e2e/whole_game.crumple" 2>&1 ||
  { echo "whole_game.crumple failed with exit code $?"; exit 1; }
record=$("$save_tool" decode --from data-dir "$dir") || { echo "crumple-save cannot read the record"; exit 1; }
field() { grep -o "\"$1\": [0-9.]*" <<<"$record" | grep -o '[0-9.]*$'; }
money=$(field Money) total=$(field TotalMoney)
echo "stored money: $money of $total earned"
[ "${money%%.*}" -ge 10250 ] || { echo "the pre-tutorial and the city trial paid 10250, the record stores $money"; exit 1; }
[ "$money" = "$total" ] || { echo "the tour's upgrades were free, yet $money of $total is left"; exit 1; }
owned=$(tr -d ' \n' <<<"$record" | grep -o '"name":"[^"]*","opened":true' | grep -o '"name":"[^"]*"')
[ "$owned" = '"name":"L04"' ] || { echo "the first car L04 alone should be owned, the record has: $owned"; exit 1; }
echo "the stored record matches the play"
