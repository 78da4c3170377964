# What `cmake --install` puts where, and the Debian package `cpack -G DEB`
# makes of it (scripts/package). The program lies in bin, its shipped data in
# share/kuvra ("APO", "Listen", "Formulare", "Export", "Beispiele"), where the
# program finds it beside its bin folder or below the installation prefix.

install(TARGETS kuvra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(KUVRA_DATEN_ZIEL ${CMAKE_INSTALL_DATADIR}/kuvra)
install(DIRECTORY ${KUVRA_OUTPUT_DIR}/APO DESTINATION ${KUVRA_DATEN_ZIEL} FILES_MATCHING PATTERN "*.apo")
# The shipped forms, templates and schemas: those of data/ and the examples of
# the sample school. A file a developer saved into the build folder's copy is
# not among them.
foreach(folder Listen Formulare Export)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/${folder} DESTINATION ${KUVRA_DATEN_ZIEL}
    PATTERN ".*" EXCLUDE PATTERN "*.md" EXCLUDE PATTERN "*.json" EXCLUDE)
  install(DIRECTORY ${KUVRA_BEISPIEL_DIR}/${folder} DESTINATION ${KUVRA_DATEN_ZIEL})
endforeach()
install(FILES ${KUVRA_BEISPIEL_DOKUMENTE} DESTINATION ${KUVRA_DATEN_ZIEL}/Beispiele)

# The desktop: entry, file types, icons and the software-centre description.
set(linux ${PROJECT_SOURCE_DIR}/data/linux)
install(FILES ${linux}/kuvra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux}/kuvra-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kuvra.xml)
install(FILES ${linux}/kuvra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse ${KUVRA_SYMBOLGROESSEN})
  install(FILES ${KUVRA_SYMBOL_DIR}/${groesse}x${groesse}/kuvra.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()
# The file types' icons, one for each type of kuvra-mime.xml under the name
# the desktop derives from the type ("application/x-kuvra" →
# "application-x-kuvra"), so that the file manager shows KUVRA's files with
# an icon of their own.
file(STRINGS ${linux}/kuvra-mime.xml mime_zeilen REGEX "<mime-type type=")
foreach(zeile ${mime_zeilen})
  string(REGEX REPLACE ".*type=\"([^\"]+)\".*" "\\1" typ "${zeile}")
  string(REPLACE "/" "-" symbolname "${typ}")
  install(FILES ${linux}/kuvra-dokument.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
    RENAME ${symbolname}.svg)
  foreach(groesse ${KUVRA_SYMBOLGROESSEN})
    install(FILES ${KUVRA_SYMBOL_DIR}/${groesse}x${groesse}/kuvra-dokument.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/mimetypes RENAME ${symbolname}.png)
  endforeach()
endforeach()
configure_file(${linux}/de.kuvra_team.kuvra.metainfo.xml ${CMAKE_BINARY_DIR}/de.kuvra_team.kuvra.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/de.kuvra_team.kuvra.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's copyright file and changelog, where Debian wants them.
set(doku ${CMAKE_INSTALL_DATADIR}/doc/kuvra)
install(FILES ${linux}/copyright DESTINATION ${doku})
# The help page the program opens when no address of help pages is set.
install(FILES ${KUVRA_HILFESEITE} DESTINATION ${doku})
# The manual page, compressed as Debian wants it.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/kuvra.1.gz
  COMMAND sh -c "gzip -9n -c '${linux}/kuvra.1' > '${CMAKE_BINARY_DIR}/kuvra.1.gz'"
  DEPENDS ${linux}/kuvra.1
  VERBATIM)
configure_file(${linux}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND sh -c "gzip -9n -c '${CMAKE_BINARY_DIR}/changelog' > '${CMAKE_BINARY_DIR}/changelog.gz'"
  DEPENDS ${CMAKE_BINARY_DIR}/changelog
  VERBATIM)
add_custom_target(paketdoku ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/kuvra.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/kuvra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${doku})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kuvra)
set(CPACK_PACKAGE_VENDOR "KUVRA-Team")
set(KUVRA_PAKET_BETREUER "KUVRA-Team <team@kuvra-team.de>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${KUVRA_PAKET_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schullaufbahnen der gymnasialen Oberstufe planen und prüfen")
# The synopsis, then the extended description, which cpack indents.
set(CPACK_PACKAGE_DESCRIPTION "KUVRA ist für die Lehrkräfte, die die gymnasiale Oberstufe (APO-GOSt)
organisieren und beraten: Laufbahnen planen und prüfen, Zulassung und
Abitur vorhersagen, Kurse blocken, Stunden- und Klausurpläne erstellen,
Zeugnisse, Formulare und Listen drucken.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the layouts measure with are read at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# German for the spell check of the text areas and for Qt's own dialogs; the
# program works without them (the text areas then say that no dictionary
# was found), so they are recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-de-de, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/Paket)
include(CPack)
