# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# GoogleTest: the host's build from Debian's libgtest-dev, or, when cross-compiling (Windows),
# built here for the target from the sources that Debian's googletest package ships.
if(CMAKE_CROSSCOMPILING)
  set(RA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built for the target when cross-compiling")
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  # SYSTEM: our warning policy is not GoogleTest's; its headers then warn about nothing.
  add_subdirectory(${RA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
