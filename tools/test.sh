#!/usr/bin/env bash
# The test command: builds, stages, and runs every test under Wine with a private Xvfb.
# Extra arguments go to ctest (for example: -L unit, -R hwlib).
set -euo pipefail
. "$(dirname "$0")/env.sh"
"$VELMORA_ROOT/tools/build.sh"

wine_prefix_init
xvfb_up
wineserver_up
trap 'wineserver_down; xvfb_down' EXIT

ctest --test-dir "$VELMORA_BUILD/x86_64" --output-on-failure -j "$(nproc)" "$@"
