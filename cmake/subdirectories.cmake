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
#   tamberlow_add_test(NAME name SOURCES a.cpp ... [LIBRARIES lib ...] [WINDOW] [ART])
# WINDOW: it opens windows (on its own Xvfb); ART: it reads the drawn art or
# runs the art generator. Every other test is headless: it carries the ctest
# label "headless" and joins the target headless_tests, which is what the
# sanitizer tree builds and runs (a window test can be built there by hand).
function(tamberlow_add_test)
  cmake_parse_arguments(T "WINDOW;ART" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
  if(TAMBERLOW_SANITIZE AND T_WINDOW)
    target_sources(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/keep_libraries_loaded.cpp)
  endif()
  set(labels "")
  if(NOT T_WINDOW AND NOT T_ART)
    add_dependencies(headless_tests ${T_NAME})
    set(labels PROPERTIES LABELS headless)
  endif()
  # Plain case names: a printed parameter can hold addresses that change per run.
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${labels})
endfunction()

# Classes for a small set of objects of its own (test probes, benches), made
# by the game's generator from the set's tables in the current folder:
#   tamberlow_object_set(SET name INDEX a.def FACTS a.txt BODIES b.txt)
# writes <name>_generated.h and .cpp into <name>_objects in the build folder
# and sets <name>_objects_dir to it for the caller.
function(tamberlow_object_set)
  cmake_parse_arguments(O "" "SET;INDEX;FACTS;BODIES" "" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${O_SET}_objects)
  file(MAKE_DIRECTORY ${dir})
  add_custom_command(
    OUTPUT ${dir}/${O_SET}_generated.h ${dir}/${O_SET}_generated.cpp
    COMMAND objgen --set ${O_SET} ${CMAKE_CURRENT_SOURCE_DIR}/${O_INDEX}
            ${CMAKE_CURRENT_SOURCE_DIR}/${O_FACTS} ${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${O_BODIES}
    DEPENDS objgen ${O_INDEX} ${O_FACTS} ${O_BODIES}
    COMMENT "Generating the ${O_SET} object classes"
    VERBATIM)
  set(${O_SET}_objects_dir ${dir} PARENT_SCOPE)
endfunction()

# A program with the resource block appended, as the game carries it:
#   tamberlow_packed_program(BARE target OUTPUT path)
# packs the art manifest's pictures behind the bare target's file at path.
function(tamberlow_packed_program)
  cmake_parse_arguments(P "" "BARE;OUTPUT" "" ${ARGN})
  get_filename_component(name ${P_OUTPUT} NAME)
  add_custom_command(
    OUTPUT ${P_OUTPUT}
    COMMAND tamberlow_pack ${CMAKE_BINARY_DIR}/art/manifest.txt $<TARGET_FILE:${P_BARE}> ${P_OUTPUT}
    DEPENDS ${P_BARE} tamberlow_pack art ${CMAKE_BINARY_DIR}/art/manifest.txt
    COMMENT "Appending the resource block to ${name}"
    VERBATIM)
endfunction()
