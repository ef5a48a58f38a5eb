#!/usr/bin/env bash
# Cross-builds the Windows program, its tests and its installer on Debian, and runs the tests under Wine.
# Usage: build-windows.sh [build|test]
#   SETUP_QT_MINGW_ARCHIVE  a prebuilt archive of Qt for mingw (unpacking to qt6-mingw/), checked against
#                           its checksum below; without it Qt is built from Debian's qt6-base source
#   SETUP_WINDOWS_CACHE     where Qt for mingw is kept between runs (default ~/.cache/setup-windows)
#   SETUP_WINDOWS_BUILD     the build folder (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."

QT_VERSION=6.4.2
# The archive of exactly the build that build_qt_from_source makes.
QT_ARCHIVE_SHA256=8f123d62b066a78f2b450ee8660dd2c13a972bde69df23589b4f8b420b695de2
cache=${SETUP_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/setup-windows}
qt_prefix=$cache/qt6-mingw-$QT_VERSION
build=${SETUP_WINDOWS_BUILD:-build-windows}
jobs=${JOBS:-$(nproc)}

./scripts/install-deps.sh windows

unpack_qt_archive() {
    local archive=$1
    echo "Qt for mingw: unpacking $archive"
    if ! echo "$QT_ARCHIVE_SHA256  $archive" | sha256sum --check --quiet; then
        echo "$archive does not have the checksum $QT_ARCHIVE_SHA256" >&2
        exit 1
    fi
    local scratch
    scratch=$(mktemp -d "$cache/unpack.XXXXXX")
    tar -xJf "$archive" -C "$scratch"
    mv "$scratch/qt6-mingw" "$qt_prefix"
    rmdir "$scratch"
}

# qtbase from Debian's own source package, with the host's tools of the same version (qt6-base-dev-tools).
build_qt_from_source() {
    echo "Qt for mingw: building qtbase $QT_VERSION from Debian's source (about 3,100 CPU-seconds)"
    local work=$cache/qtbase-source
    rm -rf "$work"
    mkdir -p "$work/lists/partial"
    # A sources list of its own: the system's apt configuration is left as it is.
    local mirror
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${mirror:-http://deb.debian.org/debian} bookworm main" \
        >"$work/sources.list"
    local apt_options=(-o "Dir::Etc::sourcelist=$work/sources.list" -o Dir::Etc::sourceparts=- -o "Dir::State::Lists=$work/lists")
    apt-get "${apt_options[@]}" update -qq
    (cd "$work" && apt-get "${apt_options[@]}" source --download-only qt6-base)
    tar -xJf "$work"/qt6-base_"$QT_VERSION"*.orig.tar.xz -C "$work"
    local source
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "qtbase-*" | head -n 1)
    bash scripts/windows/qtbase-without-wintab.sh "$source"
    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_xml=OFF -DFEATURE_qmake=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF
    cmake --build "$work/build" -j "$jobs"
    cmake --install "$work/build"
    rm -rf "$work"
}

mkdir -p "$cache"
if [ ! -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    rm -rf "$qt_prefix"
    if [ -n "${SETUP_QT_MINGW_ARCHIVE:-}" ]; then
        unpack_qt_archive "$SETUP_QT_MINGW_ARCHIVE"
    else
        build_qt_from_source
    fi
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DSETUP_QT_MINGW="$qt_prefix" >/dev/null
cmake --build "$build" -j "$jobs"

if [ "${1:-build}" = test ]; then
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
