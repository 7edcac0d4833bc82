#!/usr/bin/env bash
# Starts the window application headless, each start a fresh process, on three sample tables
# (empty, 14 days and a year of samples taken one a minute): median and p95 over RUNS starts of
# the time to the splash's first frame, to the end of the start-up load, to the main page's first
# frame with values computed and to the first frame in which a value is visible (the panels
# come in after the page's fixed waits), of the longest wait between two frames up to the
# values frame, and the resident memory
# once the page is shown; then one start that stays 10 s idle after the page's entrance animation
# for its CPU time and frames. Last, the real executable, idle, read from outside through /proc.
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]     (defaults: build/release, 20)
# One untimed start first in each package root, as on a machine where the application has run
# before (the first start of a root creates its settings and table). Phases: bench/StartupBench.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-20}
bench=$build/bin/StartupBench
app=$build/bin/zandrell

for program in "$bench" "$app"; do
  if [ ! -x "$program" ]; then
    echo "no $program: build StartupBench and zandrell first" >&2
    exit 2
  fi
done
if [ "$runs" -lt 10 ]; then
  echo "at least 10 runs" >&2
  exit 2
fi

# name | rows
scenes=("empty table|0" "14 days (20160 rows)|20160" "a year (500000 rows)|500000")

units=$(mktemp -d)
homes=()
trap 'rm -rf "$units" "${homes[@]}"' EXIT
export ZANDRELL_BATTERY=simulated QT_QPA_PLATFORM=offscreen ZANDRELL_SYSTEMCTL=/bin/false
export ZANDRELL_SYSTEMD_USER_DIR=$units

# One start, timed from just before exec.
start_once() {
  ( export ZANDRELL_BENCH_LAUNCH=$EPOCHREALTIME; exec "$bench" "$@" 2>/dev/null )
}

# The values of KEY in the key=value lines on standard input.
field() {
  awk -v key="$1" '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == key) print kv[2] } }'
}

# "median p95" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    p = v[int(NR * 0.95 + 0.999999)]
    printf "%.1f %.1f\n", m, p }'
}

printf 'StartupBench, %s starts per table, %s\n' "$runs" "$bench"
printf 'times in ms from exec; median / p95\n'
printf '%-22s %13s %13s %13s %13s %13s %13s %13s %13s %11s\n' "table" "main()" "host made" "splash frame" \
  "load done" "page shown" "values frame" "value visible" "longest gap" "RSS MiB"
for scene in "${scenes[@]}"; do
  IFS='|' read -r name rows <<<"$scene"
  home=$(mktemp -d)
  homes+=("$home")
  export ZANDRELL_HOME=$home
  first=$(start_once || true)
  if [ "$rows" -gt 0 ]; then "$bench" --fill "$rows"; fi
  start_once >/dev/null || true
  lines=$(for ((i = 0; i < runs; i++)); do start_once || echo "failed" >&2; done)
  row=$(printf '%-22s' "$name")
  for key in main host splash loaded values visible max_gap rss_mib; do
    read -r median p95 < <(field "$key" <<<"$lines" | summary)
    if [ "$key" = values ]; then
      read -r pm pp < <(field page <<<"$lines" | summary)
      row+=$(printf ' %6s / %-6s' "$pm" "$pp")
    fi
    row+=$(printf ' %6s / %-6s' "$median" "$p95")
  done
  echo "$row"
  printf '%-22s first start of the fresh root (empty): splash %s, values %s, visible %s\n' "" \
    "$(field splash <<<"$first")" "$(field values <<<"$first")" "$(field visible <<<"$first")"
  idle=$(start_once 10)
  printf '%-22s idle 10 s after the entrance animation: %s ms CPU, %s frames\n' "" \
    "$(field idle_cpu_ms <<<"$idle")" "$(field idle_frames <<<"$idle")"
done

# The real executable on the last table: memory once started, CPU over 10 idle seconds.
"$app" >/dev/null 2>&1 &
pid=$!
sleep 4
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
rss=$(awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
printf '\nzandrell itself (a year table): RSS %.1f MiB; 10 s idle: %d ms CPU\n' "$rss" \
  $(( (after - before) * 1000 / $(getconf CLK_TCK) ))
