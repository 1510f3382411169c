# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# The zip for Windows users of ra-line-check (cross-built, see docs/windows.md):
#   cmake --build build-win64 --target windows-zip
# gives build-win64/ra-line-check-<version>-win64.zip with the program, COPYING.txt, a readme
# and THIRD-PARTY.txt, the notices of the code of others that the program carries (in the
# order its --version names them); the text files have CRLF line ends.
if(NOT WIN32 OR NOT TARGET ra-line-check)
  return()
endif()

set(RA_ZIP_NAME ra-line-check-${RA_VERSION}-win64)
set(RA_ZIP_STAGE ${CMAKE_BINARY_DIR}/zip/${RA_ZIP_NAME})
set(RA_ZIP ${CMAKE_BINARY_DIR}/${RA_ZIP_NAME}.zip)
set(RA_NOTICES ${PROJECT_SOURCE_DIR}/packaging/notices)
set(RA_THIRD_PARTY ${RA_NOTICES}/CLI11.txt ${RA_NOTICES}/nlohmann-json.txt
  ${RA_NOTICES}/winpthreads.txt ${RA_NOTICES}/gcc-runtime-exception.txt)
set(RA_WINDOWS_TEXT -P ${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake)
string(JOIN "\\;" third_party ${RA_THIRD_PARTY})
add_custom_target(windows-zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${RA_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RA_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:ra-line-check> ${RA_ZIP_STAGE}/
  COMMAND ${CMAKE_STRIP} ${RA_ZIP_STAGE}/$<TARGET_FILE_NAME:ra-line-check>
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${RA_ZIP_STAGE}/COPYING.txt
    -DINPUTS=${PROJECT_SOURCE_DIR}/COPYING ${RA_WINDOWS_TEXT}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${RA_ZIP_STAGE}/README.txt
    -DINPUTS=${PROJECT_SOURCE_DIR}/assets/windows/README.txt ${RA_WINDOWS_TEXT}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${RA_ZIP_STAGE}/THIRD-PARTY.txt -DINPUTS=${third_party}
    "-DHEADING=ra-line-check.exe carries code of others, each part under its own licence."
    ${RA_WINDOWS_TEXT}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
    ${CMAKE_COMMAND} -E tar cf ${RA_ZIP} --format=zip ${RA_ZIP_NAME}
  DEPENDS ra-line-check ${RA_THIRD_PARTY} ${PROJECT_SOURCE_DIR}/assets/windows/README.txt
  BYPRODUCTS ${RA_ZIP}
  COMMENT "Packing ${RA_ZIP_NAME}.zip"
  VERBATIM)

# The zip as its users unpack it: the notices against what the program carries, text in CRLF.
if(BUILD_TESTING)
  add_test(NAME package.windows_zip
    COMMAND ${PROJECT_SOURCE_DIR}/tests/package/windows_zip.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
      ${RA_ZIP} ${CMAKE_NM} $<TARGET_FILE:ra-line-check> ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(package.windows_zip PROPERTIES TIMEOUT 300)
endif()
