#!/usr/bin/env bash
# The trial script on a copy of the game's content with the tests' trial track in the City's place:
#   trial_autopilot.sh GAME SOURCE_DATA TRACK SCRIPT
# The script's includes are found beside it.
set -u
game=$1 data=$2 track=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/content"
cp "$track" "$work/content/scenes/TrialTrack.json"
# The track takes the City's place, so the modes window's City tile leads to it (its trials
# are the City's list anyway, and it holds the City's 72 coins, out of the trials' way).
perl -pi -e 's|"name": "City", "file": "scenes/City"|"name": "City", "file": "scenes/TrialTrack"|' "$work/content/scenes.json"
grep -q '"scenes/TrialTrack"' "$work/content/scenes.json" || { echo "no City line in the scene list"; exit 1; }
mkdir "$work/data"
out=$("$game" --headless --seed 7 --log-level warning --content-dir "$work/content" --data-dir "$work/data" \
      --script "$script" 2>&1)
code=$?
echo "$out"
if [ "$code" -ne 0 ]; then
  echo "expected exit code 0, got $code"
  exit 1
fi
