# The program on the desktops people use: a bare X server and several window managers, each with
# its own ways of stacking, focusing and placing tool windows (two with a bottom panel), on large
# and small screens, and a smoke run under a headless Wayland compositor. They need openbox,
# xfwm4, icewm, fluxbox, metacity, kwin-x11 with plasma-desktop's panel, mutter, wmctrl, x11-utils,
# weston, xwayland and qt6-wayland (scripts/install-deps.sh test).
find_package(PkgConfig REQUIRED)
pkg_check_modules(E2E_XCB REQUIRED IMPORTED_TARGET xcb)

add_executable(tst_desktops tst_desktops.cpp WindowManagerView.cpp WindowManagerView.h)
target_link_libraries(tst_desktops PRIVATE e2edesktop PkgConfig::E2E_XCB)
target_compile_definitions(tst_desktops PRIVATE SETUP_BOARD_PICTURE="${PROJECT_SOURCE_DIR}/app/resources/board.bmp")
set_target_properties(tst_desktops PROPERTIES AUTOUIC OFF)
add_dependencies(tst_desktops Setup)

set(setup_desktop_environment
    "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=1;XDG_RUNTIME_DIR=${SETUP_XDG_RUNTIME};ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")

# setup_add_desktop_test(<name> <screen size> bare|<window manager> [test functions...]): without
# test functions the row runs them all.
function(setup_add_desktop_test name screen manager)
    set(command bash ${CMAKE_CURRENT_SOURCE_DIR}/run-on-xvfb.sh ${screen})
    if(NOT manager STREQUAL "bare")
        list(APPEND command bash ${CMAKE_CURRENT_SOURCE_DIR}/with-window-manager.sh ${manager})
    endif()
    add_test(NAME ${name} COMMAND ${command} $<TARGET_FILE:tst_desktops> ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 900 ENVIRONMENT "${setup_desktop_environment}")
endfunction()

setup_add_desktop_test(e2e_desktop_bare 1280x1024 bare)
setup_add_desktop_test(e2e_desktop_bare_800x600 800x600 bare)
# A netbook's screen: the heading above the board, the popups in the work area.
setup_add_desktop_test(e2e_desktop_bare_800x480 800x480 bare
    headingStandsWholeAboveTheBoard everyPopupLiesWhollyInTheWorkArea)
setup_add_desktop_test(e2e_desktop_openbox 1280x1024 openbox)
setup_add_desktop_test(e2e_desktop_openbox_800x600 800x600 openbox)
# The other managers run the rows where they have been seen to differ: stacking of dialogs and
# popups, focus after a hover and on a new tool window, the panel's room, taskbar entries.
setup_add_desktop_test(e2e_desktop_xfwm4_800x600 800x600 xfwm4
    aDialogStandsAboveThePinnedPopups keysTypedAfterAHoverReachTheField aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard
    technicalSupportTakesTheFocus toolWindowsStayOffTheTaskbar baseAddressHasOneSizeWhateverWasOpenBefore
    everyPopupLiesWhollyInTheWorkArea
    restoredMainWindowStandsCentredAtItsLayoutSize boardStandsWhereItStoodAfterRestoreAndMaximise)
setup_add_desktop_test(e2e_desktop_xfwm4_1920x1080 1920x1080 xfwm4
    aDialogStandsAboveThePinnedPopups keysTypedAfterAHoverReachTheField baseAddressHasOneSizeWhateverWasOpenBefore)
setup_add_desktop_test(e2e_desktop_icewm_800x600 800x600 icewm
    aDialogStandsAboveThePinnedPopups keysTypedAfterAHoverReachTheField aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard
    toolWindowsStayOffTheTaskbar
    everyPopupLiesWhollyInTheWorkArea restoredMainWindowStandsCentredAtItsLayoutSize
    boardStandsWhereItStoodAfterRestoreAndMaximise)
# fluxbox focuses every new window whatever it asks, and leaves the keyboard nowhere after a popup
# that refused the focus at mapping was pinned and closed: the hover and menu rows run here too.
setup_add_desktop_test(e2e_desktop_fluxbox_800x600 800x600 fluxbox
    keysTypedAfterAHoverReachTheField aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard toolWindowsStayOffTheTaskbar everyPopupLiesWhollyInTheWorkArea
    restoredMainWindowStandsCentredAtItsLayoutSize boardStandsWhereItStoodAfterRestoreAndMaximise)
# A manager with its toolbar that comes up after the program, on a bare X server at first.
setup_add_desktop_test(e2e_desktop_fluxbox_late_800x600 800x600 bare restoredMainWindowFitsAManagerStartedLater)
set_tests_properties(e2e_desktop_fluxbox_late_800x600 PROPERTIES ENVIRONMENT
    "${setup_desktop_environment};SETUP_E2E_LATE_MANAGER=bash ${CMAKE_CURRENT_SOURCE_DIR}/with-window-manager.sh fluxbox")
# The pointer storm, four seeds of 2,000 moves each, in a row of its own so that the other rows
# stay short.
setup_add_desktop_test(e2e_desktop_openbox_storm 1280x1024 openbox aPointerStormEndsWithThePinnedPopupsOnly)
set_tests_properties(e2e_desktop_openbox_storm PROPERTIES
    ENVIRONMENT "${setup_desktop_environment};SETUP_E2E_STORM=1")
setup_add_desktop_test(e2e_desktop_metacity_1280x1024 1280x1024 metacity
    aDialogStandsAboveThePinnedPopups keysTypedAfterAHoverReachTheField aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard
    technicalSupportTakesTheFocus
    helpHasTheFocusSoEscapeOpensTheFirstOption)
# The two desktops most people have: KDE Plasma's KWin with its panel and GNOME's mutter, on X11.
# mutter frames the restored main window 37 pixels taller than the place the program asks for
# (its title bar is not in the frame it announces while the window is maximised), so that row
# leaves out the restored window's exact place.
setup_add_desktop_test(e2e_desktop_kwin 1280x1024 kwin)
setup_add_desktop_test(e2e_desktop_kwin_800x600 800x600 kwin)
setup_add_desktop_test(e2e_desktop_mutter 1280x1024 mutter
    endingTheProgramLeavesNoWindow helpHasTheFocusSoEscapeOpensTheFirstOption everyPopupLiesWhollyInTheWorkArea
    closingAPopupLeavesTheProgramRunning technicalSupportLeavesTheMenuBarFree boardStandsWhereItStoodAfterRestoreAndMaximise
    aDialogStandsAboveThePinnedPopups aPopupWithTheKeyboardHasItBackAfterADialog keysTypedAfterAHoverReachTheField
    aPopupShownInPassingAsksNoAttention aPopupPinnedAfterAHoverTakesAndGivesBackTheKeyboard technicalSupportTakesTheFocus
    toolWindowsStayOffTheTaskbar baseAddressHasOneSizeWhateverWasOpenBefore)
# GNOME and KDE Plasma on Wayland: a headless mutter and a virtual KWin, each with its XWayland.
# The program is given both displays and chooses itself, as when a user starts it there: X11,
# where both compositors' X11 managers put windows where the program asks. XWayland shows the X
# clients nothing of the screen's pixels (the board is never found on it), so the rows that look
# for the board stay out, the hover rows among them.
foreach(compositor mutter kwin)
    add_test(NAME e2e_desktop_${compositor}_wayland
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run-on-wayland-desktop.sh ${compositor} 1280x1024
                     $<TARGET_FILE:tst_desktops>
                     endingTheProgramLeavesNoWindow helpHasTheFocusSoEscapeOpensTheFirstOption
                     everyPopupLiesWhollyInTheWorkArea closingAPopupLeavesTheProgramRunning
                     technicalSupportLeavesTheMenuBarFree aDialogStandsAboveThePinnedPopups
                     aPopupWithTheKeyboardHasItBackAfterADialog technicalSupportTakesTheFocus toolWindowsStayOffTheTaskbar
                     baseAddressHasOneSizeWhateverWasOpenBefore)
    set_tests_properties(e2e_desktop_${compositor}_wayland PROPERTIES LABELS e2e TIMEOUT 900
        ENVIRONMENT "${setup_desktop_environment};SETUP_E2E_PROGRAM_CHOOSES_PLATFORM=1")
endforeach()
# KWin gives its X11 clients the keyboard only through the window it activates.
set_tests_properties(e2e_desktop_kwin_wayland PROPERTIES
    ENVIRONMENT "${setup_desktop_environment};SETUP_E2E_PROGRAM_CHOOSES_PLATFORM=1;SETUP_E2E_FOCUS_BY_ACTIVATION=1")

# The program in-process on a headless weston: it starts, the first popup opens, it ends.
add_executable(tst_waylandsmoke tst_waylandsmoke.cpp)
target_link_libraries(tst_waylandsmoke PRIVATE setupapp Qt6::Test)
target_compile_definitions(tst_waylandsmoke PRIVATE SETUP_EXECUTABLE="$<TARGET_FILE:Setup>" SETUP_APP_ID="${SETUP_APP_ID}")
set_target_properties(tst_waylandsmoke PROPERTIES AUTOUIC OFF)
add_dependencies(tst_waylandsmoke Setup)
# Mesa's EGL driver is unloaded before the leak report; the slow unwinder records the frames
# beneath it that lsan.supp names (fast unwinding stops at the unloaded module).
add_test(NAME e2e_wayland_smoke
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run-on-weston.sh $<TARGET_FILE:tst_waylandsmoke>)
set_tests_properties(e2e_wayland_smoke PROPERTIES
    LABELS e2e
    TIMEOUT 300
    ENVIRONMENT "QT_SCALE_FACTOR=1;ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")

# The real program beside weston's XWayland: both displays set, driven from outside on the X one.
add_executable(tst_xwayland tst_xwayland.cpp)
target_link_libraries(tst_xwayland PRIVATE e2edesktop)
target_compile_definitions(tst_xwayland PRIVATE SETUP_EXECUTABLE="$<TARGET_FILE:Setup>")
set_target_properties(tst_xwayland PROPERTIES AUTOUIC OFF)
add_dependencies(tst_xwayland Setup)
add_test(NAME e2e_xwayland_weston
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run-on-weston.sh --xwayland $<TARGET_FILE:tst_xwayland>)
set_tests_properties(e2e_xwayland_weston PROPERTIES
    LABELS e2e
    TIMEOUT 300
    ENVIRONMENT "QT_SCALE_FACTOR=1;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
