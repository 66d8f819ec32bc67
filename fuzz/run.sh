#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each one for a
# bounded time under AddressSanitizer and UndefinedBehaviorSanitizer with leak detection.
#   fuzz/run.sh [seconds per target, default 60]
# BUILD_DIR may name the build folder (default build-fuzz), CMAKE_ARGS add options to it. New inputs that reach new code go
# into the build folder, never into the seed corpus in the tree; an input that makes a target
# fail is kept there as <target>-crash-... and the script fails.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}

BUILD_DIR="$build" \
EXTRA_PACKAGES="clang-14 libclang-rt-14-dev" \
CMAKE_ARGS="${CMAKE_ARGS:-} -DCMAKE_CXX_COMPILER=clang++-14 -DQUILL_FUZZ=ON -DQUILL_TESTS=OFF -DQUILL_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo" \
BUILD_TARGET=fuzz_targets \
  "$root/scripts/setup.sh" build

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
while read -r target; do
  [ -n "$target" ] || continue
  found="$build/fuzz/corpus-$target"
  mkdir -p "$found"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$build/fuzz/$target-" -print_final_stats=1)
  dict="$root/fuzz/$target.dict"
  if [ -f "$dict" ]; then options+=(-dict="$dict"); fi
  echo "Fuzzing $target for ${seconds}s"
  "$build/fuzz/$target" "${options[@]}" "$found" "$root/fuzz/corpus/$target"
done < "$build/fuzz/targets.txt"
