# The language, the warnings, and the tools that make a rebuild quick where they are installed.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The instrumented builds turn this off: sanitizers make the optimiser see faults that are not there.
option(WHISK_WARNINGS_ARE_ERRORS "Fail the build on a warning" ON)

# Table rows name only the fields that they need, so missing initializers are no mistake here.
# GCC 12 reports overlaps that cannot happen when it inlines the concatenation of strings.
add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${WHISK_WARNINGS_ARE_ERRORS}>:-Werror>
                    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts on one machine share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One header is precompiled for all targets, which therefore must agree on this flag.
add_compile_options(-pthread)
set(COMMON_HEADERS <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
                   <string> <variant> <vector> <fmt/core.h>)
