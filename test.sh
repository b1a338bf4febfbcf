#!/usr/bin/env bash
# Builds everything and runs every test.
source "$(dirname "$0")/tools/scripts/prepare.sh" tests
kvx_build
cd "$KVX_BUILD"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" "$@"
