# tt_object_library(NAME [deps...]): every .cpp below the calling folder becomes the
# object library tt_NAME_obj, part of the game library tt_game.
function(tt_object_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(tt_${name}_obj OBJECT ${srcs})
  target_include_directories(tt_${name}_obj PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tt_${name}_obj PUBLIC tt_platform ${ARGN})
  target_compile_definitions(tt_${name}_obj PUBLIC TT_RESOURCE_DIR="${TT_RESOURCE_DIR}")
endfunction()

# tt_test(NAME sources... [LIBS libs...]): a GoogleTest binary registered with CTest.
function(tt_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TT_RESOURCE_DIR=${TT_RESOURCE_DIR}")
endfunction()
