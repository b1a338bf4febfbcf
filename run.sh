#!/usr/bin/env bash
# Builds the program and its data folder (no tests) and starts it there.
source "$(dirname "$0")/tools/scripts/prepare.sh" program
kvx_first_build_notice
kvx_build_once kvx_program
cd "$KVX_BUILD/data"
exec ./kvx "$@"
