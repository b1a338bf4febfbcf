#!/usr/bin/env bash
# Builds the program and starts it in its data folder.
source "$(dirname "$0")/tools/scripts/prepare.sh"
cd "$KVX_BUILD/data"
exec ./kvx "$@"
