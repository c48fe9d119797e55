#!/usr/bin/env bash
# The run command: builds, stages and starts Velmora.exe under Wine on the simulated chip.
# With DISPLAY set the window appears there; without, a private Xvfb is started and a
# screenshot is saved under build/. Runs until interrupted, or --seconds N.
set -euo pipefail
. "$(dirname "$0")/env.sh"

seconds=
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    *) echo "usage: tools/run.sh [--seconds N]" >&2; exit 2 ;;
  esac
done

"$VELMORA_ROOT/tools/build.sh"
wine_prefix_init
headless=
[ -n "${DISPLAY:-}" ] || headless=1
xvfb_up
wineserver_up
trap 'wineserver_down; xvfb_down' EXIT
# The demo chip: temperatures wander and fan counts ripple (read when the driver starts).
wine reg add 'HKLM\SOFTWARE\Velmora\SimChip' /v Demo /t REG_DWORD /d 1 /f >/dev/null 2>&1

stage=$VELMORA_BUILD/win64/Velmora
cd "$stage"
wine ./Velmora.exe &
app=$!

if [ -n "$headless" ]; then
  sleep 8
  shot=$VELMORA_BUILD/screenshot.png
  import -window root "$shot"
  echo "Velmora is running on the simulated chip; screenshot: $shot"
fi
if [ -n "$seconds" ]; then
  sleep "$seconds"
  kill "$app" 2>/dev/null || true
fi
wait "$app" || true
