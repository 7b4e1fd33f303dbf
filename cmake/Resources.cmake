# Resources embedded in the plug-in as BinaryData.
#
# The pictures, icons and the icon font are committed in resources/. The
# factory presets are kept as readable XML in resources/presets/ and packed
# into presets.zip at build time. The fonts made at configure time
# (Fonts.cmake, included first) join them.

set(TOVAN_RESOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)

find_program(TOVAN_ZIP zip REQUIRED)

# Factory presets: "Init.xml" first, then the titled ones in name order.
file(GLOB TOVAN_PRESET_SOURCES CONFIGURE_DEPENDS ${TOVAN_RESOURCE_DIR}/presets/*.xml)
list(SORT TOVAN_PRESET_SOURCES)
set(TOVAN_INIT_PRESET ${TOVAN_RESOURCE_DIR}/presets/Init.xml)
list(REMOVE_ITEM TOVAN_PRESET_SOURCES ${TOVAN_INIT_PRESET})
list(PREPEND TOVAN_PRESET_SOURCES ${TOVAN_INIT_PRESET})

set(TOVAN_PRESETS_ZIP ${TOVAN_GENERATED_DIR}/presets.zip)
# The framework's resource compiler wants its inputs at configure time, so the
# archive is packed while configuring, and again whenever a preset changes.
# -j: no folders, -X: no extra attributes, -9: deflate; no archive comment.
file(REMOVE ${TOVAN_PRESETS_ZIP})
execute_process(
    COMMAND ${TOVAN_ZIP} -q -j -X -9 ${TOVAN_PRESETS_ZIP} ${TOVAN_PRESET_SOURCES}
    RESULT_VARIABLE TOVAN_ZIP_RESULT)
if(NOT TOVAN_ZIP_RESULT EQUAL 0)
    message(FATAL_ERROR "Could not pack the factory presets")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOVAN_PRESET_SOURCES})

file(GLOB TOVAN_COMMITTED_RESOURCES CONFIGURE_DEPENDS
    ${TOVAN_RESOURCE_DIR}/*.png
    ${TOVAN_RESOURCE_DIR}/*.svg
    ${TOVAN_RESOURCE_DIR}/*.ttf)
# The resource compiler's step depends only on its list of inputs, which is
# written while configuring: a changed picture or font configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOVAN_COMMITTED_RESOURCES})

juce_add_binary_data(TovanBinaryData
    HEADER_NAME BinaryData.h
    NAMESPACE BinaryData
    SOURCES ${TOVAN_PRESETS_ZIP} ${TOVAN_COMMITTED_RESOURCES} ${TOVAN_FONT_RESOURCES})
set_target_properties(TovanBinaryData PROPERTIES POSITION_INDEPENDENT_CODE ON)
