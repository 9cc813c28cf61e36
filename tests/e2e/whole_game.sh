#!/usr/bin/env bash
# The whole game from the menus played by whole_game.crumple, then its stored record read back
# by crumple-save: the first car owned and no other, and the money of the pre-tutorial
# (10000), of the city trial's two stars (250) and of the derby's stunts, all earned, and 2000
# of it spent on the paint and the rims (the tour's upgrades were free); then the same folder
# in a new process, whose store keeps the paint and the rims (whole_game_restart.crumple).
#   whole_game.sh GAME SAVE_TOOL E2E_DIR
set -u
game=$1 save_tool=$2 e2e=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
play() {
  "$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$e2e/$1" 2>&1 ||
    { echo "$1 failed with exit code $?"; exit 1; }
}
play whole_game.crumple
record=$("$save_tool" decode --from data-dir "$dir") || { echo "crumple-save cannot read the record"; exit 1; }
field() { grep -o "\"$1\": [0-9.]*" <<<"$record" | grep -o '[0-9.]*$'; }
money=$(field Money) total=$(field TotalMoney)
echo "stored money: $money of $total earned"
[ "${total%%.*}" -ge 10250 ] || { echo "the pre-tutorial and the city trial paid 10250, the record has $total earned"; exit 1; }
awk -v m="$money" -v t="$total" 'BEGIN { exit !(m > t - 2000.05 && m < t - 1999.95) }' ||
  { echo "the paint and the rims cost 2000 and the tour's upgrades nothing, yet $money of $total is left"; exit 1; }
owned=$(tr -d ' \n' <<<"$record" | grep -o '"name":"[^"]*","opened":true' | grep -o '"name":"[^"]*"')
[ "$owned" = '"name":"L04"' ] || { echo "the first car L04 alone should be owned, the record has: $owned"; exit 1; }
play whole_game_restart.crumple
echo "the stored record matches the play"
