# The game's layers, lowest first. A folder of src/ may use its own headers and those of
# every folder in a layer below its own, nothing else: the folders of one layer (listed
# with commas) are siblings and do not use each other.
set(TT_LAYERS platform frame data sdk "rewards,cashout,panels" play app)

# Where the include views are made (see tt_layer_view).
set(TT_VIEWS ${CMAKE_BINARY_DIR}/layers)

# tt_layer_folders(OUT): every folder named in TT_LAYERS, lowest layer first.
function(tt_layer_folders out)
  string(REPLACE "," ";" folders "${TT_LAYERS}")
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# tt_layer_uses(FOLDER OUT): the folders FOLDER may use, itself last.
function(tt_layer_uses folder out)
  set(below "")
  foreach(layer ${TT_LAYERS})
    string(REPLACE "," ";" members "${layer}")
    if(folder IN_LIST members)
      set(${out} ${below} ${folder} PARENT_SCOPE)
      return()
    endif()
    list(APPEND below ${members})
  endforeach()
  message(FATAL_ERROR "src/${folder} belongs to no layer: add it to TT_LAYERS in cmake/TT.cmake")
endfunction()

# tt_view(NAME FOLDERS...): the folder TT_VIEWS/NAME holding a link to each of the
# source folders named, and nothing else. Put on an include path in place of src/, it
# lets "frame/Tool.h" be found while "data/PlayerData.h" is not, so an include of a layer
# above fails to compile rather than only to link.
function(tt_view name)
  set(view ${TT_VIEWS}/${name})
  file(MAKE_DIRECTORY ${view})
  # Links of folders no longer allowed go (file(REMOVE) takes the link, never its folder).
  file(GLOB present RELATIVE ${view} LIST_DIRECTORIES true ${view}/*)
  foreach(entry ${present})
    if(NOT entry IN_LIST ARGN AND IS_SYMLINK ${view}/${entry})
      file(REMOVE ${view}/${entry})
    endif()
  endforeach()
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/src/${folder} AND NOT IS_SYMLINK ${view}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# tt_layer_view(FOLDER OUT): the include view of FOLDER's layer, made if needed.
function(tt_layer_view folder out)
  tt_layer_uses(${folder} uses)
  tt_view(${folder} ${uses})
  set(${out} ${TT_VIEWS}/${folder} PARENT_SCOPE)
endfunction()

# tt_layer_library(FOLDER [EXCLUDE files...]): every .cpp below src/FOLDER (but the
# files excluded) becomes the library tt_FOLDER. It compiles against its layer's view
# and links the libraries of the folders below it; whoever links tt_FOLDER sees the same
# view. One line, tt_layer_library(NAME), is a folder's whole CMakeLists.txt.
function(tt_layer_library folder)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file ${L_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set(lib tt_${folder})
  if(srcs)
    add_library(${lib} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${lib} INTERFACE)
    set(scope INTERFACE)
  endif()
  tt_layer_view(${folder} view)
  target_include_directories(${lib} ${scope} ${view})
  tt_layer_uses(${folder} uses)
  list(REMOVE_ITEM uses ${folder})
  foreach(below ${uses})
    if(TARGET tt_${below})
      target_link_libraries(${lib} ${scope} tt_${below})
    endif()
  endforeach()
  if(srcs)
    tt_use_pch(${lib} tt_pch)
  endif()
endfunction()

# tt_test(NAME sources... [LIBS libs...] [SEES folders...] [PREFIX prefix]): a GoogleTest
# binary registered with CTest. It reaches src/ through the libraries it links; SEES adds
# the headers of a folder whose sources the test compiles in itself; PREFIX goes before
# the name of each of its tests (for a binary that holds tests another one holds too).
function(tt_test name)
  cmake_parse_arguments(T "" "PREFIX" "LIBS;SEES" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  foreach(folder ${T_SEES})
    tt_layer_view(${folder} view)
    target_include_directories(${name} PRIVATE ${view})
  endforeach()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  if(TT_TEST_PCH)
    target_compile_options(${name} PRIVATE -O0)
    # Every library of a layer links tt_platform, so a test of one fits the tests' headers.
    tt_layer_folders(folders)
    list(TRANSFORM folders PREPEND tt_)
    foreach(lib ${T_LIBS})
      if(lib IN_LIST folders)
        tt_use_pch(${name} tt_test_pch)
        break()
      endif()
    endforeach()
  endif()
  set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TT_RESOURCE_DIR=${TT_RESOURCE_DIR}")
  if(TT_TEST_PER_BINARY)
    add_test(NAME ${T_PREFIX}${name} COMMAND ${name})
    set_tests_properties(${T_PREFIX}${name} PROPERTIES ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_PREFIX}" PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# Precompiled headers. Most files of the game include the standard containers, the log
# (spdlog and fmt) and nlohmann/json, and every test GoogleTest; parsing them again for
# each file is most of an unoptimised file's compile time. They are compiled once per
# build: tt_test_pch for the tests, tt_pch for the game's libraries. A target reusing one
# must compile with the same flags and definitions, so both take the libraries
# tt_platform links (their definitions, SDL's and spdlog's, change what the headers say);
# only targets that link tt_platform use them (the compiler stops with -Winvalid-pch if
# one does not fit). Building without them also shows a file that leans on a header it
# never includes.
#
# TT_TEST_PCH: the tests' own files compile unoptimised (-O0), with tt_test_pch. They
# only drive the game's libraries, which keep the build's optimisation; optimising
# GoogleTest's expansions was most of their time.
# TT_PCH: the libraries too, for a build that is unoptimised anyway (the AddressSanitizer
# one). Off by default: with gcc 12 at -O2 the precompiled headers change inlining enough
# to raise false -Warray-bounds errors in the standard library's string code.
option(TT_TEST_PCH "Compile the tests' own files at -O0 with precompiled headers" ON)
# Under a sanitizer each process pays a start of its own: the sanitizer builds run each
# test binary once, all its tests in one process, instead of one process per test.
option(TT_TEST_PER_BINARY "Register each test binary as one test instead of each of its tests" OFF)
option(TT_PCH "Precompile the common headers for the libraries too (for -O0 builds)" OFF)
set(TT_PCH_HEADERS
  <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility>
  <vector> <nlohmann/json.hpp> <spdlog/spdlog.h>)

# tt_pch_targets(): makes tt_pch and tt_test_pch as asked (call once, before the folders).
function(tt_pch_targets)
  set(empty ${CMAKE_BINARY_DIR}/pch/Empty.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// The precompiled headers are made beside this file.\n")
  set(platform_libs PkgConfig::SDL2 PkgConfig::RE2 nlohmann_json::nlohmann_json spdlog::spdlog
    Threads::Threads)
  if(TT_PCH)
    add_library(tt_pch OBJECT ${empty})
    target_link_libraries(tt_pch PRIVATE ${platform_libs})
    target_precompile_headers(tt_pch PRIVATE ${TT_PCH_HEADERS})
  endif()
  if(TT_TESTS AND TT_TEST_PCH)
    find_package(GTest REQUIRED)
    add_library(tt_test_pch OBJECT ${empty})
    target_link_libraries(tt_test_pch PRIVATE ${platform_libs} GTest::gtest GTest::gmock)
    target_compile_options(tt_test_pch PRIVATE -O0)
    target_precompile_headers(tt_test_pch PRIVATE ${TT_PCH_HEADERS} <gtest/gtest.h>)
  endif()
endfunction()

# tt_use_pch(TARGET PCH): TARGET (which links tt_platform) reuses the headers of PCH, if
# it was made.
function(tt_use_pch target pch)
  if(TARGET ${pch})
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()
