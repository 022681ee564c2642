# Installation rules, for `cmake --install` and for the Debian package (debian/) alike.
#
# The program goes to CMAKE_INSTALL_BINDIR (`bin` by default; the Debian package sets `games`),
# its five clips, the same on every architecture, to ORVANE_INSTALL_DATADIR (CMakeLists.txt).

install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM ORVANE_CLIPS PREPEND ${CMAKE_SOURCE_DIR}/assets/sounds/ OUTPUT_VARIABLE orvane_clip_files)
install(FILES ${orvane_clip_files} DESTINATION ${ORVANE_INSTALL_DATADIR})

# The manual page, in French, the game's language, and in English where no French is asked for.
install(FILES packaging/man/orvane.fr.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6 RENAME orvane.6)
install(FILES packaging/man/orvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The desktop entry and the metainfo with every language merged in (cmake/DesktopFiles.cmake).
# They are made with the game, so that a build of the game alone (as the Debian package's) has
# everything an installation copies.
add_dependencies(orvane desktop_files)
install(FILES ${ORVANE_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")
install(FILES assets/pictures/src/cherries.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ORVANE_ID}.svg)
