# make_presets writes resources/presets/*.xml from its table; a test checks
# that the committed files are what it writes.
add_executable(make_presets ${CMAKE_CURRENT_LIST_DIR}/make_presets.cpp)
tovan_link_shared_code(make_presets)

if(TOVAN_BUILD_TESTS)
    add_test(NAME FactoryPresets.CommittedFilesMatchTheTable
        COMMAND make_presets --check ${PROJECT_SOURCE_DIR}/resources/presets)
    set_tests_properties(FactoryPresets.CommittedFilesMatchTheTable PROPERTIES LABELS unit)
endif()
