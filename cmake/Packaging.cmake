# Installation and the Debian package: the program, its desktop entry, its icons and its
# AppStream metadata, all named by one application id (SETUP_APP_ID, set beside the program).
include(GNUInstallDirs)

# The command the program installs as: "Setup" alone would be too vague a name on a system's path.
set(SETUP_COMMAND trx7d-setup)
# The day this version was released; moves together with the project's version.
set(SETUP_RELEASE_DATE 2026-12-16)

# The program keeps its own name in a directory of its own; the command on the path links to it.
set(SETUP_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${SETUP_COMMAND})
install(TARGETS Setup RUNTIME DESTINATION ${SETUP_PROGRAM_DIR})
file(RELATIVE_PATH SETUP_LINK_TARGET /${CMAKE_INSTALL_BINDIR} /${SETUP_PROGRAM_DIR}/Setup)
install(CODE "
    set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bindir}\")
    message(STATUS \"Installing: \${bindir}/${SETUP_COMMAND} -> ${SETUP_LINK_TARGET}\")
    file(CREATE_LINK ${SETUP_LINK_TARGET} \"\${bindir}/${SETUP_COMMAND}\" SYMBOLIC)
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SETUP_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/resources/mainicon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${SETUP_APP_ID}.png)
install(FILES ${PROJECT_SOURCE_DIR}/app/resources/mainicon-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${SETUP_APP_ID}.png)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${SETUP_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${SETUP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SETUP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SETUP_COMMAND})
set(CPACK_PACKAGE_VENDOR Quarn)
set(CPACK_PACKAGE_CONTACT "Quarn technical support")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration guide for the TRX-7D two-port serial card")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows a picture of the card with a ring over every jumper block and switch, and draws the jumpers and the address switch exactly as they must be set.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The program maps the layout's fonts onto Liberation Sans and DejaVu Sans, which no library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# dpkg-shlibdeps (Debian's dpkg-dev) reads the Qt libraries the program really links; without it
# the package names them itself.
find_program(SETUP_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SETUP_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
        ", libqt6printsupport6 (>= 6.4), libqt6widgets6 (>= 6.4)"
        ", libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libxcb1, libstdc++6, libc6")
endif()
include(CPack)
