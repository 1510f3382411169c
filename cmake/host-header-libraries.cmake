# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# When cross-compiling: Debian's header-only libraries (nlohmann-json, CLI11) serve any target,
# but their CMake packages name /usr/include, which would put the host's C library before the
# cross compiler's. Their targets are defined here first, on a folder that links to their own
# headers alone; find_package then takes these targets as they are.
set(RA_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(library "nlohmann_json::nlohmann_json:nlohmann" "CLI11::CLI11:CLI")
  string(REGEX MATCH "^(.*):([^:]*)$" _ ${library})
  set(target ${CMAKE_MATCH_1})
  set(folder ${CMAKE_MATCH_2})
  if(IS_DIRECTORY /usr/include/${folder} AND NOT TARGET ${target})
    file(MAKE_DIRECTORY ${RA_HOST_HEADERS})
    file(CREATE_LINK /usr/include/${folder} ${RA_HOST_HEADERS}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${RA_HOST_HEADERS})
  endif()
endforeach()
