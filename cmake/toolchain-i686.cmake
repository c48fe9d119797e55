# The shipped 32-bit build: compiled and linked, not run here.
set(VELMORA_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
