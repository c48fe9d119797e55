#!/usr/bin/env bash
# The benchmark, in one run: one driver request against one full reading set through the staged
# library; the program's start step by step and one full poll against the driver requests it
# makes (inside a benchmark process); then the staged Velmora.exe started as a user starts it,
# against the platform's floors: a bare process making the poll's requests once a second (CPU)
# and a minimal window of the main window's class and size (start to visible, private bytes).
# VELMORA_BENCH_SECONDS (default 20) is each CPU figure's measuring time. It reports figures and
# never fails the tests.
set -euo pipefail
. "$(dirname "$0")/env.sh"
"$VELMORA_ROOT/tools/build.sh"
wine_prefix_init
wineserver_up
xvfb_up
trap 'wineserver_down; xvfb_down' EXIT
win() { echo "Z:$1" | tr / '\\'; }
stage=$VELMORA_BUILD/win64/Velmora
benches=$VELMORA_BUILD/x86_64/tests/bench
work=$VELMORA_BUILD/bench
seconds=${VELMORA_BENCH_SECONDS:-20}
rm -rf "$work"
mkdir -p "$work"

wine "$benches/velmora_bench.exe" "$(win "$stage")"
echo
wine "$benches/velmora_poll_bench.exe" "$(win "$stage")" "$(win "$work/requests.txt")" "$(win "$work/ratio.txt")" 2>/dev/null
echo

# The program's own folder, fresh from the stage, on the demo chip (temperatures drift, fans answer).
cp -r "$stage" "$work/Velmora"
wine reg delete 'HKLM\SOFTWARE\Velmora\SimChip' /f >/dev/null 2>&1 || true
wine reg add 'HKLM\SOFTWARE\Velmora\SimChip' /v Demo /t REG_DWORD /d 1 /f >/dev/null 2>&1
wine "$benches/velmora_launch.exe" "$(win "$work/Velmora")" "$(win "$benches/velmora_floor.exe")" \
  "$(win "$work/requests.txt")" "$(cat "$work/ratio.txt" 2>/dev/null || echo 0)" "$seconds" 2>/dev/null
wine reg delete 'HKLM\SOFTWARE\Velmora\SimChip' /f >/dev/null 2>&1 || true
