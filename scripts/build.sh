#!/usr/bin/env bash
# Configures and builds one variant into build/<variant>: release (default), asan, tsan, fuzz
# (the libFuzzer targets with clang, and only the libraries they link).
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-release}
case "$variant" in
  release) flags=() ;;
  asan) flags=(-DZANDRELL_SANITIZE=ON -DZANDRELL_BUILD_BENCH=OFF) ;;
  tsan) flags=(-DZANDRELL_TSAN=ON -DZANDRELL_BUILD_BENCH=OFF) ;;
  fuzz) flags=(-DZANDRELL_FUZZ=ON -DZANDRELL_BUILD_TESTS=OFF -DZANDRELL_BUILD_BENCH=OFF) ;;
  *) echo "unknown build variant: $variant (release, asan, tsan, fuzz)" >&2; exit 2 ;;
esac
targets=()
if [ "$variant" = fuzz ]; then
  export CC=clang CXX=clang++
  targets=(--target fuzz_targets)
fi

dir=build/$variant
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
fi
cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)" ${ZANDRELL_NINJA_FLAGS:-}
