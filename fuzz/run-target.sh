#!/usr/bin/env bash
# Runs one fuzz target for $SEVEN_FUZZ_SECONDS (default: the smoke period given by the build)
# over its corpus and seeds; the whole libFuzzer output goes to <target>.log next to the binary,
# the summary to stdout. Usage: run-target.sh BINARY DEFAULT_SECONDS WORK_CORPUS SEED_DIR...
set -uo pipefail
binary=$1 seconds=${SEVEN_FUZZ_SECONDS:-$2} work=$3
shift 3
name=$(basename "$binary")
out=$(dirname "$binary")
log="$out/$name.log"
mkdir -p "$work"
"$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$out/$name-" "$work" "$@" >"$log" 2>&1
status=$?
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
echo "$name: ${runs:-?} executions in ${seconds} s, exit status $status (log: $log)"
[ $status -ne 0 ] && tail -n 60 "$log"
exit $status
