#!/usr/bin/env bash
# Runs the game headless on a script in a fresh data folder and checks how it ends:
#   run_script.sh GAME SCRIPT EXPECTED_EXIT [TEXT_EXPECTED_IN_OUTPUT]
set -u
game=$1 script=$2 expected=$3 text=${4:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$("$game" --headless --seed 7 --log-level warning --data-dir "$dir" --script "$script" 2>&1)
code=$?
echo "$out"
if [ "$code" -ne "$expected" ]; then
  echo "expected exit code $expected, got $code"
  exit 1
fi
if [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; then
  echo "expected the output to contain: $text"
  exit 1
fi
