# The artwork generator: draws the front plates, fader strips and logos in
# resources/ and the outlines of the icon font. From the repository's root:
#   build/tools/tovan_artgen write resources    the pictures
#   tools/artgen_font.sh build                  resources/OrvHackDings.ttf
add_executable(tovan_artgen
    ${CMAKE_CURRENT_LIST_DIR}/artgen/ArtgenMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/artgen/ArtworkPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/artgen/PngWriter.cpp)
# Plain framework modules: the generator needs none of the plug-in's code.
target_link_libraries(tovan_artgen PRIVATE
    juce::juce_graphics
    PkgConfig::TOVAN_SYSTEM_LIBS
    juce::juce_recommended_config_flags
    juce::juce_recommended_warning_flags)
target_compile_definitions(tovan_artgen PRIVATE ${TOVAN_JUCE_DEFINITIONS} JUCE_STANDALONE_APPLICATION=1)
# Legends are set in Jura (Debian's fonts-jura), the interface's own face.
get_filename_component(TOVAN_LEGEND_FONT_DIR ${TOVAN_TEMP9_FONT} DIRECTORY)
target_compile_definitions(tovan_artgen PRIVATE TOVAN_LEGEND_FONT_DIR="${TOVAN_LEGEND_FONT_DIR}")

if(TOVAN_BUILD_TESTS)
    # The committed pictures are exactly what the generator draws.
    add_test(NAME ArtworkMatchesGenerator
        COMMAND tovan_artgen check ${CMAKE_SOURCE_DIR}/resources)
    set_tests_properties(ArtworkMatchesGenerator PROPERTIES LABELS artwork)

    # So is the icon font, built from the generator's glyphs.
    add_test(NAME IconFontMatchesGenerator
        COMMAND sh -c "\"$0\" \"$1\" \"$2\" >/dev/null 2>&1 && cmp \"$2\" \"$3\""
            ${CMAKE_SOURCE_DIR}/tools/artgen_font.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/OrvHackDings.ttf ${CMAKE_SOURCE_DIR}/resources/OrvHackDings.ttf)
    set_tests_properties(IconFontMatchesGenerator PROPERTIES LABELS artwork)
endif()
