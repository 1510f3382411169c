# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# Installing the programs the freedesktop way (cmake --install, and debian/rules through it):
#   bin/ra-line-composer, bin/ra-line-check (when built)
#   share/man/man1/<program>.1                   the man pages of the programs installed
#   share/applications/<id>.desktop              the menu entry
#   share/metainfo/<id>.metainfo.xml             the AppStream description
#   share/icons/hicolor/<size>/apps/ra-line-composer.{png,svg}
#   share/ra-line-composer/   the banner pictures; the desktop entry starts the program here,
#                             because it reads its pictures from the current directory
# <id> is RA_APP_ID; the man pages, the menu entry and the metadata take the identity from
# CMakeLists.txt, and the folders they name from the prefix given at install time.
include(GNUInstallDirs)

set(RA_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(RA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ra-line-composer)

# Installs TEMPLATE as DESTINATION/NAME with its @VARIABLES@ filled in at install time, when
# the prefix is known (cmake --install --prefix may name another than the configured one).
# roff wants its hyphens escaped, so the man pages get the _ROFF forms. They are the install's
# component "identity", which a test installs alone (cmake --install --component identity).
function(ra_install_configured template destination name)
  string(REPLACE "-" "\\\\-" bug_address_roff "${RA_BUG_ADDRESS}")
  install(CODE "
    set(RA_VERSION \"${RA_VERSION}\")
    set(RA_RELEASE_DATE \"${RA_RELEASE_DATE}\")
    set(RA_APP_ID \"${RA_APP_ID}\")
    set(RA_HOMEPAGE \"${RA_HOMEPAGE}\")
    set(RA_BUG_ADDRESS \"${RA_BUG_ADDRESS}\")
    set(RA_BUG_ADDRESS_ROFF \"${bug_address_roff}\")
    set(RA_PICTURE_DIR \"\${CMAKE_INSTALL_PREFIX}/${RA_DATA_DIR}\")
    string(REPLACE \"-\" \"\\\\-\" RA_PICTURE_DIR_ROFF \"\${RA_PICTURE_DIR}\")
    set(configured \"${CMAKE_CURRENT_BINARY_DIR}/configured/${name}\")
    configure_file(\"${template}\" \"\${configured}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE
      FILES \"\${configured}\")
  " COMPONENT identity)
endfunction()

# The programs, and the man page of each program that this build makes.
foreach(program ra-line-composer ra-line-check)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT WIN32)
      ra_install_configured(${PROJECT_SOURCE_DIR}/man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1
        ${program}.1)
    endif()
  endif()
endforeach()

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

  ra_install_configured(${RA_ASSETS}/ra-line-composer.metainfo.xml.in
    ${CMAKE_INSTALL_DATADIR}/metainfo ${RA_APP_ID}.metainfo.xml)
  ra_install_configured(${RA_ASSETS}/ra-line-composer.desktop.in
    ${CMAKE_INSTALL_DATADIR}/applications ${RA_APP_ID}.desktop)
endif()
