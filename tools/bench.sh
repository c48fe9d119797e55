#!/usr/bin/env bash
# The benchmark: one driver request against one full reading set, through the staged
# library and the simulated driver under Wine.
set -euo pipefail
. "$(dirname "$0")/env.sh"
"$VELMORA_ROOT/tools/build.sh"
wine_prefix_init
wineserver_up
trap wineserver_down EXIT
wine "$VELMORA_BUILD/x86_64/tests/bench/velmora_bench.exe" "Z:$(echo "$VELMORA_BUILD/win64/Velmora" | tr / '\\')"
