# One switch for the whole tree, JUCE included, so that instrumented and
# uninstrumented code never share containers.
if(ZEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a build with AddressSanitizer.
option(ZEL_TSAN "Build everything with ThreadSanitizer" OFF)
if(ZEL_TSAN)
    if(ZEL_SANITIZE)
        message(FATAL_ERROR "ZEL_TSAN and ZEL_SANITIZE need separate build directories")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Coverage instrumentation for the libFuzzer targets (clang only); combine
# with ZEL_SANITIZE so the fuzzers run under AddressSanitizer.
option(ZEL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(ZEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ZEL_FUZZ needs clang: configure with CC=clang CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Our own code gets the warnings; JUCE's sources do not.
add_library(zel_warnings INTERFACE)
target_compile_options(zel_warnings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)
