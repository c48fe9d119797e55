#!/usr/bin/env bash
# The run command: builds, stages and starts Velmora.exe under Wine on the simulated chip in
# its demo scenario (temperatures drift, fans answer). With DISPLAY set the window appears
# there; without, a private Xvfb is started and a screenshot is saved under build/. Runs until
# interrupted, or for --seconds N. Either way the program is asked to close as the tray menu
# does, so it releases its library and the library removes the "Harlox" driver service.
set -euo pipefail
. "$(dirname "$0")/env.sh"

usage() { echo "usage: tools/run.sh [--seconds N]" >&2; exit 2; }
seconds=
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) [[ ${2:-} =~ ^[0-9]+$ ]] || usage; seconds=$2; shift 2 ;;
    *) usage ;;
  esac
done

"$VELMORA_ROOT/tools/build.sh"

# The helper that waits for the window and closes it runs under Wine too.
helper=$VELMORA_BUILD/runhelper/velmora-window.exe
helper_src=$VELMORA_ROOT/tools/runhelper/velmora-window.c
if [ ! -f "$helper" ] || [ "$helper_src" -nt "$helper" ]; then
  mkdir -p "$(dirname "$helper")"
  x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -Werror -static -o "$helper" "$helper_src"
fi

wine_prefix_init
headless=
[ -n "${DISPLAY:-}" ] || headless=1
xvfb_up
wineserver_up

app=
stop_program() {
  if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then
    wine "$helper" close >/dev/null 2>&1 || true
    for _ in $(seq 300); do
      kill -0 "$app" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
      echo "Velmora did not close within 30 s; stopping it" >&2
      kill "$app" 2>/dev/null || true
      wait "$app" 2>/dev/null || true
    fi
  fi
  # The library's unload stops and deletes the service; the deletion completes once the
  # driver has stopped. Only a program that was stopped leaves it behind: remove it then.
  local gone=
  for _ in $(seq 50); do
    if ! wine sc query Harlox >/dev/null 2>&1; then gone=1; break; fi
    sleep 0.2
  done
  if [ -z "$gone" ]; then
    echo "removing the Harlox service left behind" >&2
    wine sc stop Harlox >/dev/null 2>&1 || true
    wine sc delete Harlox >/dev/null 2>&1 || true
  fi
  wineserver_down
  xvfb_down
}
trap stop_program EXIT
trap 'exit 130' INT TERM

# The demo chip, whatever an earlier run or test left: the default chip, temperatures
# wandering, fans following their modes (read when the driver starts).
wine reg delete 'HKLM\SOFTWARE\Velmora\SimChip' /f >/dev/null 2>&1 || true
wine reg add 'HKLM\SOFTWARE\Velmora\SimChip' /v Demo /t REG_DWORD /d 1 /f >/dev/null 2>&1

# Its own session, so that Ctrl-C reaches this script, which closes the program, and not Wine.
# Wine's own messages (the sound system's among them) go to a log, not the terminal.
log=$VELMORA_BUILD/run-wine.log
cd "$VELMORA_BUILD/win64/Velmora"
setsid wine ./Velmora.exe 2>"$log" &
app=$!

# The first start of a fresh folder measures the fans (about five seconds) before the window
# shows. Wait for the window, or a message box in its place, while the program lives.
answer=$(mktemp)
wine "$helper" wait 120 >"$answer" 2>/dev/null &
waiter=$!
while kill -0 "$waiter" 2>/dev/null && kill -0 "$app" 2>/dev/null; do sleep 0.2; done
status=0
if kill -0 "$waiter" 2>/dev/null; then
  kill "$waiter" 2>/dev/null || true
  wait "$waiter" 2>/dev/null || true
  status=3
else
  wait "$waiter" || status=$?
fi
message=$(tr -d '\r' <"$answer")
rm -f "$answer"
case $status in
  0) echo "Velmora is running on the simulated chip." ;;
  2) echo "Velmora shows a message instead of its window: $message" >&2 ;;
  3) echo "Velmora ended before its window appeared (Wine's log: $log)" >&2; exit 1 ;;
  *) echo "Velmora's window did not appear within 120 s (Wine's log: $log)" >&2; exit 1 ;;
esac

if [ -n "$headless" ]; then
  sleep 3  # a few polls, so the readings are on the window
  shot=$VELMORA_BUILD/screenshot.png
  import -window root "$shot"
  echo "Screenshot: $shot"
fi

if [ -n "$seconds" ]; then
  end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ] && kill -0 "$app" 2>/dev/null; do sleep 1; done
else
  echo "Press Ctrl-C to close it."
  while kill -0 "$app" 2>/dev/null; do sleep 1; done
fi
