# The benchmark program, build/bench/tovan_bench (Google Benchmark).
find_package(benchmark REQUIRED)
file(GLOB TOVAN_BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
if(TOVAN_BENCH_SOURCES)
    add_executable(tovan_bench ${TOVAN_BENCH_SOURCES})
    tovan_link_shared_code(tovan_bench)
    target_link_libraries(tovan_bench PRIVATE benchmark::benchmark)
    set_target_properties(tovan_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    # The tests' processor kit drives the processor here too.
    target_include_directories(tovan_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
endif()
