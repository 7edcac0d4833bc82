#!/usr/bin/env bash
# Sets up the machine, builds the release variant and starts the battery monitor.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
./scripts/build.sh release

app=build/release/bin/zandrell
if [ ! -x "$app" ]; then
  echo "Built every layer. The window application is not part of the build yet, so there is"
  echo "nothing to start; the test command runs what exists: ./scripts/test.sh"
  exit 0
fi
exec "$app" "$@"
