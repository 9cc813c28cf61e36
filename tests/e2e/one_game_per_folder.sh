#!/usr/bin/env bash
# Two games on one data folder: the second says the folder is in use, by which process, and
# exits 1 without touching a file in it; once the first has ended the folder plays again.
#   one_game_per_folder.sh GAME SAVE_TOOL
set -u
game=$1 save_tool=$2
dir=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
data="$dir/data"
# The first game settles in the garage (the loader's last writes done) before the second comes.
printf 'set-pref FirstGarageLoad int 1\nwait-active SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton\npress SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton\nwait-scene Garage\nwait 1\nlog in the garage\nwait 100000\n' > "$dir/long.crumple"
"$game" --headless --seed 7 --data-dir "$data" --script "$dir/long.crumple" > "$dir/first.out" 2>&1 &
first=$!
for _ in $(seq 600); do
  grep -q "in the garage" "$dir/first.out" && break
  sleep 0.1
done
grep -q "in the garage" "$dir/first.out" || { echo "the first game did not reach the garage"; cat "$dir/first.out"; exit 1; }

snapshot() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(snapshot)
out=$("$game" --headless --seed 8 --data-dir "$data" --frames 30 2>&1)
code=$?
echo "$out"
[ "$code" -eq 1 ] || { echo "the second game exited with $code, expected 1"; exit 1; }
grep -qF "crumple: the data folder $data is in use by another game (process $first)" <<<"$out" ||
  { echo "the message does not name the folder and process $first"; exit 1; }
[ "$before" = "$(snapshot)" ] || { echo "the second game changed the folder:"; diff <(echo "$before") <(snapshot); exit 1; }
ls "$data" | grep -q corrupt && { echo "a store was moved aside"; exit 1; }

kill "$first"; wait "$first" 2>/dev/null; first=
"$game" --headless --seed 8 --data-dir "$data" --frames 30 > /dev/null 2>&1 || { echo "the folder does not play after the first game ended"; exit 1; }
"$save_tool" check --from data-dir "$data" || exit 1
echo "one game per data folder"
