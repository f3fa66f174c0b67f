# The WebAssembly build: Debian's emscripten, the art's libraries from build/web-deps
# (scripts/web/deps.sh), and node to run what it builds (CTest runs welko-sim.js through it).
#   cmake -S . -B build/web -DCMAKE_TOOLCHAIN_FILE=scripts/web/toolchain.cmake
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

get_filename_component(_welko_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(WELKO_WEB_DEPS "${_welko_root}/build/web-deps/prefix" CACHE PATH "The web libraries' prefix")
list(APPEND CMAKE_FIND_ROOT_PATH "${WELKO_WEB_DEPS}")
# pkg-config finds the web libraries and never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${WELKO_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_program(WELKO_NODE node REQUIRED)
# Node 18 and later fetch the .wasm with fetch(), which this emscripten's loader cannot use.
set(CMAKE_CROSSCOMPILING_EMULATOR "${WELKO_NODE};--no-experimental-fetch" CACHE STRING "" FORCE)

# The browser has no SDL and no threads without cross-origin isolation.
set(WELKO_WITH_SDL OFF CACHE BOOL "" FORCE)
set(WELKO_THREADS OFF CACHE BOOL "" FORCE)
set(WELKO_BENCH OFF CACHE BOOL "" FORCE)
