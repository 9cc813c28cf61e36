#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed game headless to the
# garage, from a folder outside the source tree:
#   install_and_play.sh BUILD_DIR SCRIPT
set -u
build=$1 script=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
for file in bin/crumple bin/crumple-save share/crumple/cars.json share/crumple/sounds/click1.wav \
            share/crumple/localization/en.json share/applications/crumple.desktop \
            share/icons/hicolor/scalable/apps/crumple.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Exec=crumple" "$prefix/share/applications/crumple.desktop" || { echo "the desktop entry does not start crumple"; exit 1; }

cp "$script" "$prefix/play.crumple"
cd "$prefix"
"$prefix/bin/crumple" --headless --seed 7 --data-dir "$prefix/data" --script play.crumple
code=$?
[ "$code" -eq 0 ] || { echo "the installed game exited with $code"; exit 1; }
grep -qF "content folder $prefix/share/crumple" "$prefix/data/crumple.log" ||
  { echo "the installed game did not play from $prefix/share/crumple:"; grep "content folder" "$prefix/data/crumple.log"; exit 1; }
"$prefix/bin/crumple-save" check --from data-dir "$prefix/data" || { echo "the installed crumple-save cannot read the save"; exit 1; }
echo "installed and played from $prefix/share/crumple"
