# The program on the desktops people use: a bare X server and the openbox window manager, on a
# large and on a small screen, and a smoke run under a headless Wayland compositor. They need
# openbox, wmctrl, x11-utils, weston and qt6-wayland (scripts/install-deps.sh test).
find_package(PkgConfig REQUIRED)
pkg_check_modules(E2E_XCB REQUIRED IMPORTED_TARGET xcb)

add_executable(tst_desktops tst_desktops.cpp WindowManagerView.cpp WindowManagerView.h)
target_link_libraries(tst_desktops PRIVATE e2edesktop PkgConfig::E2E_XCB)
set_target_properties(tst_desktops PROPERTIES AUTOUIC OFF)
add_dependencies(tst_desktops Setup)

set(setup_desktop_environment
    "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=1;XDG_RUNTIME_DIR=${SETUP_XDG_RUNTIME};ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")

# setup_add_desktop_test(<name> <screen size> [openbox])
function(setup_add_desktop_test name screen)
    set(command bash ${CMAKE_CURRENT_SOURCE_DIR}/run-on-xvfb.sh ${screen})
    if(ARGN STREQUAL "openbox")
        list(APPEND command bash ${CMAKE_CURRENT_SOURCE_DIR}/with-openbox.sh)
    endif()
    add_test(NAME ${name} COMMAND ${command} $<TARGET_FILE:tst_desktops>)
    set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 900 ENVIRONMENT "${setup_desktop_environment}")
endfunction()

setup_add_desktop_test(e2e_desktop_bare 1280x1024)
setup_add_desktop_test(e2e_desktop_bare_800x600 800x600)
setup_add_desktop_test(e2e_desktop_openbox 1280x1024 openbox)
setup_add_desktop_test(e2e_desktop_openbox_800x600 800x600 openbox)

# The program in-process on a headless weston: it starts, the first popup opens, it ends.
add_executable(tst_waylandsmoke tst_waylandsmoke.cpp)
target_link_libraries(tst_waylandsmoke PRIVATE setupapp Qt6::Test)
target_compile_definitions(tst_waylandsmoke PRIVATE SETUP_EXECUTABLE="$<TARGET_FILE:Setup>")
set_target_properties(tst_waylandsmoke PROPERTIES AUTOUIC OFF)
add_dependencies(tst_waylandsmoke Setup)
add_test(NAME e2e_wayland_smoke
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run-on-weston.sh $<TARGET_FILE:tst_waylandsmoke>)
set_tests_properties(e2e_wayland_smoke PROPERTIES
    LABELS e2e
    TIMEOUT 300
    ENVIRONMENT "QT_SCALE_FACTOR=1;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
