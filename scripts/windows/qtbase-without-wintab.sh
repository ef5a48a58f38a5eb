#!/usr/bin/env bash
# Takes Wintab (pen tablet) support out of qtbase's Windows platform plugin: Debian's qt6-base source has no
# src/3rdparty/wintab, and Wine's wintab.h does not fit. Tablet events stay in QtGui; the plugin delivers none.
# Usage: qtbase-without-wintab.sh QTBASE_SOURCE_FOLDER
set -euo pipefail
plugin=$1/src/plugins/platforms/windows
[ -f "$plugin/qwindowstabletsupport.cpp" ] || { echo "$plugin has no Wintab support to take out" >&2; exit 1; }
# The plugin's tablet sources and their include folder, in the plugin and in the Direct2D plugin built
# from the same sources.
builds=("$plugin/CMakeLists.txt" "$1/src/plugins/platforms/direct2d/CMakeLists.txt")
sed -i '/CONDITION QT_FEATURE_tabletevent/,/^)/d' "${builds[@]}"
# Their uses: every part the tablet feature switches on in the plugin's sources is left out.
sed -i 's/^\(# *\)if QT_CONFIG(tabletevent)/\1if 0 \/\/ without Wintab/' "$plugin"/*.cpp
if grep -q '^# *if.*QT_CONFIG(tabletevent)' "$plugin"/*.cpp || grep -q qwindowstabletsupport "${builds[@]}"; then
    echo "Wintab support left in $plugin" >&2
    exit 1
fi
