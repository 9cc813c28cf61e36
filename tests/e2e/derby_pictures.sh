#!/usr/bin/env bash
# Takes the derby's pictures in a window (under Xvfb when there is no display):
#   derby_pictures.sh GAME OUT_DIR
set -eu
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run=("$game" --seed 7 --log-level warning --draw-every 10 --data-dir "$dir" --script "$here/derby_pictures.crumple")
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s '-screen 0 1280x720x24' "${run[@]}"); fi
status=0
"${run[@]}" || status=$?
# The pictures taken are kept even when the play stops early, to show where it went wrong.
mkdir -p "$out"
cp "$dir"/screenshots/*.png "$out"/ 2>/dev/null || true
ls "$out"
exit $status
