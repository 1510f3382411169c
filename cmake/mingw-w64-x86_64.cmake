# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix, the
# variant with C++ threads):
#   cmake -S . -B build-win64 --toolchain cmake/mingw-w64-x86_64.cmake -DRA_WITH_QT=OFF
# The programs link the C++ runtime statically, so each .exe runs alone on Windows and under
# Wine, which CTest uses to run the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${RA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Header-only packages (nlohmann-json, CLI11) serve any target, so packages are also looked
# for on the host (cmake/host-header-libraries.cmake keeps their include folder apart);
# GoogleTest is built from its sources instead (cmake/googletest.cmake).
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine runs the test programs (CTest, and GoogleTest's listing of tests after each build): in
# a prefix of this build tree unless WINEPREFIX names one, quietly, with no display needed.
# .ci/windows prepares the prefix once with wineboot before anything runs in it.
find_program(RA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(RA_WINE)
  if(DEFINED ENV{WINEPREFIX})
    set(RA_WINEPREFIX $ENV{WINEPREFIX})
  else()
    set(RA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${RA_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8
    ${RA_WINE})
endif()
