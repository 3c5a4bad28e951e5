# What an installation holds (cmake --install <build> --prefix P, and the Debian package):
#   P/bin                       the programs
#   P/share/vespermoor          the generated game data, only read once installed
#   P/share/applications       the menu entries of the game and the editor
#   P/share/icons/hicolor      their icons, drawn by contentgen
#   P/share/metainfo           their software-centre descriptions
#   P/share/man                the manual pages
# Installed programs find the data at ../share/vespermoor from their own folder (GamePaths.h) and
# write into the user's folders.

include(GNUInstallDirs)

# The programs an installation holds. The web service joins this list when it exists:
#   list(APPEND VESPERMOOR_INSTALLED_PROGRAMS vespermoor-lobby)
# together with its manual page in packaging/man (vespermoor-lobby.1).
set(VESPERMOOR_INSTALLED_PROGRAMS vespermoor mapwright vespermoor-sim stagetool dxgtool)

install(TARGETS ${VESPERMOOR_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Only the folders contentgen writes: what a run of the programs left in the game folder of the
# build (profiles, snapshots, INI files, logs, recovery copies) is the developer's, not the game's.
set(VESPERMOOR_DATA_FOLDERS
    Armas Enemigos Fonts Graficos Lenguajes Mapas Musica Paises Personajes Skins Sonidos)
foreach(folder ${VESPERMOOR_DATA_FOLDERS})
  install(DIRECTORY ${VESPERMOOR_GAME_DIR}/${folder}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/vespermoor
          PATTERN "*_temp.ini" EXCLUDE
          PATTERN "Thumbs.db" EXCLUDE)
endforeach()

set(VESPERMOOR_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${VESPERMOOR_PACKAGING}/vespermoor.desktop ${VESPERMOOR_PACKAGING}/mapwright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VESPERMOOR_PACKAGING}/vespermoor.metainfo.xml
              ${VESPERMOOR_PACKAGING}/mapwright.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VESPERMOOR_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        PATTERN ".icons-stamp" EXCLUDE)

# Manual pages, compressed as the system keeps them (no name or time in the gzip header, so the
# same page gives the same bytes).
file(GLOB VESPERMOOR_MAN_PAGES CONFIGURE_DEPENDS ${VESPERMOOR_PACKAGING}/man/*.[1-8])
set(VESPERMOOR_MAN_OUTPUTS)
foreach(page ${VESPERMOOR_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\.([1-8])$" "\\1" section ${name})
  set(out ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n < '${page}' > '${out}'"
    DEPENDS ${page}
    VERBATIM)
  list(APPEND VESPERMOOR_MAN_OUTPUTS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(manpages ALL DEPENDS ${VESPERMOOR_MAN_OUTPUTS})

# The package's own documents: who made it and under what terms, and its changes.
set(VESPERMOOR_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${VESPERMOOR_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "gzip -9n < '${VESPERMOOR_PACKAGING}/debian/changelog' > '${VESPERMOOR_CHANGELOG}'"
  DEPENDS ${VESPERMOOR_PACKAGING}/debian/changelog
  VERBATIM)
add_custom_target(packagedocs ALL DEPENDS ${VESPERMOOR_CHANGELOG})
install(FILES ${VESPERMOOR_PACKAGING}/debian/copyright ${VESPERMOOR_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vespermoor)

# The Debian package: cpack -G DEB in the build folder. Its library dependencies are found by
# dpkg-shlibdeps; the fonts are the ones the windows fall back on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vespermoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling platform-action game and its stage editor")
# The long description: CPack puts the summary first and indents every line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vespermoor is a two-dimensional platform-action game for up to eight players:
alone, together on one keyboard or over the network. Players walk, jump,
climb and fight through stages of enemies, bosses and machinery.

Mapwright, its stage editor, makes and changes the stages; the package also
holds the game's command-line tools (a simulator and two file tools).")
set(VESPERMOOR_PACKAGE_MAINTAINER "Vespermoor developers <packages@vespermoor.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${VESPERMOOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VESPERMOOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
