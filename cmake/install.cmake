# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# Installing the program the freedesktop way, and a Debian package of it (cpack -G DEB):
#   bin/ra-line-composer
#   bin/ra-line-check         the game's reading of whole scenario files, on the command line
#   share/applications/ra-line-composer.desktop
#   share/icons/hicolor/<size>x<size>/apps/ra-line-composer.png
#   share/ra-line-composer/   the banner pictures; the desktop entry starts the program here,
#                             because it reads its pictures from the current directory
include(GNUInstallDirs)

set(RA_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(RA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ra-line-composer)

if(RA_WITH_QT)
  install(TARGETS ra-line-composer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS ra-line-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon goes into the hicolor folder of its own size, read from the PNG header.
file(READ ${RA_ASSETS}/icon.png RA_ICON_HEADER OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${RA_ICON_HEADER}" 0 8 RA_ICON_WIDTH_HEX)
string(SUBSTRING "${RA_ICON_HEADER}" 8 8 RA_ICON_HEIGHT_HEX)
math(EXPR RA_ICON_WIDTH "0x${RA_ICON_WIDTH_HEX}")
math(EXPR RA_ICON_HEIGHT "0x${RA_ICON_HEIGHT_HEX}")
install(FILES ${RA_ASSETS}/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${RA_ICON_WIDTH}x${RA_ICON_HEIGHT}/apps
  RENAME ra-line-composer.png)

file(GLOB RA_PICTURES ${RA_ASSETS}/*.bmp)
install(FILES ${RA_PICTURES} DESTINATION ${RA_DATA_DIR})

# The desktop entry names the picture folder by its absolute path, which is known only at
# install time (cpack installs under /usr, cmake --install wherever --prefix says).
install(CODE "
  set(entry \"${CMAKE_CURRENT_BINARY_DIR}/ra-line-composer.desktop\")
  file(READ \"${RA_ASSETS}/ra-line-composer.desktop\" text)
  file(WRITE \"\${entry}\" \"\${text}Path=\${CMAKE_INSTALL_PREFIX}/${RA_DATA_DIR}\\n\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
    TYPE FILE FILES \"\${entry}\")
")

set(CPACK_PACKAGE_NAME ra-line-composer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Red Alert line composer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Composes trigger and team lines for Red Alert scenarios")
set(CPACK_PACKAGE_CONTACT "bugs@example.org")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' "Arial" resolves to its metric twin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
