#!/usr/bin/env bash
# The Windows installer under Wine, on the current X display: installed silently into a fresh prefix, the
# installed program started from the place the Start-menu entry names (its main window shown), then
# uninstalled silently, leaving no file of it, no Start-menu entry and no installed-programs entry behind.
# Usage: installer-under-wine.sh INSTALLER.exe SCRATCH_FOLDER
set -uo pipefail
installer=$1
scratch=$2
export WINEPREFIX=$scratch/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$scratch"

fail() {
    echo "FAIL: $*"
    wineserver -k 2>/dev/null
    exit 1
}
# Every file, and every folder but the temporary one's: the uninstaller runs from a copy of itself in a
# folder there, which it empties as it ends but cannot remove while it runs from it.
files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o \( -type f -o ! -path './users/*/Temp/*' \) -print |
        sort)
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TRX-7D Setup'
program_folder="$WINEPREFIX/drive_c/Program Files/Quarn/TRX-7D Setup"
menu_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarn/TRX-7D Setup.lnk"

wineboot --init >/dev/null 2>&1
wineserver -w
files >"$scratch/before.txt"

echo "- silent install"
wine "$installer" /S || fail "the installer ended with status $?"
wineserver -w
[ -f "$program_folder/Setup.exe" ] || fail "no Setup.exe in Program Files"
for needed in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll \
              libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll fonts/DejaVuSans.ttf \
              Uninstall.exe; do
    [ -f "$program_folder/$needed" ] || fail "the installer left out $needed"
done
[ -f "$menu_entry" ] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /reg:64 2>/dev/null | grep -q 'DisplayName.*TRX-7D Setup' ||
    fail "no entry in the installed-programs list"
uninstall_string=$(wine reg query "$uninstall_key" /v QuietUninstallString /reg:64 2>/dev/null | tr -d '\r')
echo "$uninstall_string" | grep -q 'Uninstall.exe" /S' || fail "no quiet uninstall command: $uninstall_string"

echo "- the installed program starts"
wine "C:\\Program Files\\Quarn\\TRX-7D Setup\\Setup.exe" >"$scratch/program.log" 2>&1 &
shown=
for _ in $(seq 1 300); do
    shown=$(xdotool search --onlyvisible --name '^Setup$' 2>/dev/null)
    [ -n "$shown" ] && break
    sleep 0.2
done
[ -n "$shown" ] || fail "the installed program showed no main window"
wineserver -k
wineserver -w

echo "- silent uninstall"
wine "C:\\Program Files\\Quarn\\TRX-7D Setup\\Uninstall.exe" /S || fail "the uninstaller ended with status $?"
wineserver -w
[ ! -e "$program_folder" ] || fail "the program's folder is still there: $(ls -R "$program_folder")"
[ ! -e "$menu_entry" ] || fail "the Start-menu entry is still there"
! wine reg query "$uninstall_key" /reg:64 >/dev/null 2>&1 || fail "the installed-programs entry is still there"
files >"$scratch/after.txt"
left=$(comm -13 "$scratch/before.txt" "$scratch/after.txt")
[ -z "$left" ] || fail "files left behind: $left"
echo "PASS"
