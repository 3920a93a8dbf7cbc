# Compiler settings, and the two kinds of target that the project is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The rules are specific about how 32-bit floats round, so multiplies and adds must not be fused.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these falsely inside the standard library when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)

find_program(CCACHE ccache)
if(CCACHE)
    # Set up so that several checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(PELZORA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <unordered_map> <unordered_set> <variant> <vector> <fmt/core.h>)

function(pelzora_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# An object library, because components register themselves by name and nothing else may refer to them.
function(pelzora_layer name)
    cmake_parse_arguments(LAYER "" "ON" "FOLDERS" ${ARGN})
    pelzora_sources(sources ${LAYER_FOLDERS})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${LAYER_ON})
    # CMake hands an object library's objects only to a program that names it; this passes them up every layer.
    target_sources(${name} INTERFACE "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_precompile_headers(${name} PRIVATE ${PELZORA_COMMON_HEADERS})
endfunction()

function(pelzora_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;ON" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_ON})
    add_dependencies(${name} content)
endfunction()
