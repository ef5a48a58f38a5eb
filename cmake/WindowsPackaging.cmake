# The Windows program as it is installed: Setup.exe with the Qt libraries, the plugins it loads and
# mingw's runtime beside it, in one folder (`cmake --install` into a staging folder; the NSIS
# installer, packaging/windows/Setup.nsi, packs that folder).
set(SETUP_QT_MINGW_BIN ${SETUP_QT_MINGW}/bin)
set(SETUP_QT_MINGW_PLUGINS ${SETUP_QT_MINGW}/plugins)
# mingw's C++ and threads runtime, where Debian's g++-mingw-w64-x86-64-posix puts them.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE SETUP_MINGW_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(SETUP_MINGW_RUNTIME_DIR ${SETUP_MINGW_LIBSTDCXX} DIRECTORY)
list(GET CMAKE_FIND_ROOT_PATH 0 SETUP_MINGW_ROOT)
set(SETUP_MINGW_RUNTIME
    ${SETUP_MINGW_RUNTIME_DIR}/libstdc++-6.dll
    ${SETUP_MINGW_RUNTIME_DIR}/libgcc_s_seh-1.dll
    ${SETUP_MINGW_ROOT}/lib/libwinpthread-1.dll)

install(TARGETS Setup RUNTIME DESTINATION .)
install(FILES ${SETUP_MINGW_RUNTIME}
              ${SETUP_QT_MINGW_BIN}/Qt6Core.dll ${SETUP_QT_MINGW_BIN}/Qt6Gui.dll
              ${SETUP_QT_MINGW_BIN}/Qt6Widgets.dll ${SETUP_QT_MINGW_BIN}/Qt6PrintSupport.dll
        DESTINATION .)
install(FILES ${SETUP_QT_MINGW_PLUGINS}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${SETUP_QT_MINGW_PLUGINS}/styles/qwindowsvistastyle.dll DESTINATION styles)
# The board picture (BMP) and the icons (PNG) are formats Qt reads without a plugin.
# The setup sheet's face (app/sheet/SheetFont.cpp), which Windows does not have.
set(SETUP_SHEET_FACES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
install(FILES ${SETUP_SHEET_FACES} DESTINATION fonts)

# The installer, SetupInstaller-<version>.exe, built with NSIS (Debian's nsis) from a staging of the
# rules above, with every build.
find_program(SETUP_MAKENSIS makensis REQUIRED)
set(SETUP_INSTALLER ${PROJECT_BINARY_DIR}/SetupInstaller-${PROJECT_VERSION}.exe)
set(installer_stage ${PROJECT_BINARY_DIR}/installer-stage)
add_custom_command(OUTPUT ${SETUP_INSTALLER}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${installer_stage}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${installer_stage}
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${installer_stage} -DOUTPUT=${PROJECT_BINARY_DIR}/installed-files.nsh
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/InstalledFiles.cmake
    COMMAND ${SETUP_MAKENSIS} -V2 -DSTAGE=${installer_stage} -DFILES=${PROJECT_BINARY_DIR}/installed-files.nsh
            -DOUTFILE=${SETUP_INSTALLER} -DVERSION=${PROJECT_VERSION}
            -DICON=${PROJECT_SOURCE_DIR}/app/resources/mainicon.ico ${PROJECT_SOURCE_DIR}/packaging/windows/Setup.nsi
    DEPENDS Setup ${PROJECT_SOURCE_DIR}/packaging/windows/Setup.nsi ${PROJECT_SOURCE_DIR}/packaging/windows/InstalledFiles.cmake
            ${PROJECT_SOURCE_DIR}/cmake/WindowsPackaging.cmake
    COMMENT "Building the Windows installer"
    VERBATIM)
add_custom_target(installer ALL DEPENDS ${SETUP_INSTALLER})
