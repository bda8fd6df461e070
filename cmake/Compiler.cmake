set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The same objects go into the program and into the JNI library, which exports only its entry points.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)

# Table rows name only the fields that they use.
# A newer compiler's new warning must not stop somebody who only wants to play.
add_compile_options(-Wall -Wextra $<$<BOOL:${MORVANTLE_DEVELOPER}>:-Werror> -Wno-missing-field-initializers)

# Prices and odds are truncated single-precision results: a fused multiply-add would change them, and GCC and Clang
# fuse in different places. Each float is rounded to its type (src/engine/Random.cpp asserts it), so with this the
# two compilers compute the same game from the same seed.
add_compile_options(-ffp-contract=off)

if(MORVANTLE_FUZZ)
    # Every library that a fuzzer reaches reports its branches to it.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(MORVANTLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
