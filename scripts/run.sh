#!/usr/bin/env bash
# Sets up the machine, builds the release variant and starts the battery monitor. Without a
# display (a server, a container) it runs under a virtual X server, which it installs.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
./scripts/build.sh release

app=build/release/bin/zandrell
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "$app" "$@"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
fi
echo "No display: running under xvfb-run (nothing is shown; Ctrl+C ends it)."
exec xvfb-run -a "$app" "$@"
