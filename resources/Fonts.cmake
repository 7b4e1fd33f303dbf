# Fonts of the interface that are not committed as files in resources/.
#
# Inconsolata Bold comes from its npm package and is converted to TrueType at
# configure time (tools/fonts.sh). The font of the base look-and-feel is a
# Debian font file, compiled into that look-and-feel's source as `temp9`.

set(TOVAN_INCONSOLATA_BOLD ${TOVAN_GENERATED_DIR}/fonts/Inconsolata-Bold.ttf)
if(NOT EXISTS ${TOVAN_INCONSOLATA_BOLD})
    message(STATUS "Fetching Inconsolata Bold")
    execute_process(
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/fonts.sh ${TOVAN_INCONSOLATA_BOLD}
        RESULT_VARIABLE TOVAN_FONTS_RESULT)
    if(NOT TOVAN_FONTS_RESULT EQUAL 0 OR NOT EXISTS ${TOVAN_INCONSOLATA_BOLD})
        message(FATAL_ERROR "Could not fetch Inconsolata Bold (needs npm and fontforge, see tools/deps.sh)")
    endif()
endif()
list(APPEND TOVAN_EXTRA_RESOURCES ${TOVAN_INCONSOLATA_BOLD})

# Jura Regular (Debian's fonts-jura): OpenType with CFF outlines, geometric and
# technical in look.
set(TOVAN_TEMP9_FONT /usr/share/fonts/opentype/jura/Jura-Regular.otf
    CACHE FILEPATH "OpenType font compiled into the base look-and-feel as temp9")
if(NOT EXISTS ${TOVAN_TEMP9_FONT})
    message(FATAL_ERROR "Font ${TOVAN_TEMP9_FONT} is missing (package fonts-jura, see tools/deps.sh)")
endif()
