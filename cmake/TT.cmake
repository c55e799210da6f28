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
endfunction()

# tt_test(NAME sources... [LIBS libs...] [SEES folders...]): a GoogleTest binary
# registered with CTest. It reaches src/ through the libraries it links; SEES adds the
# headers of a folder whose sources the test compiles in itself.
function(tt_test name)
  cmake_parse_arguments(T "" "" "LIBS;SEES" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  foreach(folder ${T_SEES})
    tt_layer_view(${folder} view)
    target_include_directories(${name} PRIVATE ${view})
  endforeach()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TT_RESOURCE_DIR=${TT_RESOURCE_DIR}")
endfunction()
