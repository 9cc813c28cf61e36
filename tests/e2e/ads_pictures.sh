#!/usr/bin/env bash
# Takes the pictures of the house ads in a window (under Xvfb when there is no display):
#   ads_pictures.sh GAME OUT_DIR
# Interstitials come at once here (remote setting InterstitialTimer 0).
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../window/pictures.sh" --remote '{"InterstitialTimer": 0}' "$1" "$2" "$here/ads_pictures.crumple"
