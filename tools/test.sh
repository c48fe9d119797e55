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

# The in-process suites first, side by side; then the suites with windows and the driver service,
# which take turns on the display. Started beside the first of those, a short suite now and then
# stalled under Wine for minutes.
rc=0
ctest --test-dir "$VELMORA_BUILD/x86_64" --output-on-failure -j "$(nproc)" -L unit "$@" || rc=$?
ctest --test-dir "$VELMORA_BUILD/x86_64" --output-on-failure -j "$(nproc)" -LE unit "$@" || rc=$?
exit $rc
