# The sanitizer tree: configured with -DTAMBERLOW_SANITIZE=ON in its own
# build folder (scripts/test uses build/sanitize). The game, the engine and
# the tests are compiled with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer, and every report ends the program with a
# failure; the build-time tools (tools/) stay plain, since they only run
# during the build (the packer, which the soak needs, links the instrumented
# engine and so the sanitizers' run-time libraries). Only the headless tests are built and run there (the
# target headless_tests); the Windows tree and the fuzz target belong to the
# main tree. A GL test can be built there by hand (its Mesa driver then
# stays loaded to the end, see tests/support/keep_libraries_loaded.cpp).
option(TAMBERLOW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TAMBERLOW_SANITIZE)
  set(TAMBERLOW_SANITIZER_FLAGS
      -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  message(STATUS "Sanitizer tree: AddressSanitizer with leak checking, UndefinedBehaviorSanitizer")
endif()

# Whether `target` links tamberlow_engine, directly or through the libraries
# it links.
function(tamberlow_links_engine target out)
  set(${out} FALSE PARENT_SCOPE)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending t)
    if(t STREQUAL "tamberlow_engine")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(libraries "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND libraries ${direct})
      endif()
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND libraries ${interface})
    endif()
    list(APPEND pending ${libraries})
  endwhile()
endfunction()

# Called once at the end of the configure: instruments every compiled target
# outside tools/.
function(tamberlow_instrument_targets)
  if(NOT TAMBERLOW_SANITIZE)
    return()
  endif()
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    string(FIND "${dir}/" "${CMAKE_SOURCE_DIR}/tools/" at)
    if(at EQUAL 0)
      # A tool that links the instrumented engine (the packer) takes the
      # sanitizers' run-time libraries with it; its own code stays plain.
      foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        tamberlow_links_engine(${t} links)
        if(type STREQUAL "EXECUTABLE" AND links)
          target_link_options(${t} PRIVATE ${TAMBERLOW_SANITIZER_FLAGS})
        endif()
      endforeach()
      continue()
    endif()
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${t} PRIVATE ${TAMBERLOW_SANITIZER_FLAGS})
        target_link_options(${t} PRIVATE ${TAMBERLOW_SANITIZER_FLAGS})
      endif()
    endforeach()
  endwhile()
endfunction()
