#!/usr/bin/env bash
# trials.sh GAME: checks the trials' time limits by driving them with the autopilot. Trial 1 of
# each map unless CRUMPLE_CONTENT_ALL=1 asks for all 116.
set -u
game=$1
if [ "${CRUMPLE_CONTENT_ALL:-0}" = 1 ]; then
  exec "$game" --calibrate-trials --check
fi
exec "$game" --calibrate-trials --check --trials 1
