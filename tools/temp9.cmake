# The base look-and-feel's typeface, compiled into its source as the array
# `temp9`. Included by tools/CMakeLists.txt it adds the build step; run with
# -P it writes the array (arguments FONT and OUTPUT).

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

set(TOVAN_TEMP9_DIR ${CMAKE_BINARY_DIR}/generated/temp9)
set(TOVAN_TEMP9_SOURCE ${TOVAN_TEMP9_DIR}/Temp9Font.inc)
add_custom_command(
    OUTPUT ${TOVAN_TEMP9_SOURCE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOVAN_TEMP9_DIR}
    COMMAND ${CMAKE_COMMAND} -DFONT=${TOVAN_TEMP9_FONT} -DOUTPUT=${TOVAN_TEMP9_SOURCE} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${TOVAN_TEMP9_FONT} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Embedding ${TOVAN_TEMP9_FONT} as temp9"
    VERBATIM)
# The plug-in target lives in another directory, which cannot run this
# directory's custom command itself; a target here does, before it compiles.
add_custom_target(tovan_temp9 DEPENDS ${TOVAN_TEMP9_SOURCE})
add_dependencies(Tovan470 tovan_temp9)
target_include_directories(Tovan470 PRIVATE ${TOVAN_TEMP9_DIR})
