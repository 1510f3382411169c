# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# ra_program_for_scripts(TARGET VAR): sets VAR to what a shell-script test runs the program as.
# Natively that is the program; when cross-compiling, a wrapper that runs it under
# CMAKE_CROSSCOMPILING_EMULATOR (Wine, see cmake/mingw-w64-x86_64.cmake) and gives its output
# with LF line ends, as the expected files have them (Windows writes CRLF to text streams).
function(ra_program_for_scripts target var)
  if(NOT CMAKE_CROSSCOMPILING)
    set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/${target}-emulated)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " runner)
  file(GENERATE OUTPUT ${wrapper}
    CONTENT "#!/usr/bin/env bash\nset -o pipefail\n${runner} \"$<TARGET_FILE:${target}>\" \"$@\" | tr -d '\\r'\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  set(${var} ${wrapper} PARENT_SCOPE)
endfunction()
