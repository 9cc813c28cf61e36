#!/usr/bin/env bash
# A play script, then the stored record: the money the play paid (a derby's game-over panel, a
# collected quest; rounded as shown) must be what the record holds on top of a new player's
# 10000 (and a lost trial's reward is not):
#   derby_pay.sh GAME SAVE_TOOL SCRIPT MONEY
exec "$(dirname "$0")/play_and_check_money.sh" "$1" "$2" "$3" "$4" --rounded
