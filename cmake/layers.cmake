# One static library per layer of cmake/layers.txt, named tamberlow_<folder>
# ("/" as "_": units/model is tamberlow_units_model), linked to the layers it
# uses. Each library's first source is written by tools/layers once it has
# checked every #include of the folder, so an include against the direction
# fails the build before the library compiles. The folders add their own
# sources with target_sources(tamberlow_<folder> PRIVATE ...).
#
# tamberlow_add_layers also sets TAMBERLOW_OBJECT_FACTS for the folders
# added after it: every objects.txt in the layer folders, the facts of the
# objects each folder owns (the object generator reads them; the include
# check learns from them which layer owns each object class, so a change to
# any of them checks every layer again).
set(TAMBERLOW_LAYER_TABLE ${CMAKE_SOURCE_DIR}/cmake/layers.txt)

function(tamberlow_layer_library layer out)
  string(REPLACE "/" "_" name ${layer})
  set(${out} tamberlow_${name} PARENT_SCOPE)
endfunction()

# The table's lines, each its words joined by commas: the layer, then the
# layers it uses.
function(tamberlow_layer_lines out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAMBERLOW_LAYER_TABLE})
  file(STRINGS ${TAMBERLOW_LAYER_TABLE} lines)
  set(result "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(NOT line STREQUAL "")
      string(REGEX REPLACE "[ \t]+" "," words "${line}")
      list(APPEND result "${words}")
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(tamberlow_add_layers)
  tamberlow_layer_lines(lines)
  set(facts "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ",.*" "" layer "${line}")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/objects.txt)
    list(APPEND facts ${found})
  endforeach()
  list(REMOVE_DUPLICATES facts)
  list(SORT facts)
  set(TAMBERLOW_OBJECT_FACTS ${facts} PARENT_SCOPE)
  foreach(line IN LISTS lines)
    string(REPLACE "," ";" words "${line}")
    list(POP_FRONT words layer)
    tamberlow_layer_library(${layer} library)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${layer}/*.h ${CMAKE_SOURCE_DIR}/${layer}/*.hpp
         ${CMAKE_SOURCE_DIR}/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/${layer}/*.cc
         ${CMAKE_SOURCE_DIR}/${layer}/*.inc ${CMAKE_SOURCE_DIR}/${layer}/*.def)
    set(checked ${CMAKE_BINARY_DIR}/layers/${library}_checked.cpp)
    add_custom_command(
      OUTPUT ${checked}
      COMMAND layercheck ${TAMBERLOW_LAYER_TABLE} ${CMAKE_SOURCE_DIR} ${layer} ${checked}
      DEPENDS layercheck ${TAMBERLOW_LAYER_TABLE} ${sources} ${facts}
      COMMENT "Checking the includes of ${layer}/"
      VERBATIM)
    add_library(${library} STATIC ${checked})
    target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR})
    foreach(used IN LISTS words)
      tamberlow_layer_library(${used} used_library)
      target_link_libraries(${library} PUBLIC ${used_library})
    endforeach()
  endforeach()
endfunction()
