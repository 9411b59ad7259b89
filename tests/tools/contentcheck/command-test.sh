#!/bin/sh
# seven_check as a designer runs it: a broken copy of assets/ fails (exit 1) naming the fault
# with its file and field, and bad arguments are refused (exit 2).
# usage: command-test.sh SEVEN_CHECK ASSETS_DIR
check=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -R "$assets" "$work/assets" || fail "cannot copy $assets"
# A spawn point naming an enemy template that is not there.
sed 's|"template": "enemies/warship"|"template": "enemies/warshp"|' \
  "$assets/templates/enemies/fleets/elven_lands/warshipfar.json" \
  > "$work/assets/templates/enemies/fleets/elven_lands/warshipfar.json"
"$check" "$work/assets" > "$work/out.txt" 2>&1
status=$?
cat "$work/out.txt"
[ "$status" -eq 1 ] || fail "a broken copy exits $status, not 1"
grep -q 'templates/enemies/fleets/elven_lands/warshipfar.json: (root).template: cannot build "enemies/warshp"' \
  "$work/out.txt" || fail "the broken template reference is not named with its file and field"
grep -q 'content problems in' "$work/out.txt" || fail "no closing count"

"$check" "$work/no-such-folder" > /dev/null 2>&1
[ $? -eq 2 ] || fail "a missing folder is not a bad argument"
"$check" --frobnicate > /dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option is not a bad argument"
"$check" "$assets" --remote-config > /dev/null 2>&1
[ $? -eq 2 ] || fail "--remote-config without a file is not a bad argument"
echo "ok"
