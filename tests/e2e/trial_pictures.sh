#!/usr/bin/env bash
# Takes the pictures of trial 1 of each free-ride map in a window (under Xvfb when there is no
# display): trial_pictures.sh GAME OUT_DIR [MAP...]
# Each map runs trial_pictures.crumple with its own names filled in: the anchor far from the
# trial's second checkpoint that the wrong-way picture is taken from, and the trial's number of
# checkpoints after the start.
set -eu
game=$1 out=$2
shift 2
maps=("$@")
[ ${#maps[@]} -gt 0 ] || maps=(City NEWFREEMODE FREEMODE_INDUSTRIAL CRASHARENA1)
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$out"
for map in "${maps[@]}"; do
  case $map in
    City) far=Anchors/Start legs=3 ;;
    NEWFREEMODE) far=Anchors/StartArea legs=3 ;;
    FREEMODE_INDUSTRIAL) far=Anchors/RailCrossing legs=2 ;;
    CRASHARENA1) far=Anchors/StartArea legs=4 ;;
    *) echo "trial_pictures.sh: no map $map" >&2; exit 2 ;;
  esac
  rm -rf "$dir/data" && mkdir -p "$dir/data"
  # The copy's includes still name the files beside this script.
  sed -e "s|^include |include $here/|" -e "s|@MAP@|$map|g" -e "s|@FAR@|$far|g" -e "s|@LEGS@|$legs|g" "$here/trial_pictures.crumple" > "$dir/$map.crumple"
  run=("$game" --seed 7 --log-level warning --draw-every 10 --data-dir "$dir/data" --script "$dir/$map.crumple")
  if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s '-screen 0 1280x720x24' "${run[@]}"); fi
  "${run[@]}"
  cp "$dir"/data/screenshots/*.png "$out"/
done
ls "$out"
