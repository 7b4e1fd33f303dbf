# Fonts of the interface that are not committed as files in resources/.
#
# Inconsolata Bold comes from its npm package and is converted to TrueType at
# configure time (tools/fonts.sh); it joins the embedded resources. The font
# of the base look-and-feel is a Debian font file, compiled into that
# look-and-feel's source as the array `temp9`.
#
# Run with -P (arguments FONT and OUTPUT) this file writes that array; the
# build step below runs it so.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${FONT}" temp9_hex HEX)
    string(LENGTH "${temp9_hex}" temp9_hex_length)
    if(temp9_hex_length EQUAL 0)
        message(FATAL_ERROR "Font ${FONT} is empty")
    endif()
    # Sixteen bytes a line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," temp9_bytes "${temp9_hex}")
    string(REPEAT "0x[0-9a-f][0-9a-f]," 16 temp9_line)
    string(REGEX REPLACE "(${temp9_line})" "\\1\n    " temp9_bytes "${temp9_bytes}")
    math(EXPR temp9_size "${temp9_hex_length} / 2")
    file(WRITE "${OUTPUT}.tmp"
        "// Generated from ${FONT} (${temp9_size} bytes); do not edit.\n"
        "static const unsigned char temp9[] = {\n    ${temp9_bytes}\n};\n")
    file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
    return()
endif()

set(TOVAN_INCONSOLATA_BOLD ${TOVAN_GENERATED_DIR}/fonts/Inconsolata-Bold.ttf)
if(NOT EXISTS ${TOVAN_INCONSOLATA_BOLD})
    message(STATUS "Fetching Inconsolata Bold")
    execute_process(
        COMMAND ${PROJECT_SOURCE_DIR}/tools/fonts.sh ${TOVAN_INCONSOLATA_BOLD}
        RESULT_VARIABLE TOVAN_FONTS_RESULT)
    if(NOT TOVAN_FONTS_RESULT EQUAL 0 OR NOT EXISTS ${TOVAN_INCONSOLATA_BOLD})
        message(FATAL_ERROR "Could not fetch Inconsolata Bold (needs npm and fontforge, see tools/deps.sh)")
    endif()
endif()
set(TOVAN_FONT_RESOURCES ${TOVAN_INCONSOLATA_BOLD})

# Jura Regular (Debian's fonts-jura): OpenType with CFF outlines, geometric and
# technical in look.
set(TOVAN_TEMP9_FONT /usr/share/fonts/opentype/jura/Jura-Regular.otf
    CACHE FILEPATH "OpenType font compiled into the base look-and-feel as temp9")
if(NOT EXISTS ${TOVAN_TEMP9_FONT})
    message(FATAL_ERROR "Font ${TOVAN_TEMP9_FONT} is missing (package fonts-jura, see tools/deps.sh)")
endif()

set(TOVAN_TEMP9_DIR ${TOVAN_GENERATED_DIR}/temp9)
set(TOVAN_TEMP9_SOURCE ${TOVAN_TEMP9_DIR}/Temp9Font.inc)
add_custom_command(
    OUTPUT ${TOVAN_TEMP9_SOURCE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOVAN_TEMP9_DIR}
    COMMAND ${CMAKE_COMMAND} -DFONT=${TOVAN_TEMP9_FONT} -DOUTPUT=${TOVAN_TEMP9_SOURCE} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${TOVAN_TEMP9_FONT} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Embedding ${TOVAN_TEMP9_FONT} as temp9"
    VERBATIM)
# A generated source of the plug-in's own target: written before it compiles.
target_sources(Tovan470 PRIVATE ${TOVAN_TEMP9_SOURCE})
target_include_directories(Tovan470 PRIVATE ${TOVAN_TEMP9_DIR})
