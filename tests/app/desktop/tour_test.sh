#!/bin/sh
# Runs the desktop game's screenshot tour under a virtual X server and checks each screen's key
# widgets. Exit 77 (skipped) without xvfb-run.
# Usage: tour_test.sh GAME CHECKER OUT_DIR [WIDTHxHEIGHT]
set -eu
game=$1
checker=$2
out=$3
window=${4:-540x960}
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing (Debian package xvfb): skipped"
  exit 77
fi
rm -rf "$out"
# The shipyard is built, so the ship tab opens its panel.
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --no-save --tour "$out" --window "$window" \
  --set-pref Shipyard_building_level=int:1
exec "$checker" "$out"
