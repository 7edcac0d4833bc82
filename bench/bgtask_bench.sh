#!/usr/bin/env bash
# Times whole zandrell-bgtask processes, start to exit, as a user timer runs them: median and
# p95 over RUNS runs of each scene, without and with a session bus, and the peak memory.
#   bench/bgtask_bench.sh [BUILD_DIR] [RUNS]     (defaults: build/release, 100)
# Each scene has a package root of its own; one untimed run first makes the settings store,
# as on a machine where the task has run before. The phases inside a run: bench/BgTaskBench.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-100}
host=$build/bin/zandrell-bgtask
own=$root/tests/background_task/fixtures/power_supply
shared=$root/tests/platform/fixtures/power_supply

if [ ! -x "$host" ]; then
  echo "no task host at $host: build it first (scripts/build.sh release)" >&2
  exit 2
fi
if [ "$runs" -lt 50 ]; then
  echo "at least 50 runs, for a p95 worth the name" >&2
  exit 2
fi

# name | power-supply folder | arguments
scenes=(
  "process start only (usage error)|$shared/discharging|"
  "zero rate: stops after the report|$own/charging_zero_rate|BackgroundTask.GetBatteryInfo_In15_Task"
  "discharging: tile, badge, record|$shared/discharging|BackgroundTask.GetBatteryInfo_In15_Task"
  "charging at 99.8 %: one toast|$own/charging_full|BackgroundTask.GetBatteryInfo_In15_Task"
  "same, 25-minute task|$own/charging_full|BackgroundTask.GetBatteryInfo_In25_Task"
)

# Milliseconds of one start-to-exit of the host, exit code ignored (the usage scene fails).
time_once() {
  local start=$EPOCHREALTIME
  "$host" "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo $(( (${end/./} - ${start/./}) ))
}

# "median p95" in milliseconds of the microsecond figures on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    p = v[int(NR * 0.95 + 0.999999)]
    printf "%.2f %.2f\n", m / 1000, p / 1000 }'
}

run_scenes() {
  local label=$1
  printf '\n%s\n' "$label"
  printf '%-40s %8s %8s %9s\n' "scene" "median" "p95" "peak"
  printf '%-40s %8s %8s %9s\n' "" "ms" "ms" "MiB"
  local scene name supply args home peak
  for scene in "${scenes[@]}"; do
    IFS='|' read -r name supply args <<<"$scene"
    home=$(mktemp -d)
    export ZANDRELL_HOME=$home ZANDRELL_POWER_SUPPLY=$supply
    unset ZANDRELL_BATTERY
    # shellcheck disable=SC2086
    time_once $args >/dev/null
    # shellcheck disable=SC2086
    peak=$( (/usr/bin/time -f %M "$host" $args 2>&1 >/dev/null || true) | tail -n 1)
    local i
    # shellcheck disable=SC2086
    for ((i = 0; i < runs; i++)); do time_once $args; done | summary | {
      read -r median p95
      printf '%-40s %8s %8s %9.1f\n' "$name" "$median" "$p95" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
    }
    rm -rf "$home"
  done
}

if [ "${BGTASK_BENCH_IN_SESSION:-}" = 1 ]; then
  run_scenes "with a session bus (dbus-run-session, no notification server)"
  exit 0
fi

printf 'zandrell-bgtask, %s runs per scene, %s\n' "$runs" "$host"
bare=$(for ((i = 0; i < runs; i++)); do s=$EPOCHREALTIME; /bin/true; e=$EPOCHREALTIME; echo $(( ${e/./} - ${s/./} )); done | summary)
printf 'baseline, /bin/true start to exit: median %s ms, p95 %s ms\n' $bare
( unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR; run_scenes "without a session bus" )
if command -v dbus-run-session >/dev/null; then
  BGTASK_BENCH_IN_SESSION=1 dbus-run-session -- "$0" "$build" "$runs"
else
  echo "dbus-run-session is not installed: no figures with a session bus" >&2
fi
