#!/usr/bin/env bash
# Set-up, build, play and test Welko on Debian 12.
#   ./run.sh play    install what is missing, build, start the game
#   ./run.sh test    install what is missing, build with warnings as errors, run every test
#                    (normal g++, clang++ with the sanitizers, headless without SDL, touch), fuzz the
#                    save reader, the world loader and the replay reader and player
#                    (WELKO_FUZZ_SECONDS each, default 60), then ./run.sh web test
#   ./run.sh web         build as below, then serve the game's page on http://127.0.0.1:8080/
#   ./run.sh web build   install what the browser build needs, build its libraries once into
#                        build/web-deps (kept between runs), then the WebAssembly build in
#                        build/web (the page in build/web/site; welko-sim.js, run by node)
#   ./run.sh web test    build, then run the harness scenarios and the golden replays under node
#                        (CTest), compare each with the native welko-sim when one is built, and
#                        play the page in headless Chromium on a desktop and a phone shape
#                        (scripts/web/test-browser.sh; its screenshots land in build/web/shots)
#   ./run.sh web bench   build, then measure the page's budgets (scripts/web/bench-budgets.sh)
# Run as root or with sudo; the build and the game then run as the invoking user.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libsdl2-image-dev libcairo2-dev fonts-dejavu-core libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth clang libclang-rt-14-dev)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Under sudo, build and play as the user who asked, not as root.
as_user() {
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    sudo -u "$SUDO_USER" -H "$@"
  else
    "$@"
  fi
}

JOBS=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  as_user cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  as_user cmake --build "$dir" -j"$JOBS"
}

run_tests() {  # run_tests DIR [VAR=value...]
  local dir=$1; shift
  (cd "$dir" && as_user env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@" \
     ctest --output-on-failure -j"$JOBS" --timeout 600)
}

# The browser build: Debian's emscripten, node to run it, and Debian's source packages of the
# libraries the art needs (a deb-src entry of our own when the machine has none).
WEB_PACKAGES=(emscripten autotools-dev patch xz-utils python3 fonts-dejavu-core)
# The browser the page is tested in, unless one is named (WELKO_CHROMIUM) or on PATH already.
if [ -z "${WELKO_CHROMIUM:-}" ] && ! command -v chromium >/dev/null; then WEB_PACKAGES+=(chromium); fi

install_web_packages() {
  local SUDO="" missing=()
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  for p in "${WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # A node from elsewhere (with its own npm) serves as well as Debian's.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  local have_src=no
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    have_src=yes
  fi
  [ ${#missing[@]} -eq 0 ] && [ $have_src = yes ] && return 0
  if [ $have_src = no ]; then
    echo "Adding a deb-src entry (/etc/apt/sources.list.d/welko-deb-src.*) for apt-get source"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $SUDO tee /etc/apt/sources.list.d/welko-deb-src.sources >/dev/null
    else
      grep -hE '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        $SUDO tee /etc/apt/sources.list.d/welko-deb-src.list >/dev/null
    fi
  fi
  [ ${#missing[@]} -gt 0 ] && echo "Installing: ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  if [ ${#missing[@]} -gt 0 ]; then
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# A node that is not Debian's finds the modules emscripten needs (acorn) among Debian's.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

web_build() {
  install_web_packages
  local start=$SECONDS
  as_user "$ROOT/scripts/web/deps.sh" "$ROOT/build/web-deps"
  echo "Web libraries ready in $((SECONDS - start)) s"
  start=$SECONDS
  as_user cmake -S "$ROOT" -B "$ROOT/build/web" -DCMAKE_TOOLCHAIN_FILE="$ROOT/scripts/web/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DWELKO_WERROR=ON >/dev/null
  as_user cmake --build "$ROOT/build/web" -j"$JOBS"
  echo "WebAssembly build ready in $((SECONDS - start)) s"
}

web_test() {
  web_build
  (cd "$ROOT/build/web" && as_user ctest --output-on-failure -j"$JOBS" --timeout 600)
  # Byte for byte what the native harness prints, when there is one to compare with.
  local native=""
  for d in normal headless; do
    [ -x "$ROOT/build/$d/welko-sim" ] && native="$ROOT/build/$d/welko-sim" && break
  done
  if [ -n "$native" ]; then
    as_user "$ROOT/scripts/web/compare-native.sh" "$native" "$ROOT/build/web/welko-sim.js"
  else
    echo "No native welko-sim built (./run.sh test builds one): not compared"
  fi
  as_user "$ROOT/scripts/web/test-browser.sh" "$ROOT/build/web/site"
}

case "${1:-}" in
  play)
    install_packages
    build "$ROOT/build/normal" -DWELKO_TESTS=OFF -DWELKO_BENCH=OFF -DWELKO_WERROR=OFF
    exec_cmd=("$ROOT/build/normal/welko")
    as_user "${exec_cmd[@]}"
    ;;
  test)
    install_packages
    # The test builds treat a warning as an error; ./run.sh play does not.
    echo "== normal build =="
    build "$ROOT/build/normal" -DWELKO_WERROR=ON
    run_tests "$ROOT/build/normal"
    # clang++ with the sanitizers: one build holds the code to clang's warnings and runs every test
    # under AddressSanitizer and UndefinedBehaviorSanitizer.
    echo "== clang++ build with AddressSanitizer + UndefinedBehaviorSanitizer =="
    build "$ROOT/build/asan" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DWELKO_SANITIZE=ON \
      -DWELKO_BENCH=OFF -DWELKO_WERROR=ON
    run_tests "$ROOT/build/asan" \
      "ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
      "UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
      "LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp}"
    echo "== headless build (no SDL: the harness and the tests only) =="
    build "$ROOT/build/headless" -DWELKO_WITH_SDL=OFF -DWELKO_BENCH=OFF -DWELKO_WERROR=ON
    run_tests "$ROOT/build/headless"
    echo "== touch build =="
    build "$ROOT/build/touch" -DWELKO_TOUCH_BUILD=ON -DWELKO_BENCH=OFF -DWELKO_WERROR=ON
    run_tests "$ROOT/build/touch"
    echo "== fuzzing the save-file reader, the saved-world loader and the replays (clang, libFuzzer) =="
    as_user "$ROOT/scripts/fuzz.sh" "${WELKO_FUZZ_SECONDS:-60}" "$ROOT/build/fuzz"
    echo "== WebAssembly build: the harness under node, the page in headless Chromium =="
    web_test
    echo "All tests passed."
    ;;
  web)
    case "${2:-}" in
      build) web_build ;;
      test) web_test ;;
      bench) web_build && as_user "$ROOT/scripts/web/bench-budgets.sh" "$ROOT/build/web/site" ;;
      "")
        web_build
        echo "Serving build/web/site at http://127.0.0.1:8080/ (Ctrl+C stops)"
        as_user python3 -m http.server 8080 --bind 127.0.0.1 --directory "$ROOT/build/web/site"
        ;;
      *) echo "usage: $0 web [build|test|bench]" >&2; exit 2 ;;
    esac
    ;;
  *)
    echo "usage: $0 play|test|web [build|test|bench]" >&2
    exit 2
    ;;
esac
