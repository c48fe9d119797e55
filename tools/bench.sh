#!/usr/bin/env bash
# The benchmark: one driver request against one full reading set, through the staged
# library and the simulated driver under Wine; then the program's own poll against the driver
# requests it makes, and its CPU time and private bytes over a minute of polling.
set -euo pipefail
. "$(dirname "$0")/env.sh"
"$VELMORA_ROOT/tools/build.sh"
wine_prefix_init
wineserver_up
xvfb_up
trap 'wineserver_down; xvfb_down' EXIT
stage="Z:$(echo "$VELMORA_BUILD/win64/Velmora" | tr / '\\')"
wine "$VELMORA_BUILD/x86_64/tests/bench/velmora_bench.exe" "$stage"
wine "$VELMORA_BUILD/x86_64/tests/bench/velmora_poll_bench.exe" "$stage" "${VELMORA_BENCH_SECONDS:-60}" 2>/dev/null
