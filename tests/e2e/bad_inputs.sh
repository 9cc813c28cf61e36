#!/usr/bin/env bash
# Bad inputs each get a message that names the file, flag or field, the value and the rule,
# and an exit code (2: a wrong command line or script, 1: bad content or data folder, 0: the
# game went on and the log says what it ignored):
#   bad_inputs.sh GAME SOURCE_DATA
set -u
game=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 cases=0

# A copy of the content to break, in $work/case/content.
content() {
  cp -r "$data" "$work/case/content"
}

# check NAME EXPECTED_EXIT TEXT SETUP ARGS... : runs the game after SETUP, in $work/case;
# TEXT must be in what it printed or in its log.
check() {
  local name=$1 expected=$2 text=$3 setup=$4
  shift 4
  rm -rf "$work/case" && mkdir -p "$work/case/data"
  cases=$((cases + 1))
  (cd "$work/case" && eval "$setup")
  local out code
  out=$(cd "$work/case" && "$game" --headless --seed 7 --data-dir "$work/case/data" "$@" 2>&1)
  code=$?
  out+=$(cat "$work/case/data/crumple.log" 2>/dev/null)
  if [ "$code" -ne "$expected" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $code (expected $expected), expected to find: $text"
    echo "$out" | grep -v '^\[info\]' | tail -5
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check "frames 0" 2 '--frames: "0" is not a whole number from 1 to 9223372036854775807' : --frames 0
check "seed 0" 2 '--seed: "0" is not a whole number from 1 to 4294967295' : --seed 0 --frames 1
check "draw-every 0" 2 '--draw-every: "0" is not a whole number from 1 to 1000' \
  'echo "wait 0.1" > s.crumple' --script s.crumple --draw-every 0
check "draw-every headless" 2 '--headless excludes --draw-every' 'echo "wait 0.1" > s.crumple' --script s.crumple --draw-every 3
check "endless script" 2 '/dev/zero: larger than the limit of 1 MiB for this kind of file' : --script /dev/zero
check "float below the normal range" 2 'line 1: set-pref float "1e-40" is outside a 32-bit float' \
  'echo "set-pref X float 1e-40" > s.crumple' --script s.crumple
check "no content folder" 2 "--content-dir $work/case/none: not a folder" : --content-dir "$work/case/none" --frames 1
check "content without cars" 2 "no game content there (no cars.json)" 'mkdir empty' --content-dir "$work/case/empty" --frames 1
check "data folder is a file" 1 "the data folder $work/case/data is a file, not a folder" 'rmdir data; touch data' --frames 1
check "cars.json a folder" 1 "$work/case/content/cars.json: is a folder, not a file" \
  'content; rm content/cars.json; mkdir content/cars.json; touch content/cars.json/x' --content-dir "$work/case/content" --frames 200
check "levelRequired past 32 bits" 1 'field "levelRequired": expected an integer from -2147483648 to 2147483647, found 4294967297' \
  'content; sed -i "0,/\"levelRequired\": [0-9]*/s//\"levelRequired\": 4294967297/" content/cars.json' \
  --content-dir "$work/case/content" --frames 200
check "price past a float" 1 'field "price": expected a number from -3.4e38 to 3.4e38, found 1e+308' \
  'content; sed -i "0,/\"price\": [0-9.]*/s//\"price\": 1e308/" content/cars.json' --content-dir "$work/case/content" --frames 200
check "no paints" 1 'TuningData/PaintData.json: needs at least one paint' \
  'content; echo "[]" > content/TuningData/PaintData.json' --content-dir "$work/case/content" --frames 200
check "a sound that is a folder" 0 'click1.wav skipped: is a folder, not a file' \
  'content; rm content/sounds/click1.wav; mkdir content/sounds/click1.wav' --content-dir "$work/case/content" --frames 5
check "a sound linked to /dev/zero" 0 'click1.wav skipped: larger than the limit of 16 MiB' \
  'content; ln -sf /dev/zero content/sounds/click1.wav' --content-dir "$work/case/content" --frames 5
check "remote settings a folder" 0 "$work/case/data/remote_config.json: is a folder, not a file" \
  'mkdir data/remote_config.json' --frames 200
check "remote setting past 64 bits" 0 'key "InterstitialTimer": 1e+308 is not a whole number within 64 bits; the default is kept' \
  'echo "{\"InterstitialTimer\": 1e308}" > data/remote_config.json' --frames 200
check "remote setting as text" 0 'key "BannerRefreshRate": "often" is not a whole number within 64 bits; the default is kept' \
  'echo "{\"BannerRefreshRate\": \"often\"}" > data/remote_config.json' --frames 200

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
