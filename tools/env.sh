# Sourced by the build, run and test commands: paths, the private Wine prefix, Xvfb.
VELMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELMORA_BUILD=$VELMORA_ROOT/build
export WINEPREFIX=$VELMORA_BUILD/wineprefix
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono/Gecko download prompts, no desktop menu entries from the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Creates the prefix once; later calls cost nothing. Bump the marker when the set-up changes.
wine_prefix_init() {
  local marker=$WINEPREFIX/.velmora-ready-3
  if [ ! -f "$marker" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    # Wine's own fonts (Marlett draws the title bars' buttons) are not found where Debian puts
    # them; the prefix's font folder is always searched.
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # Without a window manager (Xvfb), managed windows make Wine wait ~2 s at every hide.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$marker"
  fi
}

# A persistent wineserver makes each Wine start cost a tenth of a second, not seconds.
# It and Xvfb run in sessions of their own, so that Ctrl-C in the terminal reaches the
# command, whose exit handler then ends them in order, and not them directly.
wineserver_up() {
  setsid wineserver -p 2>/dev/null || true  # one may already be up for this prefix
  wine cmd /c exit 0 >/dev/null 2>&1 || true
}

wineserver_down() {
  wineserver -k 2>/dev/null || true
}

# Starts a private Xvfb when there is no display; sets DISPLAY and VELMORA_XVFB_PID.
xvfb_up() {
  VELMORA_XVFB_PID=
  if [ -n "${DISPLAY:-}" ]; then return 0; fi
  local n=90
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  VELMORA_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

xvfb_down() {
  if [ -n "${VELMORA_XVFB_PID:-}" ]; then kill "$VELMORA_XVFB_PID" 2>/dev/null || true; fi
}
