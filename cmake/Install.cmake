# Installation rules, for `cmake --install` and for the Debian package (debian/) alike.
#
# The program and its five clips share a folder of their own: the game reads its clips from the
# folder its program file is in. The command is a relative link to that program file, which the
# game follows back to its folder, so an installed tree can be moved as a whole. The command goes
# to CMAKE_INSTALL_BINDIR, `bin` by default; the Debian package sets it to `games`.
include(GNUInstallDirs)

set(ORVANE_PROGRAM_DIR lib/orvane)

install(TARGETS orvane RUNTIME DESTINATION ${ORVANE_PROGRAM_DIR})
list(TRANSFORM ORVANE_CLIPS PREPEND ${CMAKE_SOURCE_DIR}/assets/sounds/ OUTPUT_VARIABLE orvane_clip_files)
install(FILES ${orvane_clip_files} DESTINATION ${ORVANE_PROGRAM_DIR})

file(RELATIVE_PATH orvane_command_target /${CMAKE_INSTALL_BINDIR} /${ORVANE_PROGRAM_DIR}/orvane)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ${orvane_command_target} ${CMAKE_BINARY_DIR}/packaging/orvane SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/orvane DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page, in French, the game's language, and in English where no French is asked for.
install(FILES packaging/man/orvane.fr.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6 RENAME orvane.6)
install(FILES packaging/man/orvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES packaging/${ORVANE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ORVANE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")
install(FILES assets/pictures/src/cherries.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ORVANE_ID}.svg)
# The licence, in the form Debian reads it; the package's own build installs the same file there.
install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane)
