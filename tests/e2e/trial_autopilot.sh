#!/usr/bin/env bash
# The trial script on a copy of the game's content with the tests' trial track added:
#   trial_autopilot.sh GAME SOURCE_DATA TRACK SCRIPT
set -u
game=$1 data=$2 track=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/content"
cp "$track" "$work/content/scenes/TrialTrack.json"
# The track's line goes last in the scene list.
perl -0pi -e 's/\}\s*\]\s*\}\s*$/},\n    {"name": "TrialTrack", "file": "scenes\/TrialTrack"}\n  ]\n}\n/' "$work/content/scenes.json"
mkdir "$work/data"
out=$("$game" --headless --seed 7 --log-level warning --content-dir "$work/content" --data-dir "$work/data" \
      --script "$script" 2>&1)
code=$?
echo "$out"
if [ "$code" -ne 0 ]; then
  echo "expected exit code 0, got $code"
  exit 1
fi
