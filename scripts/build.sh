#!/usr/bin/env bash
# Configures and builds one variant into build/<variant>: release (default), asan, tsan.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-release}
case "$variant" in
  release) flags=() ;;
  asan) flags=(-DZANDRELL_SANITIZE=ON -DZANDRELL_BUILD_BENCH=OFF) ;;
  tsan) flags=(-DZANDRELL_TSAN=ON -DZANDRELL_BUILD_BENCH=OFF) ;;
  *) echo "unknown build variant: $variant (release, asan, tsan)" >&2; exit 2 ;;
esac

dir=build/$variant
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
fi
cmake --build "$dir" -- -j"$(nproc)" ${ZANDRELL_NINJA_FLAGS:-}
