#!/usr/bin/env bash
# The simulator's exit status tells a failed run: a final save that could not be written, or a
# scene file that cannot be built, exits non-zero with the reason on stderr.
# Usage: sim_exit_test.sh SEVEN_SIM ASSETS_DIR
set -uo pipefail
sim=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect WHAT STATUS(0|nonzero) NEEDLE -- ARGS...
  local what=$1 want=$2 needle=$3
  shift 4
  "$sim" --frames 5 --set-pref probe=int:1 "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if { [ "$want" = 0 ] && [ $status -ne 0 ]; } || { [ "$want" != 0 ] && [ $status -eq 0 ]; }; then
    echo "FAIL: $what: exit status $status"; tail -5 "$work/err"; failures=$((failures + 1)); return
  fi
  if [ -n "$needle" ] && ! grep -qF "$needle" "$work/err"; then
    echo "FAIL: $what: stderr lacks \"$needle\""; tail -5 "$work/err"; failures=$((failures + 1)); return
  fi
  echo "ok: $what (exit status $status)"
}

expect "a normal run saves" 0 "" -- --assets "$assets" --data-dir "$work/good"

mkdir -p "$work/folder/preferences.db"
expect "the store is a folder" nonzero "The final save to" -- --assets "$assets" --data-dir "$work/folder"

# A content folder like the real one whose first scene file is empty.
mkdir -p "$work/assets/scenes"
for entry in "$assets"/*; do
  [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$work/assets/$(basename "$entry")"
done
for entry in "$assets"/scenes/*; do ln -s "$entry" "$work/assets/scenes/$(basename "$entry")"; done
first=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["scenes"][0])' "$assets/scenes/scenes.json")
rm "$work/assets/scenes/$first"
: >"$work/assets/scenes/$first"
expect "the first scene file is empty" nonzero "scenes/$first: not valid JSON" -- --assets "$work/assets" --no-save

echo "$((3 - failures)) passed, $failures failed"
[ $failures -eq 0 ]
