#!/usr/bin/env bash
# deps.sh DIR: build the libraries the art needs (zlib, pixman, freetype, cairo) for WebAssembly
# from Debian's own source packages, into DIR/prefix. A library already built is skipped, so
# DIR is kept between runs. Needs emscripten and a deb-src entry (./run.sh web sets both up).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
DIR=$(mkdir -p "$1" && cd "$1" && pwd)
PREFIX=$DIR/prefix
JOBS=$(nproc 2>/dev/null || echo 2)
JOBS=${WELKO_WEB_JOBS:-$JOBS}
mkdir -p "$DIR/downloads" "$DIR/src" "$PREFIX"

# A node that is not Debian's finds the modules emscripten needs (acorn) among Debian's.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
export PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig
export EM_PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig  # what emconfigure hands on to pkg-config
export CFLAGS="-O2"
export CPPFLAGS="-I$PREFIX/include"
export LDFLAGS="-L$PREFIX/lib"

# fetch PACKAGE ORIG-GLOB: the upstream tarball of Debian's source package, unpacked fresh into
# DIR/src/PACKAGE. apt checks each file it fetches against the archive's hashes. Only the
# upstream tarball is used: Debian's packaging changes are not needed here, and a mirror that
# lacks one of them still serves the rest.
fetch() {
  local pkg=$1 glob=$2 tarball
  tarball=$(ls "$DIR/downloads"/$glob 2>/dev/null | head -1 || true)
  if [ -z "$tarball" ]; then
    (cd "$DIR/downloads" && apt-get source -q --download-only "$pkg" 2>&1) || true
    tarball=$(ls "$DIR/downloads"/$glob 2>/dev/null | head -1 || true)
  fi
  if [ -z "$tarball" ]; then
    echo "deps.sh: apt-get source $pkg gave no upstream tarball (is there a deb-src entry?)" >&2
    exit 1
  fi
  rm -rf "$DIR/src/$pkg"
  mkdir -p "$DIR/src/$pkg"
  tar -xf "$tarball" -C "$DIR/src/$pkg" --strip-components=1
}

# Autotools scripts older than the target: a config.sub that knows wasm32-unknown-emscripten.
fresh_config_sub() {
  local f
  for f in $(find . -name config.sub); do cp /usr/share/misc/config.sub "$f"; done
}

# What a library's build depends on here: this script and the patch. A library built by another
# version of either is built again.
RECIPE=$(cat "$0" "$HERE/cairo-function-types.patch" | sha256sum | cut -c1-16)

# step NAME: build NAME with build_NAME unless it is built already; its output goes to DIR/NAME.log.
step() {
  local name=$1 start=$SECONDS
  [ "$(cat "$DIR/$name.done" 2>/dev/null)" = "$RECIPE" ] && return 0
  echo "deps.sh: building $name"
  if ! ( "build_$name" ) > "$DIR/$name.log" 2>&1; then
    tail -30 "$DIR/$name.log" >&2
    echo "deps.sh: $name failed; the whole log is $DIR/$name.log" >&2
    exit 1
  fi
  echo "$RECIPE" > "$DIR/$name.done"
  echo "deps.sh: $name built in $((SECONDS - start)) s"
}

build_zlib() {
  fetch zlib 'zlib_*.orig.tar.*'
  (cd "$DIR/src/zlib" &&
   emconfigure ./configure --static --prefix="$PREFIX" &&
   emmake make -j"$JOBS" libz.a &&
   emmake make install)
}

build_pixman() {
  fetch pixman 'pixman_*.orig.tar.*'
  (cd "$DIR/src/pixman" && fresh_config_sub &&
   emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$PREFIX" --disable-shared \
     --enable-static --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 \
     --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt \
     --disable-mips-dspr2 --disable-gcc-inline-asm --disable-gtk --disable-libpng &&
   emmake make -j"$JOBS" -C pixman &&
   emmake make -C pixman install &&
   emmake make install-pkgconfigDATA)
}

build_freetype() {
  fetch freetype 'freetype_*.orig.tar.*'
  (cd "$DIR/src/freetype" &&
   emcmake cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
     -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
     -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
   cmake --build build -j"$JOBS" &&
   cmake --install build)
}

build_cairo() {
  fetch cairo 'cairo_*.orig.tar.*'
  (cd "$DIR/src/cairo" && fresh_config_sub &&
   patch -p1 -s < "$HERE/cairo-function-types.patch" &&
   CPPFLAGS="$CPPFLAGS -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no \
   emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$PREFIX" --disable-shared \
     --enable-static --disable-xlib --disable-xcb --disable-xlib-xrender --disable-fc \
     --enable-ft --enable-png=no --disable-ps --disable-pdf --disable-svg --disable-script \
     --disable-interpreter --disable-trace --disable-gobject --disable-valgrind \
     --disable-full-testing --disable-symbol-lookup &&
   emmake make -j"$JOBS" -C src libcairo.la &&
   emmake make -C src install-libLTLIBRARIES install-cairoincludeHEADERS \
     install-nodist_cairoincludeHEADERS install-pkgconfigDATA)
}

for lib in zlib pixman freetype cairo; do step "$lib"; done
