#!/usr/bin/env bash
# A free ride to a wreck and back to the garage, then the same data folder in a new process:
#   wreck_and_restart.sh GAME SAVE_TOOL E2E_DIR MONEY
# The money the screens show (MONEY, checked by the scripts) must be what the record stores.
set -u
game=$1 save_tool=$2 e2e=$3 money=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() {
  "$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$e2e/$1" 2>&1 || {
    echo "$1 failed with exit code $?"
    exit 1
  }
}
run wreck_into_wall.crumple
stored=$("$save_tool" decode --from data-dir "$dir" | grep -o '"Money": [0-9.]*' | grep -o '[0-9.]*$')
echo "stored money: $stored"
if [ "${stored%%.*}" != "$money" ]; then
  echo "the screens showed $money but the record stores $stored"
  exit 1
fi
run after_restart.crumple
