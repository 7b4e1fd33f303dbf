# The artwork generator: draws the front plates, fader strips and logos in
# resources/ and the outlines of the icon font (see tools/artgen_font.sh).
# Regenerate with: tovan_artgen write resources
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
target_compile_definitions(tovan_artgen PRIVATE
    JUCE_STANDALONE_APPLICATION=1 JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0 JUCE_DISPLAY_SPLASH_SCREEN=0)
get_filename_component(TOVAN_LEGEND_FONT_DIR ${TOVAN_TEMP9_FONT} DIRECTORY)
target_compile_definitions(tovan_artgen PRIVATE TOVAN_LEGEND_FONT_DIR="${TOVAN_LEGEND_FONT_DIR}")

if(TOVAN_BUILD_TESTS)
    # The committed pictures are exactly what the generator draws.
    add_test(NAME ArtworkMatchesGenerator
        COMMAND tovan_artgen check ${CMAKE_SOURCE_DIR}/resources)
    set_tests_properties(ArtworkMatchesGenerator PROPERTIES LABELS artwork)
endif()
