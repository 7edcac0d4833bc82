#!/usr/bin/env bash
# Builds the fuzz targets (build/fuzz, clang), replays every input kept in fuzz/corpus/<target>
# and fuzz/crashes/<target>, then fuzzes each target for a bounded time from a copy of its
# corpus, with fuzz/dict/<target>.dict where there is one. Fails on the first input that crashes or breaks a check; the input is left in
# build/fuzz/artifacts/.
#   ZANDRELL_FUZZ_SECONDS  time per target (default 15); 0 replays only
#   ZANDRELL_FUZZ_TARGETS  the targets to run (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${ZANDRELL_FUZZ_SECONDS:-15}
targets=${ZANDRELL_FUZZ_TARGETS:-"handoff_reader handoff_round_trip culture_parse power_supply_reader settings_json damaged_container"}

./scripts/build.sh fuzz

# One answer per input: the exact date-time reader fills missing parts from a fixed clock, and
# the zone is fixed too.
export TZ=UTC
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
limits=(-rss_limit_mb=2048 -timeout=10)
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

for target in $targets; do
  binary=build/fuzz/bin/fuzz_$target
  inputs=()
  for dir in fuzz/corpus/$target fuzz/crashes/$target; do
    [ -d "$dir" ] && inputs+=("$dir")
  done
  echo "== fuzz $target: replay ${inputs[*]}"
  # -runs=0: run what the folders hold, mutate nothing.
  status=0
  "$binary" "${limits[@]}" -runs=0 -artifact_prefix="$artifacts/$target-" "${inputs[@]}" \
    >"$artifacts/$target-replay.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$artifacts/$target-replay.log"
    echo "fuzz $target: a kept input fails" >&2
    exit "$status"
  fi
  tail -n 1 "$artifacts/$target-replay.log"
  if [ "$seconds" -gt 0 ]; then
    echo "== fuzz $target: ${seconds}s"
    work=$(mktemp -d)
    cp -r "fuzz/corpus/$target/." "$work/"
    dictionary=()
    [ -f "fuzz/dict/$target.dict" ] && dictionary=(-dict="fuzz/dict/$target.dict")
    status=0
    "$binary" "${limits[@]}" "${dictionary[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$work" >"$artifacts/$target.log" 2>&1 || status=$?
    rm -rf "$work"
    grep -E '^stat::number_of_executed_units' "$artifacts/$target.log" || true
    if [ "$status" -ne 0 ]; then
      tail -n 60 "$artifacts/$target.log"
      echo "fuzz $target failed; the input is in $artifacts/" >&2
      exit "$status"
    fi
  fi
done
