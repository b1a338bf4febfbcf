#!/usr/bin/env bash
# tools/sanitize.sh [ctest arguments]: builds the program, its data folder and
# every test program with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer in a build folder of its own (build-sanitize), then runs the tests
# there with leak checking on. Any report fails the test that made it. Slower
# than ./test.sh and not part of it; run it before a change that touches
# memory, lifetimes or parsing lands. KVX_JOBS limits the parallel jobs.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/scripts/prepare.sh" tests
build="$KVX_ROOT/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$KVX_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_REQUIRE_TESTS=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi

# The fuzz targets are a build of their own inside this one, whose build tool
# takes its job count from CMAKE_BUILD_PARALLEL_LEVEL; built first, on their
# own, they keep to the limit too.
jobs="${KVX_JOBS:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
# The build runs its own tools (pack builder, texture maker) to make the data
# folder; their leaks at exit are not what this run looks for.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" --target kvx_fuzz
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$KVX_ROOT/tools/sanitize-leaks.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --parallel "$jobs" "$@"
