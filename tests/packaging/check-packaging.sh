#!/usr/bin/env bash
# Installs a build into a staging prefix and builds its Debian package, then checks that both hold
# the program, the desktop entry, the two icons and the AppStream metadata, and that those validate.
# Usage: check-packaging.sh BUILD_DIR
set -euo pipefail

build=$1
app_id=com.quarn.trx7dsetup
command_name=trx7d-setup
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The width and height a PNG file states in its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", ($1*16777216)+($2*65536)+($3*256)+$4, ($5*16777216)+($6*65536)+($7*256)+$8 }'
}

# check_tree ROOT WHAT: ROOT is an installed /usr (or prefix) tree.
check_tree() {
    local root=$1 what=$2
    local program="$root/bin/$command_name"
    if [ -x "$program" ] && [ -f "$(readlink -f "$program")" ]; then
        file_kind=$(head -c 4 "$(readlink -f "$program")" | od -An -c | tr -d ' ')
        [ "$file_kind" = '177ELF' ] || fail "$what: $program is no executable program"
    else
        fail "$what: no program at bin/$command_name"
    fi

    local desktop="$root/share/applications/$app_id.desktop"
    if [ -f "$desktop" ]; then
        desktop-file-validate "$desktop" || fail "$what: the desktop entry does not validate"
        grep -qx "Exec=$command_name" "$desktop" || fail "$what: the desktop entry does not start $command_name"
    else
        fail "$what: no desktop entry"
    fi

    local size icon
    for size in 32x32 256x256; do
        icon="$root/share/icons/hicolor/$size/apps/$app_id.png"
        if [ -f "$icon" ]; then
            [ "$(png_size "$icon")" = "$size" ] || fail "$what: the $size icon is $(png_size "$icon")"
        else
            fail "$what: no $size icon"
        fi
    done

    local metainfo="$root/share/metainfo/$app_id.metainfo.xml"
    if [ -f "$metainfo" ]; then
        appstreamcli validate --no-net --pedantic "$metainfo" || fail "$what: the metainfo does not validate"
    else
        fail "$what: no metainfo"
    fi
}

echo "== cmake --install into a staging prefix"
cmake --install "$build" --prefix "$scratch/stage/usr" >/dev/null
check_tree "$scratch/stage/usr" "staged install"

echo "== cpack -G DEB"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >/dev/null
deb=$(find "$scratch/package" -maxdepth 1 -name '*.deb' | head -n 1)
if [ -z "$deb" ]; then
    fail "cpack made no .deb"
else
    dpkg-deb -x "$deb" "$scratch/deb"
    check_tree "$scratch/deb/usr" "Debian package"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for library in libqt6printsupport6 libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 fonts-liberation2 \
        fonts-dejavu-core; do
        grep -q "$library" <<<"$depends" || fail "the package does not depend on $library"
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures packaging check(s) failed" >&2
    exit 1
fi
echo "Install and package hold the program, desktop entry, icons and metainfo, and all validate"
