#!/usr/bin/env bash
# Plays picture scripts in the game's window (under Xvfb when there is no display), each in a
# fresh data folder, and copies what they saved into OUT_DIR as SCRIPT-SHOT.png (photo-mode
# captures, kept in a pictures folder of the run's own, as SCRIPT-photo-N.png):
#   pictures.sh [--remote JSON] GAME OUT_DIR SCRIPT...
# --remote writes JSON as the data folder's remote settings (for example '{"InterstitialTimer": 0}').
# A SCRIPT without a slash is one of tests/window/scripts.
set -eu
remote=""
if [ "${1:-}" = "--remote" ]; then
  remote=$2
  shift 2
fi
game=$1 out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
for script in "$@"; do
  case $script in */*) ;; *) script=$here/scripts/$script ;; esac
  name=$(basename "$script" .crumple)
  dir=$(mktemp -d)
  [ -n "$remote" ] && echo "$remote" > "$dir/remote_config.json"
  run=("$game" --seed 7 --lang en --log-level warning --draw-every 10 --data-dir "$dir" --script "$script")
  if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s '-screen 0 1280x720x24' "${run[@]}"); fi
  XDG_PICTURES_DIR=$dir/pictures SDL_AUDIODRIVER=dummy "${run[@]}" || { echo "$name failed"; rm -rf "$dir"; exit 1; }
  for shot in "$dir"/screenshots/*.png; do cp "$shot" "$out/$name-$(basename "$shot")"; done
  n=0
  for photo in "$dir"/pictures/crumple/*.png; do
    [ -e "$photo" ] || continue
    n=$((n + 1))
    cp "$photo" "$out/$name-photo-$n.png"
  done
  rm -rf "$dir"
done
ls "$out"
