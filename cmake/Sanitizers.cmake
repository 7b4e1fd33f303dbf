# Every target (plug-in, VST3 module, tests, the host tests' own framework,
# tools) is built with the chosen sanitizer: "thread", or "address" for
# AddressSanitizer with UBSan. tools/sanitize.sh drives these builds.
set(TOVAN_SANITIZE "" CACHE STRING "Sanitizer for every target: thread, address or empty")
if(TOVAN_SANITIZE STREQUAL "thread")
    set(TOVAN_SANITIZER_FLAGS -fsanitize=thread)
elseif(TOVAN_SANITIZE STREQUAL "address")
    set(TOVAN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(NOT TOVAN_SANITIZE STREQUAL "")
    message(FATAL_ERROR "TOVAN_SANITIZE must be thread, address or empty, not ${TOVAN_SANITIZE}")
endif()
if(TOVAN_SANITIZER_FLAGS)
    add_compile_options(${TOVAN_SANITIZER_FLAGS} -g -fno-omit-frame-pointer)
    add_link_options(${TOVAN_SANITIZER_FLAGS})
endif()
