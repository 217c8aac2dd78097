# Project-wide helpers: warnings, sanitizers, layered include roots, tests.

add_library(wr_defaults INTERFACE)
target_compile_options(wr_defaults INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor>)
if(WR_WERROR)
    target_compile_options(wr_defaults INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
endif()
target_compile_definitions(wr_defaults INTERFACE
    WR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WR_VERSION="${PROJECT_VERSION}")

if(WR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Precompiled headers: the heavy outside headers that most files include are parsed once per
# build instead of once per file (the sanitizer build is otherwise slow on two cores). Targets reuse
# one of two shared PCHs; the headers carry no macros that change our code.
option(WR_PCH "Use precompiled headers" ON)
set(WR_PCH_HEADERS
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <vector>
    <nlohmann/json.hpp>)
if(WR_PCH)
    # pkg-config hands some libraries' users these macros (SDL2, SDL2_mixer, GoogleTest, cpp-httplib);
    # a PCH is only used when every macro matches, so every target gets them all.
    add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600 GTEST_HAS_PTHREAD=1
        CPPHTTPLIB_OPENSSL_SUPPORT)
    add_compile_options(-pthread)
    file(WRITE ${PROJECT_BINARY_DIR}/wr_pch.cpp "// precompiled header carrier\n")
    add_library(wr_pch_lib STATIC ${PROJECT_BINARY_DIR}/wr_pch.cpp)
    target_link_libraries(wr_pch_lib PRIVATE wr_defaults nlohmann_json::nlohmann_json)
    target_precompile_headers(wr_pch_lib PRIVATE ${WR_PCH_HEADERS})
    add_library(wr_pch_test STATIC ${PROJECT_BINARY_DIR}/wr_pch.cpp)
    target_link_libraries(wr_pch_test PRIVATE wr_defaults nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(wr_pch_test PRIVATE ${WR_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
endif()

function(wr_use_pch target kind)
    if(WR_PCH)
        target_precompile_headers(${target} REUSE_FROM wr_pch_${kind})
        # The PCH was built with nlohmann_json's include path; make sure the target sees it too.
        target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json)
    endif()
endfunction()

# Every layer gets its own include root holding one link named after the layer, so
# `#include "engine/core/object.h"` resolves only for targets that link an engine library.
# engine/ therefore cannot include gameplay/ or any other folder above it.
function(wr_layer_root layer out)
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    if(NOT EXISTS ${root}/${layer})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# wr_add_library(<name> LAYER <layer> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
function(wr_add_library name)
    cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    if(NOT ARG_LAYER)
        message(FATAL_ERROR "wr_add_library(${name}): LAYER is required")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    wr_layer_root(${ARG_LAYER} root)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE wr_defaults ${ARG_PRIVATE_DEPS})
    wr_use_pch(${name} lib)
endfunction()

# wr_add_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [TIMEOUT seconds])
# One executable per test group; ctest runs each as one test.
function(wr_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main wr_defaults)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    wr_use_pch(${name} test)
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;WR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt.
function(wr_add_subfolders)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
