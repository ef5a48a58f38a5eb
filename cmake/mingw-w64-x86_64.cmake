# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix). The posix
# flavour has std::thread and std::mutex, which Qt needs. Qt for mingw is found through
# CMAKE_PREFIX_PATH, and its host tools (moc, rcc, uic) through QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# SETUP_QT_MINGW: the prefix of Qt for mingw (scripts/build-windows.sh passes it).
set(SETUP_QT_MINGW "" CACHE PATH "Prefix of Qt 6 built for x86_64-w64-mingw32")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${SETUP_QT_MINGW})
list(APPEND CMAKE_PREFIX_PATH ${SETUP_QT_MINGW})
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt tools, of the same version")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The host's pkg-config would answer with Linux's libraries.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "No pkg-config when cross-building for Windows")
