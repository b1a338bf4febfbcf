#!/usr/bin/env bash
# tools/fuzz.sh [seconds]: builds the fuzz targets and runs each of them for
# the given time (default 60 s), all at once. New inputs go to
# build/fuzz-work/<target>; a finding is written to build/fuzz-findings/<target>/
# (emptied at the start of every run) and ends the run with an error. Once
# fixed, copy it into tests/fuzz/reproducers/<target>/, so ./test.sh replays
# it from then on.
set -euo pipefail

seconds="${1:-60}"
source "$(dirname "${BASH_SOURCE[0]}")/scripts/prepare.sh" tests
kvx_build kvx_fuzz kvx_fuzz_corpus

# Filling every new block and a large quarantine cost most of the time on
# inputs that allocate freely; a small quarantine still holds recent frees.
export ASAN_OPTIONS="${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16}"

targets=(ini settingsload menucommands pack parts imports vpk gamefiles generators marker)
# Short inputs run many times faster; the ini reader finds its faults in short files.
declare -A options=([ini]="-max_len=4096" [imports]="-max_len=8192" [vpk]="-max_len=8192" [gamefiles]="-max_len=8192" [marker]="-max_len=8192")
reproducers="$KVX_ROOT/tests/fuzz/reproducers"
logs="$KVX_BUILD/fuzz-logs"
mkdir -p "$logs"

for target in "${targets[@]}"; do
  work="$KVX_BUILD/fuzz-work/$target"
  findings="$KVX_BUILD/fuzz-findings/$target"
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  # shellcheck disable=SC2086
  "$KVX_BUILD/fuzz/kvx_fuzz_$target" ${options[$target]:-} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 \
    "$work" "$KVX_BUILD/fuzz-corpus/$target" "$reproducers/$target" >"$logs/$target.log" 2>&1 &
done

failed=0
for target in "${targets[@]}"; do
  wait -n || failed=1
done

printf '%-14s %12s %8s %8s  %s\n' target executions coverage features result
for target in "${targets[@]}"; do
  log="$logs/$target.log"
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')"
  result="no finding"
  if ls "$KVX_BUILD/fuzz-findings/$target"/* >/dev/null 2>&1; then
    result="FINDING in build/fuzz-findings/$target (log: $log)"
    failed=1
  fi
  printf '%-14s %12s %8s %8s  %s\n' "$target" "$runs" "$cov" "$ft" "$result"
done
exit "$failed"
