# Everything that makes Lumivo a desktop program beyond its executables, and the Debian package
# made of it (cpack -G DEB in the build folder; scripts/package.sh).

# Where the project presents itself: the AppStream entry links it and takes its screenshots
# from <homepage>/screenshots/.
set(LUMIVO_HOMEPAGE "https://lumivo.example.org" CACHE STRING "The project's web address")
set(LUMIVO_APPSTREAM_ID "org.example.lumivo")
# The day this version was released, for the AppStream release list; change it together with
# project(Lumivo VERSION ...).
set(LUMIVO_RELEASE_DATE "2026-12-13")
set(LUMIVO_MAINTAINER "Lumivo maintainers <maintainers@users.noreply.c-seed-a6bc88d1.example>")

# The file type of gallery files, so that a file manager opens a .gdf file (or a renamed one)
# in Lumivo, with an icon of its own.
install(FILES ${CMAKE_SOURCE_DIR}/data/mime/lumivo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/application-x-lumivo-gallery.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# The software centres' entry.
configure_file(${CMAKE_SOURCE_DIR}/data/lumivo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${LUMIVO_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/${LUMIVO_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages from docs/man/<program>.md.
find_program(LUMIVO_GZIP gzip REQUIRED)
set(LUMIVO_MAN_PAGES "")
foreach(program lumivo lumivo-cli)
  set(source ${CMAKE_SOURCE_DIR}/docs/man/${program}.md)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${LUMIVO_CMARK_GFM} -DGZIP=${LUMIVO_GZIP} -DINPUT=${source}
            -DOUTPUT=${page} -DNAME=${program} -DSECTION=1 -DVERSION=${PROJECT_VERSION} -P
            ${CMAKE_SOURCE_DIR}/cmake/manual_page.cmake
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/manual_page.cmake
    COMMENT "Manual page ${program}(1)"
    VERBATIM)
  list(APPEND LUMIVO_MAN_PAGES ${page})
endforeach()
add_custom_target(lumivo_man_pages ALL DEPENDS ${LUMIVO_MAN_PAGES})
install(FILES ${LUMIVO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian wants the copyright and a compressed changelog beside every package; the changelog's
# entry names this version and its release date.
execute_process(COMMAND date -u -R -d ${LUMIVO_RELEASE_DATE}
                OUTPUT_VARIABLE LUMIVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_SOURCE_DIR}/data/package/changelog.in
               ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
set(changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${LUMIVO_GZIP} -9 -n -f -k ${CMAKE_BINARY_DIR}/package/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
  COMMENT "Package changelog"
  VERBATIM)
add_custom_target(lumivo_package_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_SOURCE_DIR}/data/package/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumivo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivo)
set(CPACK_PACKAGE_VENDOR "The Lumivo developers")
set(CPACK_PACKAGE_CONTACT "${LUMIVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "photo gallery builder: static HTML galleries from photos")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/data/package/description)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LUMIVO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: Qt's platform plugins for the window (X11; Wayland), Qt's own
# German texts (qtbase_de) for the standard buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n")
# xdg-open opens a built gallery in the browser and a folder in the file manager.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
