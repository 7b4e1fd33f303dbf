# The test programs, each registered with CTest test by test. Their sources
# are picked up from tests/unit/, tests/gui/ and tests/host/; the shared kits
# live in tests/support/. The programs are written to build/tests/.

find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

set(TOVAN_TEST_DIR ${PROJECT_SOURCE_DIR}/tests)
set(TOVAN_TEST_SUPPORT_DIR ${TOVAN_TEST_DIR}/support)

# Unit tests: the plug-in's real code, no display needed.
file(GLOB TOVAN_UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${TOVAN_TEST_DIR}/unit/*.cpp)
# The allocation counter replaces the global allocation functions: this
# program only.
add_executable(tovan_unit_tests ${TOVAN_UNIT_TEST_SOURCES}
    ${TOVAN_TEST_SUPPORT_DIR}/TestMain.cpp
    ${TOVAN_TEST_SUPPORT_DIR}/AllocationCounter.cpp)
tovan_link_shared_code(tovan_unit_tests)
target_include_directories(tovan_unit_tests PRIVATE ${TOVAN_TEST_SUPPORT_DIR})
target_link_libraries(tovan_unit_tests PRIVATE GTest::gtest)
set_target_properties(tovan_unit_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
gtest_discover_tests(tovan_unit_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)

# GUI tests: real windows and real pixels; they need an X display (Xvfb).
file(GLOB TOVAN_GUI_TEST_SOURCES CONFIGURE_DEPENDS ${TOVAN_TEST_DIR}/gui/*.cpp)
if(TOVAN_GUI_TEST_SOURCES)
    add_executable(tovan_gui_tests ${TOVAN_GUI_TEST_SOURCES}
        ${TOVAN_TEST_SUPPORT_DIR}/GuiTestMain.cpp
        ${TOVAN_TEST_SUPPORT_DIR}/XAtoms.cpp)
    tovan_link_shared_code(tovan_gui_tests)
    target_include_directories(tovan_gui_tests PRIVATE ${TOVAN_TEST_SUPPORT_DIR})
    target_link_libraries(tovan_gui_tests PRIVATE GTest::gtest X11)
    set_target_properties(tovan_gui_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(tovan_gui_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS gui)
endif()

# Host tests: load the built VST3 bundle with the framework's own VST3 hosting.
# This program builds its own copy of the framework with hosting switched on.
file(GLOB TOVAN_HOST_TEST_SOURCES CONFIGURE_DEPENDS ${TOVAN_TEST_DIR}/host/*.cpp)
if(TOVAN_HOST_TEST_SOURCES)
    # A framework console app, so the target gets its own JuceHeader.h.
    juce_add_console_app(tovan_host_tests)
    target_sources(tovan_host_tests PRIVATE ${TOVAN_HOST_TEST_SOURCES}
        ${TOVAN_TEST_SUPPORT_DIR}/GuiTestMain.cpp
        ${TOVAN_TEST_SUPPORT_DIR}/XAtoms.cpp
        ${TOVAN_TEST_SUPPORT_DIR}/XPointer.cpp)
    # The hostile texts are built around the bounds of the plug-in's XML guard
    # (processor/GuardedXml.h, whose constants are all they take from it).
    target_include_directories(tovan_host_tests PRIVATE ${TOVAN_TEST_SUPPORT_DIR} ${PROJECT_SOURCE_DIR}/processor)
    target_compile_definitions(tovan_host_tests PRIVATE
        ${TOVAN_JUCE_DEFINITIONS}
        JUCE_PLUGINHOST_VST3=1
        "TOVAN_VST3_BUNDLE=\"${TOVAN_VST3_BUNDLE}\"")
    target_link_libraries(tovan_host_tests PRIVATE
        juce::juce_audio_utils
        juce::juce_dsp
        juce::juce_recommended_config_flags
        PkgConfig::TOVAN_SYSTEM_LIBS
        GTest::gtest
        X11
        Xtst)
    juce_generate_juce_header(tovan_host_tests)
    set_target_properties(tovan_host_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # The bundle is loaded only when the tests run, so the program's own copy
    # of the framework compiles alongside the plug-in rather than after it;
    # tovan_test_programs (or the whole build) builds both.
    # The hosted editor is clicked with the display's real pointer, and its
    # buttons take the keyboard focus from any other test's window: alone.
    gtest_discover_tests(tovan_host_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS host RUN_SERIAL TRUE)
endif()

# Every program the suites run, and the bundle the host tests load, in one
# target, so that one build tool call builds them side by side: given several
# targets at once, CMake's makefiles build them one after another.
add_custom_target(tovan_test_programs)
add_dependencies(tovan_test_programs tovan_unit_tests Tovan470_VST3 make_presets)
if(TARGET tovan_gui_tests)
    add_dependencies(tovan_test_programs tovan_gui_tests)
endif()
if(TARGET tovan_host_tests)
    add_dependencies(tovan_test_programs tovan_host_tests)
endif()
