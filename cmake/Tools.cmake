# Build and artwork tools, written to build/tools/. Their sources are in tools/.
set(TOVAN_TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools)
set(TOVAN_TOOLS_BINARY_DIR ${CMAKE_BINARY_DIR}/tools)

# The artwork generator: draws the front plates, fader strips and logos in
# resources/ and the outlines of the icon font. From the repository's root:
#   build/tools/tovan_artgen write resources    the pictures
#   tools/artgen_font.sh build                  resources/OrvHackDings.ttf
add_executable(tovan_artgen
    ${TOVAN_TOOLS_DIR}/artgen/ArtgenMain.cpp
    ${TOVAN_TOOLS_DIR}/artgen/ArtworkPictures.cpp
    ${TOVAN_TOOLS_DIR}/artgen/PngWriter.cpp)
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

# make_presets writes resources/presets/*.xml from its table.
add_executable(make_presets ${TOVAN_TOOLS_DIR}/make_presets.cpp)
tovan_link_shared_code(make_presets)

# Snapshot tool: the top panel in both themes, and the whole editor on a real
# processor with the settings panel closed and open, as PNG files, no host needed.
#   tovan_snapshot OUTDIR [GAINS]
add_executable(tovan_snapshot
    ${TOVAN_TOOLS_DIR}/snapshot/SnapshotMain.cpp
    ${TOVAN_TOOLS_DIR}/snapshot/EditorSnapshot.cpp)
tovan_link_shared_code(tovan_snapshot)
# The editor pictures borrow the tests' disposable HOME.
target_include_directories(tovan_snapshot PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)

set_target_properties(tovan_artgen make_presets tovan_snapshot PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TOVAN_TOOLS_BINARY_DIR})

if(TOVAN_BUILD_TESTS)
    # The committed pictures are exactly what the generator draws.
    add_test(NAME ArtworkMatchesGenerator
        COMMAND tovan_artgen check ${TOVAN_RESOURCE_DIR})
    set_tests_properties(ArtworkMatchesGenerator PROPERTIES LABELS artwork)

    # So is the icon font, built from the generator's glyphs.
    add_test(NAME IconFontMatchesGenerator
        COMMAND sh -c "\"$0\" \"$1\" \"$2\" >/dev/null 2>&1 && cmp \"$2\" \"$3\""
            ${TOVAN_TOOLS_DIR}/artgen_font.sh ${CMAKE_BINARY_DIR}
            ${TOVAN_TOOLS_BINARY_DIR}/OrvHackDings.ttf ${TOVAN_RESOURCE_DIR}/OrvHackDings.ttf)
    set_tests_properties(IconFontMatchesGenerator PROPERTIES LABELS artwork)

    # The committed factory presets are what make_presets writes.
    add_test(NAME FactoryPresets.CommittedFilesMatchTheTable
        COMMAND make_presets --check ${TOVAN_RESOURCE_DIR}/presets)
    set_tests_properties(FactoryPresets.CommittedFilesMatchTheTable PROPERTIES LABELS unit)

    add_test(NAME SnapshotWritesBothThemes
        COMMAND tovan_snapshot ${TOVAN_TOOLS_BINARY_DIR}/snapshots 8,4,0,-2,0,3.2,-8)
    set_tests_properties(SnapshotWritesBothThemes PROPERTIES LABELS gui)
endif()
