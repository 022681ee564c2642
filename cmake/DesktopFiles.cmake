# The desktop entry and the metainfo in every language. Both are written in English in packaging/;
# each language's translations of their texts are translations/<code>.po, kept beside the game's
# catalogue of that language, and msgfmt merges every .po found there into the files the build
# writes to packaging/ in the build folder, which are the ones installed. The template the .po
# files follow, translations/orvane.pot, is refreshed with the target update_translations.
#
# The metainfo lists the languages the game speaks: French, in which its texts are written, and
# each language of a catalogue (ORVANE_LANGUAGES, app/CMakeLists.txt).

find_program(ORVANE_MSGFMT msgfmt REQUIRED)
find_program(ORVANE_XGETTEXT xgettext REQUIRED)
find_program(ORVANE_MSGMERGE msgmerge REQUIRED)

set(orvane_desktop_source ${PROJECT_SOURCE_DIR}/packaging/${ORVANE_ID}.desktop)
set(orvane_metainfo_source ${PROJECT_SOURCE_DIR}/packaging/${ORVANE_ID}.metainfo.xml)
set(orvane_packaging_folder ${CMAKE_BINARY_DIR}/packaging)
set(ORVANE_DESKTOP_ENTRY ${orvane_packaging_folder}/${ORVANE_ID}.desktop)
set(ORVANE_METAINFO ${orvane_packaging_folder}/${ORVANE_ID}.metainfo.xml)

file(GLOB orvane_desktop_translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.po)
set(orvane_po_codes)
foreach(po IN LISTS orvane_desktop_translations)
    cmake_path(GET po STEM code)
    list(APPEND orvane_po_codes ${code})
endforeach()

# msgfmt reads the .po files of a folder, and the list of their languages, LINGUAS, beside them.
set(orvane_po_folder ${orvane_packaging_folder}/po)
list(JOIN orvane_po_codes "\n" orvane_linguas)
file(CONFIGURE OUTPUT ${orvane_po_folder}/LINGUAS CONTENT "${orvane_linguas}\n")

# The metainfo's languages, written into a copy of it that msgfmt then translates: msgfmt finds
# the rules for a metainfo file by its name, which the copy keeps.
set(orvane_spoken fr ${ORVANE_LANGUAGES})
list(TRANSFORM orvane_spoken REPLACE "^(.+)$" "    <lang percentage=\"100\">\\1</lang>")
list(JOIN orvane_spoken "\n" orvane_spoken)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${orvane_metainfo_source})
file(READ ${orvane_metainfo_source} orvane_metainfo_text)
string(REGEX REPLACE "    <!--[^>]*-->" "${orvane_spoken}" orvane_metainfo_text "${orvane_metainfo_text}")
set(orvane_metainfo_template ${orvane_packaging_folder}/template/${ORVANE_ID}.metainfo.xml)
file(CONFIGURE OUTPUT ${orvane_metainfo_template} CONTENT "${orvane_metainfo_text}" @ONLY)

set(orvane_po_copies)
foreach(po IN LISTS orvane_desktop_translations)
    cmake_path(GET po FILENAME name)
    add_custom_command(OUTPUT ${orvane_po_folder}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${po} ${orvane_po_folder}/${name}
        DEPENDS ${po} VERBATIM)
    list(APPEND orvane_po_copies ${orvane_po_folder}/${name})
endforeach()
add_custom_command(OUTPUT ${ORVANE_DESKTOP_ENTRY}
    COMMAND ${ORVANE_MSGFMT} --desktop --template=${orvane_desktop_source} -d ${orvane_po_folder}
            -o ${ORVANE_DESKTOP_ENTRY}
    DEPENDS ${orvane_desktop_source} ${orvane_po_copies} ${orvane_po_folder}/LINGUAS
    COMMENT "Translating the desktop entry" VERBATIM)
add_custom_command(OUTPUT ${ORVANE_METAINFO}
    COMMAND ${ORVANE_MSGFMT} --xml --template=${orvane_metainfo_template} -d ${orvane_po_folder}
            -o ${ORVANE_METAINFO}
    DEPENDS ${orvane_metainfo_template} ${orvane_po_copies} ${orvane_po_folder}/LINGUAS
    COMMENT "Translating the metainfo" VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${ORVANE_DESKTOP_ENTRY} ${ORVANE_METAINFO})

# The template from the English texts, and each .po brought up to it (new texts empty, changed
# ones fuzzy), as lupdate does for the catalogues.
set(orvane_pot ${PROJECT_SOURCE_DIR}/translations/orvane.pot)
set(orvane_team "The Orvane team")
set(orvane_refresh_po)
foreach(po IN LISTS orvane_desktop_translations)
    list(APPEND orvane_refresh_po COMMAND ${ORVANE_MSGMERGE} --quiet --update --backup=none ${po} ${orvane_pot})
endforeach()
add_custom_target(update_desktop_translations
    COMMAND ${ORVANE_XGETTEXT} --from-code=UTF-8 --package-name=Orvane --copyright-holder=${orvane_team}
            --msgid-bugs-address=auteur@orvane.example --add-location=file -o ${orvane_pot}
            packaging/${ORVANE_ID}.desktop packaging/${ORVANE_ID}.metainfo.xml
    ${orvane_refresh_po}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
if(TARGET update_translations)
    add_dependencies(update_translations update_desktop_translations)
endif()
