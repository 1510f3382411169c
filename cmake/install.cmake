# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# Installing the program the freedesktop way, and a Debian package of it (cpack -G DEB):
#   bin/ra-line-composer, bin/ra-line-check (when built)
#   share/man/man1/<program>.1.gz                the man pages of the programs installed
#   share/applications/<id>.desktop              the menu entry
#   share/metainfo/<id>.metainfo.xml             the AppStream description
#   share/icons/hicolor/<size>/apps/ra-line-composer.{png,svg}
#   share/ra-line-composer/   the banner pictures; the desktop entry starts the program here,
#                             because it reads its pictures from the current directory
#   share/doc/ra-line-composer/{copyright,changelog.gz}
include(GNUInstallDirs)

set(RA_APP_ID org.example.ra_line_composer)
# The date of the release that the project's version names; the metainfo carries both.
set(RA_RELEASE_DATE 2026-12-22)
set(RA_MAINTAINER "Red Alert line composer authors <bugs@example.org>")
set(RA_HOMEPAGE https://example.org/ra-line-composer)

set(RA_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(RA_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/debian)
set(RA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ra-line-composer)
set(RA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ra-line-composer)

# The programs, and the man page of each program that this build makes.
set(RA_GZIPPED)
file(GLOB RA_MAN_PAGES ${PROJECT_SOURCE_DIR}/man/*.1)
foreach(program ra-line-composer ra-line-check)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(page ${PROJECT_SOURCE_DIR}/man/${program}.1)
    if(NOT WIN32 AND page IN_LIST RA_MAN_PAGES)
      list(APPEND RA_GZIPPED ${page})
      install(FILES ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${program}.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
  endif()
endforeach()

# The Debian documents: the machine-readable copyright and the changelog.
if(NOT WIN32)
  list(APPEND RA_GZIPPED ${RA_PACKAGING}/changelog)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/gzipped/changelog.gz ${RA_PACKAGING}/copyright
    DESTINATION ${RA_DOC_DIR})
endif()

# Man pages and the changelog go compressed the Debian way: gzip -9, no name or time stamp, so
# the package is the same on every build.
set(RA_GZIPPED_OUTPUTS)
foreach(source ${RA_GZIPPED})
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  list(APPEND RA_GZIPPED_OUTPUTS ${copy}.gz)
endforeach()
add_custom_target(ra_gzipped_docs ALL DEPENDS ${RA_GZIPPED_OUTPUTS})

# The changelog's newest entry is the release this build is.
file(STRINGS ${RA_PACKAGING}/changelog RA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT RA_CHANGELOG_TOP MATCHES "^ra-line-composer \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with '${RA_CHANGELOG_TOP}', "
    "not with an entry for version ${PROJECT_VERSION}")
endif()

# The menu entry, its icon, its metadata and the pictures belong to the editor.
if(TARGET ra-line-composer)
  # Each icon goes into the hicolor folder of its own size, read from the PNG header.
  file(GLOB RA_ICONS ${RA_ASSETS}/icon.png ${RA_ASSETS}/icons/*.png)
  foreach(icon ${RA_ICONS})
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${width}x${height}/apps
      RENAME ra-line-composer.png)
  endforeach()
  install(FILES ${RA_ASSETS}/icons/ra-line-composer.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  file(GLOB RA_PICTURES ${RA_ASSETS}/*.bmp)
  install(FILES ${RA_PICTURES} DESTINATION ${RA_DATA_DIR})

  configure_file(${RA_ASSETS}/${RA_APP_ID}.metainfo.xml.in ${RA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${RA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The desktop entry names the picture folder by its absolute path, which is known only at
  # install time (cpack installs under /usr, cmake --install wherever --prefix says).
  install(CODE "
    set(entry \"${CMAKE_CURRENT_BINARY_DIR}/${RA_APP_ID}.desktop\")
    file(READ \"${RA_ASSETS}/${RA_APP_ID}.desktop\" text)
    file(WRITE \"\${entry}\" \"\${text}Path=\${CMAKE_INSTALL_PREFIX}/${RA_DATA_DIR}\\n\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
      TYPE FILE FILES \"\${entry}\")
  ")
endif()

set(CPACK_PACKAGE_NAME ra-line-composer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Red Alert line composer authors")
set(CPACK_PACKAGE_CONTACT ${RA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "composes trigger and team lines of Red Alert scenarios")
set(CPACK_PACKAGE_DESCRIPTION "\
A desktop program for authors of Red Alert scenarios. It composes one trigger
line or one team line of a scenario file at a time from list choices, typed
values and button presses, and shows the whole line after every change, ready
to be copied into the scenario's [Trigs] or [TeamTypes] section.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The windows' "Arial" resolves to its metric twin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
