#!/usr/bin/env bash
# Builds both targets and stages the program folders:
#   build/win64/Velmora  x86_64, simulated driver (run and tested under Wine)
#   build/win32/Velmora  i686, real port-I/O driver (the release)
set -euo pipefail
. "$(dirname "$0")/env.sh"
"$VELMORA_ROOT/tools/setup.sh"

# Host tools generate the skin assets once for both targets.
if [ -f "$VELMORA_ROOT/tools/CMakeLists.txt" ]; then
  cmake -S "$VELMORA_ROOT/tools" -B "$VELMORA_BUILD/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$VELMORA_BUILD/host"
  "$VELMORA_BUILD/host/genassets" "$VELMORA_BUILD/assets"
fi

build_arch() { # arch stage-folder driver-backend
  local arch=$1 stage=$VELMORA_BUILD/$2/Velmora driver=$3
  cmake -S "$VELMORA_ROOT" -B "$VELMORA_BUILD/$arch" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$VELMORA_ROOT/cmake/toolchain-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_STAGE_DRIVER="$driver" \
    -DVELMORA_ASSET_DIR="$VELMORA_BUILD/assets" \
    -DVELMORA_STAGE_DIR="$VELMORA_BUILD/win64/Velmora" >/dev/null
  cmake --build "$VELMORA_BUILD/$arch"
  rm -rf "$stage"
  cmake --install "$VELMORA_BUILD/$arch" --prefix "$stage" >/dev/null
}

build_arch x86_64 win64 sim
build_arch i686 win32 real
