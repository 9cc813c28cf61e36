#!/usr/bin/env bash
# trials.sh GAME: checks the trials' time limits by driving them with the autopilot. Trial 1 of
# each map with trials unless CRUMPLE_CONTENT_ALL=1 asks for every trial.
set -u
game=$1
maps=NEWFREEMODE,CRASHARENA1  # the maps whose trials are laid
if [ "${CRUMPLE_CONTENT_ALL:-0}" = 1 ]; then
  exec "$game" --calibrate-trials --check --maps "$maps"
fi
exec "$game" --calibrate-trials --check --maps "$maps" --trials 1
