#!/usr/bin/env bash
# Times whole zandrell-bgtask processes, start to exit, as a user timer runs them, beside the
# floor (BgTaskFloor: read six sysfs values, append one record) timed in the same loop,
# interleaved. Every run is a real one: before each, the battery's energy moves and the wall
# clock has moved on to a new second, so each run has new settings to store, as a run 15
# minutes after the last one has. Prints median, p95 and peak RSS of both, the ratio of the
# medians, and the fsync/fdatasync calls of one run (strace).
#   bench/bgtask_bench.sh [BUILD_DIR] [RUNS]     (defaults: build/release, 60)
# Each scene has a package root of its own and one untimed run first, as on a machine where
# the task has run before. The phases inside a run: bench/BgTaskBench.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-60}
host=$build/bin/zandrell-bgtask
floor=$build/bin/BgTaskFloor
own=$root/tests/background_task/fixtures/power_supply
shared=$root/tests/platform/fixtures/power_supply

for program in "$host" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "no $program: build it first (scripts/build.sh release)" >&2
    exit 2
  fi
done
if [ "$runs" -lt 50 ]; then
  echo "at least 50 runs, for a p95 worth the name" >&2
  exit 2
fi

# name | power-supply fixture | entry point
scenes=(
  "discharging: tile, badge, record|$shared/discharging|BackgroundTask.GetBatteryInfo_In15_Task"
  "charging at 99.8 %: one toast|$own/charging_full|BackgroundTask.GetBatteryInfo_In15_Task"
  "same, 25-minute task|$own/charging_full|BackgroundTask.GetBatteryInfo_In25_Task"
)

# Microseconds of one start-to-exit of the command, exit code ignored.
time_once() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo $(( ${end/./} - ${start/./} ))
}

# "median p95" in milliseconds of the microsecond figures on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    p = v[int(NR * 0.95 + 0.999999)]
    printf "%.2f %.2f\n", m / 1000, p / 1000 }'
}

peak_mib() {
  (/usr/bin/time -f %M "$@" 2>&1 >/dev/null || true) | tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }'
}

# fsync + fdatasync calls of one run of the command.
syncs() {
  strace -f -qq -c -e trace=fsync,fdatasync -o /dev/stdout "$@" 2>/dev/null >/tmp/.bgtask-bench-strace.$$ || true
  awk '$NF == "fsync" || $NF == "fdatasync" { n += $4 } END { print n + 0 }' /tmp/.bgtask-bench-strace.$$
  rm -f /tmp/.bgtask-bench-strace.$$
}

# Moves the battery's energy by a little, so the percentage and its settings change.
nudge() {
  local file=$1/BAT0/energy_now value
  value=$(cat "$file")
  if (( value % 2 )); then echo $(( value - 10001 )) >"$file"; else echo $(( value + 10001 )) >"$file"; fi
}

# Waits, untimed, until the wall clock shows another second than the last run's.
next_second() {
  local last=$1
  while [ "$(date +%s)" = "$last" ]; do sleep 0.02; done
}

run_scenes() {
  local label=$1
  printf '\n%s\n' "$label"
  printf '%-34s %8s %8s %7s %8s %8s %7s %6s %6s\n' "scene" "median" "p95" "peak" "floor" "floor" "floor" "ratio" "syncs"
  printf '%-34s %8s %8s %7s %8s %8s %7s %6s %6s\n' "" "ms" "ms" "MiB" "med ms" "p95 ms" "MiB" "" "/run"
  local scene name fixture entry home supply
  for scene in "${scenes[@]}"; do
    IFS='|' read -r name fixture entry <<<"$scene"
    home=$(mktemp -d)
    supply=$home/power_supply
    cp -r "$fixture" "$supply"
    export ZANDRELL_HOME=$home ZANDRELL_POWER_SUPPLY=$supply
    unset ZANDRELL_BATTERY
    local handoff=$home/floor-handoff.txt
    local first_syncs
    first_syncs=$(syncs "$host" "$entry")
    local host_times=$home/host.times floor_times=$home/floor.times i last
    last=$(date +%s)
    for ((i = 0; i < runs; i++)); do
      nudge "$supply"
      next_second "$last"
      if (( i % 2 )); then
        time_once "$host" "$entry" >>"$host_times"
        time_once "$floor" "$supply/BAT0" "$handoff" >>"$floor_times"
      else
        time_once "$floor" "$supply/BAT0" "$handoff" >>"$floor_times"
        time_once "$host" "$entry" >>"$host_times"
      fi
      last=$(date +%s)
    done
    nudge "$supply"; next_second "$last"
    local host_peak floor_peak run_syncs
    host_peak=$(peak_mib "$host" "$entry")
    floor_peak=$(peak_mib "$floor" "$supply/BAT0" "$handoff")
    nudge "$supply"; next_second "$(date +%s)"
    run_syncs=$(syncs "$host" "$entry")
    read -r hm hp < <(summary <"$host_times")
    read -r fm fp < <(summary <"$floor_times")
    printf '%-34s %8s %8s %7s %8s %8s %7s %6s %6s\n' "$name" "$hm" "$hp" "$host_peak" "$fm" "$fp" "$floor_peak" \
      "$(awk -v a="$hm" -v b="$fm" 'BEGIN { printf "%.1fx", a / b }')" "$run_syncs"
    printf '%-34s first run in a fresh home: %s syncs\n' "" "$first_syncs"
    rm -rf "$home"
  done
}

if [ "${BGTASK_BENCH_IN_SESSION:-}" = 1 ]; then
  run_scenes "with a session bus (dbus-run-session, no notification server)"
  exit 0
fi

printf 'zandrell-bgtask, %s real runs per scene, %s\n' "$runs" "$host"
( unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR; run_scenes "without a session bus" )
if command -v dbus-run-session >/dev/null; then
  BGTASK_BENCH_IN_SESSION=1 dbus-run-session -- "$0" "$build" "$runs"
else
  echo "dbus-run-session is not installed: no figures with a session bus" >&2
fi
