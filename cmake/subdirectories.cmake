# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# in name order, so each area of a folder keeps its own build file.
function(tamberlow_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A GoogleTest executable registered with ctest:
#   tamberlow_add_test(NAME name SOURCES a.cpp ... [LIBRARIES lib ...] [GL] [ART])
# GL: it draws through OpenGL on Mesa (a window on its own Xvfb, or
# offscreen); ART: it reads the drawn art or runs the art generator. Every
# other test is headless: it carries the ctest label "headless" and joins the
# target headless_tests, which is what the sanitizer tree builds and runs (a
# GL test can be built there by hand).
function(tamberlow_add_test)
  cmake_parse_arguments(T "GL;ART" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
  if(TAMBERLOW_SANITIZE AND T_GL)
    target_sources(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/keep_libraries_loaded.cpp)
  endif()
  set(labels "")
  if(NOT T_GL AND NOT T_ART)
    add_dependencies(headless_tests ${T_NAME})
    set(labels PROPERTIES LABELS headless)
  endif()
  # Plain case names: a printed parameter can hold addresses that change per run.
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${labels})
endfunction()

# The files objgen writes for a set of objects into `dir`: <base>_generated.h,
# <base>_generated.cpp and objects/<name>.h for every object of the index
# (read here, so a new object reconfigures the build).
function(tamberlow_object_files out_var index dir base)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${index})
  file(STRINGS ${index} lines REGEX "^TAMBERLOW_OBJECT\\(")
  set(files ${dir}/${base}_generated.h ${dir}/${base}_generated.cpp)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^TAMBERLOW_OBJECT\\([^,]*, *([A-Za-z0-9_]+).*" "\\1" name "${line}")
    list(APPEND files ${dir}/objects/${name}.h)
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# Classes for a small set of objects of its own (test probes, benches), made
# by the game's generator from the set's tables in the current folder (their
# parents may be the game's objects):
#   tamberlow_object_set(SET name INDEX a.def FACTS a_objects.txt)
# writes <name>_generated.h and .cpp and the class headers into
# <name>_objects in the build folder and sets <name>_objects_dir to it and
# <name>_objects_stamp to the file a target lists among its sources to be
# built after them. The generator leaves unchanged files untouched.
function(tamberlow_object_set)
  cmake_parse_arguments(O "" "SET;INDEX;FACTS" "" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${O_SET}_objects)
  set(game_index ${CMAKE_SOURCE_DIR}/runtime/object_index.def)
  tamberlow_object_files(files ${CMAKE_CURRENT_SOURCE_DIR}/${O_INDEX} ${dir} ${O_SET})
  add_custom_command(
    OUTPUT ${dir}/${O_SET}.stamp
    BYPRODUCTS ${files}
    COMMAND objgen --set ${O_SET} ${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${O_INDEX}
            ${CMAKE_CURRENT_SOURCE_DIR}/${O_FACTS} --within ${game_index} ${TAMBERLOW_OBJECT_FACTS}
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}/${O_SET}.stamp
    DEPENDS objgen ${game_index} ${TAMBERLOW_OBJECT_FACTS} ${O_INDEX} ${O_FACTS}
    COMMENT "Generating the ${O_SET} object classes"
    VERBATIM)
  set(${O_SET}_objects_dir ${dir} PARENT_SCOPE)
  set(${O_SET}_objects_stamp ${dir}/${O_SET}.stamp PARENT_SCOPE)
endfunction()

# A program with the resource block appended, as the game carries it:
#   tamberlow_packed_program(BARE target-or-file OUTPUT path [DEPENDS ...])
# packs the art manifest's pictures behind the bare program (a target's file,
# or a file that what DEPENDS names makes) at path.
function(tamberlow_packed_program)
  cmake_parse_arguments(P "" "BARE;OUTPUT" "DEPENDS" ${ARGN})
  get_filename_component(name ${P_OUTPUT} NAME)
  set(bare ${P_BARE})
  if(TARGET ${P_BARE})
    set(bare $<TARGET_FILE:${P_BARE}>)
  endif()
  add_custom_command(
    OUTPUT ${P_OUTPUT}
    COMMAND tamberlow_pack ${CMAKE_BINARY_DIR}/art/manifest.txt ${bare} ${P_OUTPUT}
    DEPENDS ${P_BARE} ${P_DEPENDS} tamberlow_pack art ${CMAKE_BINARY_DIR}/art/manifest.txt
    COMMENT "Appending the resource block to ${name}"
    VERBATIM)
endfunction()

# A scene program that writes screenshots of the real window with the game's
# art into build/<target>/, its target named as the program with "-" for "_":
#   tamberlow_scene_program(NAME story_scene SOURCES a.cpp ... [LIBRARIES lib ...])
# builds story_scene-bare with the scene player (tests/support/scene_beats.h)
# and XTest input, packs it into story_scene and adds the target story-scene.
function(tamberlow_scene_program)
  cmake_parse_arguments(S "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  string(REPLACE "_" "-" target ${S_NAME})
  add_executable(${S_NAME}-bare ${S_SOURCES})
  target_link_libraries(${S_NAME}-bare PRIVATE tamberlow_scene_beats tamberlow_x11_synthetic ${S_LIBRARIES})
  set(packed ${CMAKE_CURRENT_BINARY_DIR}/${S_NAME})
  tamberlow_packed_program(BARE ${S_NAME}-bare OUTPUT ${packed})
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${target}
    COMMAND ${packed} ${CMAKE_BINARY_DIR}/${target}
    DEPENDS ${packed} VERBATIM)
endfunction()
