#!/usr/bin/env bash
# Plays the game headless on one data folder and kills it (SIGKILL) at KILLS random moments
# of play and saving. After each kill: the store opens, the record decodes, no store was
# moved aside as damaged, and the money stored is never below the last value a save returned
# (the game logs "record stored, money X" once a save has returned). Every fifth kill also
# damages the write-ahead journal; the next start must keep it aside and lose nothing.
#   kill_and_restart.sh GAME SAVE_TOOL SCRIPTS_DIR KILLS [SEED]
set -u
game=$1 save_tool=$2 scripts=$3 kills=$4 seed=${5:-$(date +%s)}
RANDOM=$seed
dir=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
data="$dir/data"
log="$data/crumple.log"
started=$(date +%s.%N)
echo "seed $seed, $kills kills, data folder $data"

fail() {
  echo "kill $1: $2"
  echo "--- the log's last lines:"
  tail -n 15 "$log"
  exit 1
}

last_saved_money() { grep -o 'record stored, money [-0-9.]*' "$log" | tail -n 1 | grep -o '[-0-9.]*$'; }

check() {
  local when=$1
  "$save_tool" decode --from data-dir "$data" > "$dir/record.json" 2> "$dir/check.err" ||
    fail "$when" "the store or the record does not read: $(cat "$dir/check.err")"
  local stored saved
  stored=$(grep -o '"Money": [-0-9.e+]*' "$dir/record.json" | grep -o '[-0-9.e+]*$')
  saved=$(last_saved_money)
  [ -n "$saved" ] || saved=0
  awk -v s="$stored" -v l="$saved" 'BEGIN { exit !(s + 0.005 >= l) }' ||
    fail "$when" "money stored $stored is below $saved, which a save had returned"
  if ls "$data" | grep -q '\.corrupt-'; then fail "$when" "a store was moved aside as damaged: $(ls "$data")"; fi
  echo "$stored"
}

"$game" --headless --seed 1 --data-dir "$data" --script "$scripts/first_start.crumple" > /dev/null 2>&1 ||
  fail 0 "the first start did not reach the garage"

damaged=0
for ((kill = 1; kill <= kills; ++kill)); do
  delay=$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 0.3 + r % 2100 / 1000 }')
  "$game" --headless --seed $((kill + 1)) --data-dir "$data" --script "$scripts/ride.crumple" > /dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  money=$(check "$kill (after ${delay} s)")
  if ((kill % 5 == 0)); then
    # The journal's header overwritten, as a damaged disk or a stray write would leave it.
    head -c 64 /dev/urandom | dd of="$data/prefs.db-wal" conv=notrunc status=none
    check "$kill (journal damaged)" > /dev/null
    "$game" --headless --seed 1 --data-dir "$data" --frames 1 > /dev/null 2>&1
    ls "$data" | grep -q 'prefs.db-wal.damaged-' || fail "$kill" "the damaged journal was not kept aside"
    grep -q "is damaged and cannot be applied" "$log" || fail "$kill" "the damaged journal was not logged"
    check "$kill (after the damaged journal)" > /dev/null
    damaged=$((damaged + 1))
  fi
done

saves=$(grep -c 'record stored, money' "$log")
elapsed=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')
echo "$kills kills, $saves saves returned, $damaged damaged journals kept aside, money $money at the end, ${elapsed} s"
