# Snapshot tool: the top panel in both themes, and the whole editor on a real
# processor with the settings panel closed and open, as PNG files, no host needed.
#   tovan_snapshot OUTDIR [GAINS]
add_executable(tovan_snapshot ${CMAKE_CURRENT_LIST_DIR}/snapshot/SnapshotMain.cpp ${CMAKE_CURRENT_LIST_DIR}/snapshot/EditorSnapshot.cpp)
tovan_link_shared_code(tovan_snapshot)
# The editor pictures borrow the tests' disposable HOME.
target_include_directories(tovan_snapshot PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)

if(TOVAN_BUILD_TESTS)
    add_test(NAME SnapshotWritesBothThemes
        COMMAND tovan_snapshot ${CMAKE_CURRENT_BINARY_DIR}/snapshots 8,4,0,-2,0,3.2,-8)
    set_tests_properties(SnapshotWritesBothThemes PROPERTIES LABELS gui)
endif()
