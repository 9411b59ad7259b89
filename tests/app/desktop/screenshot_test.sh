#!/bin/sh
# Runs the desktop game for some frames under a virtual X server, writes a screenshot and checks
# that it shows the sea, the island and the interface. Exit 77 (skipped) without xvfb-run.
# Usage: screenshot_test.sh GAME CHECKER ASSETS_DIR OUT.png [FRAMES]
set -eu
game=$1
checker=$2
assets=$3
out=$4
frames=${5:-30}
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing (Debian package xvfb): skipped"
  exit 77
fi
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --no-save --assets "$assets" --frames "$frames" \
  --screenshot "$out"
exec "$checker" "$out"
