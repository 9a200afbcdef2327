#!/usr/bin/env bash
# Installs what the picker needs to build (and, with --test, to test), then builds raylib 6.0 and GLFW 3.4
# from Debian's source packages into .deps/prefix unless a system raylib 6.0 is present.
# With --windows it installs the MinGW-w64 cross compiler and Wine instead, and builds the same GLFW and raylib,
# zlib and libpng (the sheet's encoder) and, with --test as well, GoogleTest, for 64-bit Windows into
# .deps/prefix-win.
# With --web it installs Debian's emscripten (and, with --test as well, Chromium and npm) and builds the same
# raylib, libwebp and giflib (the clips' encoders) for the browser into .deps/prefix-web, and raylib once more for a
# page without WebGL (the web platform with its software renderer) into .deps/prefix-web-software.
# With --live it also installs Ninja, which the live build (make live) uses.
# On Linux it also builds the same raylib for no display at all (its memory platform and software renderer) into
# .deps/prefix-memory: what sheets and clips are drawn with where there is no display.
# A second run finds everything in place and returns at once.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps="$root/.deps"
prefix="$deps/prefix"
want_test=0
want_windows=0
want_web=0
want_live=0
for arg in "$@"; do
    case $arg in
        --test) want_test=1 ;;
        --windows) want_windows=1 ;;
        --web) want_web=1 ;;
        --live) want_live=1 ;;
        *) printf 'setup: unknown option %s (known: --test, --windows, --web, --live)\n' "$arg" >&2; exit 2 ;;
    esac
done

say() { printf 'setup: %s\n' "$*"; }
die() { printf 'setup: %s\n' "$*" >&2; exit 1; }

# 1. Debian packages ---------------------------------------------------------------------------------------
pkgs="build-essential cmake pkg-config dpkg-dev libgl1-mesa-dev libx11-dev libxrandr-dev libxinerama-dev
      libxcursor-dev libxi-dev libxext-dev libpng-dev libwebp-dev libgif-dev libgtest-dev"
# Ninja for the live build (make live, and its end-to-end test).
if [ "$want_live" = 1 ] || [ "$want_test" = 1 ]; then pkgs="$pkgs ninja-build"; fi
[ "$want_test" = 1 ] && pkgs="$pkgs xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick libgl1-mesa-dri
                                  libbenchmark-dev time"
# A font with Cyrillic and Greek for the tests of --font (the program ships none: its user brings one).
[ "$want_test" = 1 ] && pkgs="$pkgs fonts-dejavu-core"
# The fuzz targets, which CI builds: clang and its runtimes (libFuzzer, the sanitizers), about 260 MB installed, and
# the font loader's own sources (stb_truetype), which the font target compiles with the sanitizers.
[ "$want_test" = 1 ] && pkgs="$pkgs clang libclang-rt-dev libstb-dev"
# The Windows build: the cross compiler (GCC with POSIX threads), Wine to run what it builds, zip for the
# package, GoogleTest's sources for the cross-built unit tests. About 1.1 GB installed.
[ "$want_windows" = 1 ] && pkgs="$pkgs g++-mingw-w64-x86-64-posix wine wine64 zip googletest"
# The browser build: Debian's emscripten (about 800 MB installed); for its tests Debian's Chromium, without the
# recommended extras, and npm for the test driver unless a node that brings its own is installed.
if [ "$want_web" = 1 ]; then
    pkgs="cmake dpkg-dev zip emscripten"
    if [ "$want_test" = 1 ]; then
        pkgs="$pkgs chromium python3"
        command -v node >/dev/null || pkgs="$pkgs nodejs"
        command -v npm >/dev/null || pkgs="$pkgs npm"
    fi
fi

missing=""
for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" != 0 ]; then
        die "missing Debian packages; run this first, then try again:
    sudo apt-get install -y$missing"
    fi
    say "installing$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

# 2. Where the libraries come from ------------------------------------------------------------------------
system_raylib_ok() {
    local d
    d=$(mktemp -d)
    printf 'cmake_minimum_required(VERSION 3.16)\nproject(p C)\nfind_package(raylib 6.0 EXACT QUIET)\nif(NOT raylib_FOUND)\n  message(FATAL_ERROR no)\nendif()\n' >"$d/CMakeLists.txt"
    if cmake -S "$d" -B "$d/b" >/dev/null 2>&1; then rm -rf "$d"; return 0; fi
    rm -rf "$d"; return 1
}

# A private apt configuration in $1/apt with deb-src lines for the suites that carry our source packages, built
# from the archive address this machine's apt already uses (signatures checked against Debian's keyring); the
# system's apt setup is left untouched. Reads the source lists and sets aptopts for apt-get and apt-cache.
private_apt() {
    local work=$1 uri keyring
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
    uri=$({ cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null || true; } \
          | grep -E '^(URIs:|deb )' | grep -v -i -E 'security|nodesource|cloud' | sed -E 's/^URIs:[[:space:]]*//; s/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//; s/[[:space:]].*$//' | head -n 1 || true)
    [ -n "$uri" ] || die "found no Debian archive address in /etc/apt sources"
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    cat >"$work/apt/sources.list" <<SRC
deb-src [signed-by=$keyring] $uri bookworm main
deb-src [signed-by=$keyring] $uri trixie main
deb-src [signed-by=$keyring] $uri forky main
deb-src [signed-by=$keyring] $uri sid main
SRC
    aptopts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=-"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o "Dir::State::status=/var/lib/dpkg/status" -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
    apt-get "${aptopts[@]}" -qq update || die "could not read the source package lists"
}

# Fetches the GLFW 3.4 and raylib 6.0 source packages into $1/src.
# Sets glfw_src and raylib_src to the unpacked trees.
fetch_sources() {
    local work=$1 raylib_ver
    private_apt "$work"
    cd "$work/src"
    apt-get "${aptopts[@]}" -qq source "glfw3=3.4-3" >/dev/null || die "could not fetch the GLFW 3.4 source package"
    raylib_ver=$(apt-cache "${aptopts[@]}" showsrc raylib 2>/dev/null | awk '/^Version: 6\.0/ {print $2}' | sort -V | tail -n 1)
    [ -n "$raylib_ver" ] || die "no raylib 6.0 source package in the lists"
    apt-get "${aptopts[@]}" -qq source "raylib=$raylib_ver" >/dev/null || die "could not fetch the raylib source package"

    glfw_src=$(readlink -f "$(find . -maxdepth 1 -type d -name 'glfw3-*' | head -n 1)")
    raylib_src=$(readlink -f "$(find . -maxdepth 1 -type d -name 'raylib-*' | head -n 1)")
    [ -d "$glfw_src" ] && [ -d "$raylib_src" ] || die "source packages did not unpack"
    cd "$root"
}

# Fetches the newest version of source package $1 whose version starts with $2 that the archive still serves
# (a suite's lists can name a version newer than the pool holds), into the current directory.
fetch_newest() {
    local name=$1 want=$2 ver
    for ver in $(apt-cache "${aptopts[@]}" showsrc "$name" 2>/dev/null | awk -v w="$want" \
                 '/^Version: / && index($2, w) == 1 {print $2}' | sort -V -r -u); do
        apt-get "${aptopts[@]}" -qq source "$name=$ver" >/dev/null 2>&1 && return 0
        rm -rf ./"$name"[-_]*
    done
    die "could not fetch a $name $want source package"
}

# Fetches the zlib 1.3 and libpng 1.6 source packages into $1/src; sets zlib_src and png_src.
fetch_png_sources() {
    local work=$1
    private_apt "$work"
    cd "$work/src"
    fetch_newest zlib "1:1.3"
    fetch_newest libpng1.6 "1.6."
    zlib_src=$(readlink -f "$(find . -maxdepth 1 -type d -name 'zlib-*' | head -n 1)")
    png_src=$(readlink -f "$(find . -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)")
    [ -d "$zlib_src" ] && [ -d "$png_src" ] || die "the zlib and libpng source packages did not unpack"
    cd "$root"
}

# Fetches the libwebp 1 and giflib 5.2 source packages (the clips' encoders; giflib 5.2 whole only in bookworm's
# pool) into $1/src; sets webp_src and gif_src.
fetch_clip_sources() {
    local work=$1
    private_apt "$work"
    cd "$work/src"
    fetch_newest libwebp "1."
    fetch_newest giflib "5.2"
    webp_src=$(readlink -f "$(find . -maxdepth 1 -type d -name 'libwebp-*' | head -n 1)")
    gif_src=$(readlink -f "$(find . -maxdepth 1 -type d -name 'giflib-*' | head -n 1)")
    [ -d "$webp_src" ] && [ -d "$gif_src" ] || die "the libwebp and giflib source packages did not unpack"
    cd "$root"
}

# giflib's library from its sources with compiler $1 and archiver $2, into $3/lib and its header into $3/include
# (its own build is a Makefile for the host, with tools and documents besides).
build_giflib() {
    local cc=$1 ar=$2 dest=$3 obj="$work/gif-build" f
    mkdir -p "$obj" "$dest/lib" "$dest/include"
    for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        "$cc" -O2 -c "$gif_src/$f.c" -o "$obj/$f.o"
    done
    rm -f "$dest/lib/libgif.a"
    "$ar" rcs "$dest/lib/libgif.a" "$obj"/*.o
    cp "$gif_src/gif_lib.h" "$dest/include/"
}

# The clips' encoders from the sources fetch_clip_sources unpacked, into $3: libwebp with its animation encoder
# (libwebpmux) and nothing else of it, configured by the command from $4 on (cmake with the target's options), and
# giflib with compiler $1 and archiver $2.
build_clip_libraries() {
    local cc=$1 ar=$2 dest=$3
    shift 3
    "$@" -S "$webp_src" -B "$work/webp-build" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
         -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
         -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=ON >/dev/null
    cmake --build "$work/webp-build" -j "$(nproc)" >/dev/null
    cmake --install "$work/webp-build" >/dev/null
    build_giflib "$cc" "$ar" "$dest"
}

# 2. raylib 6.0 for Linux --------------------------------------------------------------------------------------
build_linux() {
    if [ -f "$prefix/.done" ]; then
        return 0
    fi
    if system_raylib_ok; then
        say "using the system raylib 6.0"
        return 0
    fi

    say "building GLFW 3.4 and raylib 6.0 into .deps/prefix (once, about a minute)"
    local work="$deps/work" jobs
    rm -rf "$work" "$prefix"
    fetch_sources "$work"

    jobs=$(nproc)
    cmake -S "$glfw_src" -B "$work/glfw-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
          -DBUILD_SHARED_LIBS=OFF -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_X11=ON -DGLFW_BUILD_TESTS=OFF \
          -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_DOCS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
    cmake --build "$work/glfw-build" -j "$jobs" >/dev/null
    cmake --install "$work/glfw-build" >/dev/null

    cmake -S "$raylib_src" -B "$work/raylib-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
          -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF \
          -DPLATFORM=Desktop -DGLFW_BUILD_WAYLAND=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
    cmake --build "$work/raylib-build" -j "$jobs" >/dev/null
    cmake --install "$work/raylib-build" >/dev/null

    rm -rf "$work"
    touch "$prefix/.done"
    say "raylib 6.0 ready in .deps/prefix"
}

# 3. GLFW 3.4, raylib 6.0 and GoogleTest for Windows --------------------------------------------------------
# The same source packages, cross-compiled with the toolchain file into their own prefix and work directory.
build_windows() {
    local wprefix="$deps/prefix-win" work="$deps/work-win" jobs zlib_lib
    local cross=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
                 -DCMAKE_INSTALL_PREFIX="$wprefix" -DBUILD_SHARED_LIBS=OFF)
    jobs=$(nproc)
    if [ ! -f "$wprefix/.done" ]; then
        say "building GLFW 3.4 and raylib 6.0 for Windows into .deps/prefix-win (once, about a minute)"
        rm -rf "$work" "$wprefix"
        fetch_sources "$work"
        cmake -S "$glfw_src" -B "$work/glfw-build" "${cross[@]}" -DGLFW_BUILD_TESTS=OFF \
              -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_DOCS=OFF >/dev/null
        cmake --build "$work/glfw-build" -j "$jobs" >/dev/null
        cmake --install "$work/glfw-build" >/dev/null
        cmake -S "$raylib_src" -B "$work/raylib-build" "${cross[@]}" -DUSE_EXTERNAL_GLFW=ON \
              -DBUILD_EXAMPLES=OFF -DPLATFORM=Desktop >/dev/null
        cmake --build "$work/raylib-build" -j "$jobs" >/dev/null
        cmake --install "$work/raylib-build" >/dev/null
        rm -rf "$work"
        touch "$wprefix/.done"
        say "Windows raylib 6.0 ready in .deps/prefix-win"
    fi
    if [ ! -f "$wprefix/.png-done" ]; then
        # Static libraries only, so that the program stays one .exe.
        say "building zlib and libpng for Windows into .deps/prefix-win (once, under a minute)"
        rm -rf "$work"
        fetch_png_sources "$work"
        # Debian's zlib source leaves out contrib/, which zlib's CMake build adds unconditionally (and needs none of).
        [ -f "$zlib_src/contrib/CMakeLists.txt" ] || { mkdir -p "$zlib_src/contrib"; : >"$zlib_src/contrib/CMakeLists.txt"; }
        cmake -S "$zlib_src" -B "$work/zlib-build" "${cross[@]}" -DZLIB_BUILD_SHARED=OFF -DZLIB_BUILD_STATIC=ON \
              -DZLIB_BUILD_TESTING=OFF >/dev/null
        cmake --build "$work/zlib-build" -j "$jobs" >/dev/null
        cmake --install "$work/zlib-build" --component Development >/dev/null  # its documents are not in the source
        # zlib names its static library libzs (1.3.2) or libzlibstatic (before) on Windows.
        zlib_lib=$(find "$wprefix/lib" -maxdepth 1 \( -name libzs.a -o -name libzlibstatic.a \) | head -n 1)
        [ -n "$zlib_lib" ] || die "zlib's static library was not installed"
        cmake -S "$png_src" -B "$work/png-build" "${cross[@]}" -DZLIB_INCLUDE_DIR="$wprefix/include" \
              -DZLIB_LIBRARY="$zlib_lib" -DPNG_SHARED=OFF \
              -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_TOOLS=OFF >/dev/null
        cmake --build "$work/png-build" -j "$jobs" >/dev/null
        cmake --install "$work/png-build" >/dev/null
        rm -rf "$work"
        touch "$wprefix/.png-done"
    fi
    if [ ! -f "$wprefix/.clip-done" ]; then
        say "building libwebp and giflib for Windows into .deps/prefix-win (once, about a minute)"
        rm -rf "$work"
        fetch_clip_sources "$work"
        build_clip_libraries x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ar "$wprefix" cmake "${cross[@]}"
        rm -rf "$work"
        touch "$wprefix/.clip-done"
    fi
    if [ "$want_test" = 1 ] && [ ! -f "$wprefix/.gtest-done" ]; then
        say "building GoogleTest for Windows into .deps/prefix-win"
        rm -rf "$work"
        cmake -S /usr/src/googletest -B "$work/gtest-build" "${cross[@]}" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
              >/dev/null
        cmake --build "$work/gtest-build" -j "$jobs" >/dev/null
        cmake --install "$work/gtest-build" >/dev/null
        rm -rf "$work"
        touch "$wprefix/.gtest-done"
    fi
}

# 4. raylib 6.0 for the browser ---------------------------------------------------------------------------
# The same source package, unpatched, for emscripten's GLFW and OpenGL ES 2. Emscripten 3.1.6 ships GLFW 3.2's
# header, which lacks two calls raylib makes; cmake/web-glfw/ adds them in front of it (see the header there).
# Then the clips' encoders, libwebp and giflib, from the same source packages as for Windows, into the same prefix;
# a stage of its own, so that a prefix built before it is extended rather than built again.
# Debian's emcc loads Debian's node modules, which a node from elsewhere finds only through NODE_PATH.
# The page without WebGL: the same raylib for the web platform with its software renderer, which puts each frame
# into the canvas as a picture (a 2D context), into .deps/prefix-web-software. Three fixes besides the renderer's
# own (fix_software_alpha): the canvas wants RGBA, not the BGRA the renderer hands a framebuffer by default; raylib
# opens no window of the page's GLFW on this path, so no key, button or pointer event would reach it: a window
# without a WebGL context (GLFW_NO_API) is opened for them; and a canvas given a new size gets a frame of that size.
build_web_software() {
    local sprefix="$deps/prefix-web-software" work="$deps/work-web-software" f
    [ -f "$sprefix/.done" ] && return 0
    say "building raylib 6.0 for a page without WebGL into .deps/prefix-web-software (once, about two minutes)"
    rm -rf "$work" "$sprefix"
    fetch_sources "$work"
    fix_software_alpha "$raylib_src"
    f="$raylib_src/src/platforms/rcore_web.c"
    [ "$(grep -c 'platform.pixels = (unsigned int \*)RL_CALLOC(CORE.Window.screen.width\*CORE.Window.screen.height, sizeof(unsigned int));' "$f")" = 1 ] &&
        grep -q '^static void WindowSizeCallback(GLFWwindow \*window, int width, int height)$' "$f" ||
        die "raylib's web platform is not the one expected (src/platforms/rcore_web.c)"
    perl -0pi -e 's/(    platform.pixels = \(unsigned int \*\)RL_CALLOC\(CORE.Window.screen.width\*CORE.Window.screen.height, sizeof\(unsigned int\)\);\n)/$1    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);\n    platform.handle = glfwCreateWindow(CORE.Window.screen.width, CORE.Window.screen.height, (CORE.Window.title != 0)? CORE.Window.title : " ", NULL, NULL);\n    if (!platform.handle) { glfwTerminate(); TRACELOG(LOG_WARNING, "GLFW: Failed to initialize Window"); return -1; }\n/' "$f"
    perl -0pi -e 's/(static void WindowSizeCallback\(GLFWwindow \*window, int width, int height\)\n\{\n)/$1    RL_FREE(platform.pixels);\n    platform.pixels = (unsigned int *)RL_CALLOC(width*height, sizeof(unsigned int));\n    CORE.Window.render.width = width;\n    CORE.Window.render.height = height;\n    rlResizeFramebuffer(width, height);\n/' "$f"
    emcmake cmake -S "$raylib_src" -B "$work/raylib-build" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_INSTALL_PREFIX="$sprefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF -DPLATFORM=Web \
          -DOPENGL_VERSION=Software "-DCMAKE_C_FLAGS=-I$root/cmake/web-glfw -DSW_FRAMEBUFFER_OUTPUT_BGRA=0" \
          >/dev/null 2>&1
    cmake --build "$work/raylib-build" -j "$(nproc)" >/dev/null 2>&1 ||
        die "raylib for a page without WebGL did not build (in .deps/work-web-software/raylib-build)"
    cmake --install "$work/raylib-build" >/dev/null
    rm -rf "$work"
    touch "$sprefix/.done"
    say "browser raylib 6.0 without WebGL ready in .deps/prefix-web-software"
}

build_web() {
    local wprefix="$deps/prefix-web" work="$deps/work-web"
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    if [ ! -f "$wprefix/.done" ]; then
        say "building raylib 6.0 for the browser into .deps/prefix-web (once, about two minutes)"
        rm -rf "$work" "$wprefix"
        fetch_sources "$work"
        emcmake cmake -S "$raylib_src" -B "$work/raylib-build" -DCMAKE_BUILD_TYPE=Release \
              -DCMAKE_INSTALL_PREFIX="$wprefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF -DPLATFORM=Web \
              -DGRAPHICS=GRAPHICS_API_OPENGL_ES2 -DCMAKE_C_FLAGS="-I$root/cmake/web-glfw" >/dev/null
        cmake --build "$work/raylib-build" -j "$(nproc)" >/dev/null
        cmake --install "$work/raylib-build" >/dev/null
        rm -rf "$work"
        touch "$wprefix/.done"
        say "browser raylib 6.0 ready in .deps/prefix-web"
    fi
    build_web_software
    if [ ! -f "$wprefix/.clip-done" ]; then
        # The page has no threads: libwebp is built without its worker thread (the program asks for none anyway).
        say "building libwebp and giflib for the browser into .deps/prefix-web (once, a few minutes)"
        rm -rf "$work"
        fetch_clip_sources "$work"
        build_clip_libraries emcc emar "$wprefix" emcmake cmake -DCMAKE_BUILD_TYPE=Release \
              -DCMAKE_INSTALL_PREFIX="$wprefix" -DBUILD_SHARED_LIBS=OFF -DWEBP_USE_THREAD=OFF
        rm -rf "$work"
        touch "$wprefix/.clip-done"
        say "browser libwebp and giflib ready in .deps/prefix-web"
    fi
}

# 5. raylib 6.0 without a display, for Linux ------------------------------------------------------------------
# The same source package, for raylib's memory platform: no window system, every picture drawn by raylib's own
# software renderer into memory. The program hands sheets and clips over to the build linked with it when there
# is no display. Its own prefix and work directory, beside the desktop's.

# One fix to raylib 6.0's software renderer, in the unpacked source $1: it forgets that the current colour is
# translucent once the first triangle after the colour was set is drawn, so the further triangles drawn in that
# colour (the second half of every thick line, DrawLineEx) came out opaque. The colour's own alpha is looked at again
# instead, as for the first triangle. Stops when the source is not the one this fix was made for.
fix_software_alpha() {
    local f="$1/src/external/rlsw.h"
    [ "$(grep -c 'RLSW.primitive.hasColorAlpha = false;' "$f")" = 2 ] ||
        die "raylib's software renderer is not the one expected (src/external/rlsw.h)"
    sed -i 's/RLSW.primitive.hasColorAlpha = false;/RLSW.primitive.hasColorAlpha = (RLSW.primitive.color[3] < 1.0f);/' "$f"
}

build_memory() {
    local mprefix="$deps/prefix-memory" work="$deps/work-memory"
    [ -f "$mprefix/.done" ] && return 0
    say "building raylib 6.0 for pictures without a display into .deps/prefix-memory (once, under a minute)"
    rm -rf "$work" "$mprefix"
    fetch_sources "$work"
    fix_software_alpha "$raylib_src"
    cmake -S "$raylib_src" -B "$work/raylib-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$mprefix" \
          -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF -DPLATFORM=Memory -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
          >/dev/null
    cmake --build "$work/raylib-build" -j "$(nproc)" >/dev/null
    cmake --install "$work/raylib-build" >/dev/null
    rm -rf "$work"
    touch "$mprefix/.done"
    say "raylib 6.0 without a display ready in .deps/prefix-memory"
}

if [ "$want_web" = 1 ]; then
    build_web
elif [ "$want_windows" = 1 ]; then
    build_windows
else
    build_linux
    build_memory
fi
