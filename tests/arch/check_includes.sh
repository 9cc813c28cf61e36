#!/usr/bin/env bash
# The layering rules, checked on the sources: game/ includes platform/ and game/ only (plus
# the standard library), and runtime/ never includes game/.
set -u
root=$1
status=0
bad=$(grep -rnE '^\s*#\s*include\s*[<"]' "$root/game" --include='*.h' --include='*.cpp' \
      | grep -vE '#\s*include\s*"(platform|game)/' | grep -vE '#\s*include\s*<[a-z_0-9]+(\.h)?>' )
if [ -n "$bad" ]; then
  echo "game/ includes something other than platform/, game/ or the standard library:"
  echo "$bad"
  status=1
fi
bad=$(grep -rnE '#\s*include\s*"game/' "$root/runtime" "$root/platform" --include='*.h' --include='*.cpp')
if [ -n "$bad" ]; then
  echo "runtime/ or platform/ includes game/:"
  echo "$bad"
  status=1
fi
bad=$(grep -rnE '#\s*include\s*"runtime/|#\s*include\s*<(bt|SDL|GL|imgui|enet|sqlite|nlohmann)' "$root/platform" --include='*.h')
if [ -n "$bad" ]; then
  echo "platform/ headers include runtime/ or a library:"
  echo "$bad"
  status=1
fi
[ $status -eq 0 ] && echo "layering ok"
exit $status
