#!/usr/bin/env bash
# Takes the pictures of the house ads in a window (under Xvfb when there is no display):
#   ads_pictures.sh GAME OUT_DIR
# Interstitials come at once here (remote setting InterstitialTimer 0).
set -eu
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo '{"InterstitialTimer": 0}' > "$dir/remote_config.json"
run=("$game" --seed 7 --log-level warning --data-dir "$dir" --script "$here/ads_pictures.crumple")
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s '-screen 0 1280x720x24' "${run[@]}"); fi
"${run[@]}"
mkdir -p "$out"
cp "$dir"/screenshots/*.png "$out"/
ls "$out"
