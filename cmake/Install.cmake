# Installation and packaging rules.
#
# The program and its five clips share a folder of their own: the game reads its clips from the
# folder its program file is in. The command on the PATH is a relative link to that program file,
# which the game follows back to its folder, so an installed tree can be moved as a whole.
include(GNUInstallDirs)

set(ORVANE_ID example.orvane.Orvane) # names the desktop entry, the metainfo and the icon alike
set(ORVANE_PROGRAM_DIR lib/orvane)

install(TARGETS orvane RUNTIME DESTINATION ${ORVANE_PROGRAM_DIR})
list(TRANSFORM ORVANE_CLIPS PREPEND ${CMAKE_SOURCE_DIR}/assets/sounds/ OUTPUT_VARIABLE orvane_clip_files)
install(FILES ${orvane_clip_files} DESTINATION ${ORVANE_PROGRAM_DIR})

file(RELATIVE_PATH orvane_command_target /${CMAKE_INSTALL_BINDIR} /${ORVANE_PROGRAM_DIR}/orvane)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK ${orvane_command_target} ${CMAKE_BINARY_DIR}/packaging/orvane SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/orvane DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/${ORVANE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ORVANE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")
install(FILES assets/pictures/src/cherries.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ORVANE_ID}.svg)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvane)

# The Debian package. Library dependencies are read off the program by dpkg-shlibdeps (dpkg-dev);
# what the program only loads at run time, the display plugin, SDL and the faces, is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "L'équipe Orvane")
set(CPACK_PACKAGE_CONTACT "L'équipe Orvane <equipe@orvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "machine à sous à trois rouleaux")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvane est un bandit manchot pour un joueur, en français. Avec une banque de
100 €, choisissez une mise de 1 à 50 € et tirez le levier : trois rouleaux de
fruits, de cloches, d'étoiles et de BAR s'arrêtent l'un après l'autre et une
table de gains fixe paie ce qu'ils montrent, multiplié par la mise. Chaque
événement a son son ; le meilleur score est gardé d'une partie à l'autre.
L'argent du jeu est fictif.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-2.0-0, fonts-comic-neue, fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
