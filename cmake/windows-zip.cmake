# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The zip for Windows users of ra-line-check (cross-built, see docs/windows.md):
#   cmake --build build-win64 --target windows-zip
# gives build-win64/ra-line-check-<version>-win64.zip with the program, COPYING and a readme.
if(NOT WIN32 OR NOT TARGET ra-line-check)
  return()
endif()

set(RA_ZIP_NAME ra-line-check-${PROJECT_VERSION}-win64)
set(RA_ZIP_STAGE ${CMAKE_BINARY_DIR}/zip/${RA_ZIP_NAME})
add_custom_target(windows-zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${RA_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RA_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:ra-line-check> ${RA_ZIP_STAGE}/
  COMMAND ${CMAKE_STRIP} ${RA_ZIP_STAGE}/$<TARGET_FILE_NAME:ra-line-check>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/COPYING ${RA_ZIP_STAGE}/COPYING.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/windows/README.txt ${RA_ZIP_STAGE}/
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
    ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${RA_ZIP_NAME}.zip --format=zip ${RA_ZIP_NAME}
  DEPENDS ra-line-check
  BYPRODUCTS ${CMAKE_BINARY_DIR}/${RA_ZIP_NAME}.zip
  COMMENT "Packing ${RA_ZIP_NAME}.zip"
  VERBATIM)
