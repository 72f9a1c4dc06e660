# The sanitizer tree: configured with -DTAMBERLOW_SANITIZE=ON in its own
# build folder (scripts/test uses build/sanitize). The game, the engine and
# the tests are compiled with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer, and every report ends the program with a
# failure; the build-time tools (tools/) stay plain, since they only run
# during the build. Only the headless tests are built and run there (the
# target headless_tests); the Windows tree and the fuzz target belong to the
# main tree. A GL test can be built there by hand (its Mesa driver then
# stays loaded to the end, see tests/support/keep_libraries_loaded.cpp).
option(TAMBERLOW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TAMBERLOW_SANITIZE)
  set(TAMBERLOW_SANITIZER_FLAGS
      -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  message(STATUS "Sanitizer tree: AddressSanitizer with leak checking, UndefinedBehaviorSanitizer")
endif()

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
    string(FIND "${dir}/" "${CMAKE_SOURCE_DIR}/tools/" at)
    if(at EQUAL 0)
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${t} PRIVATE ${TAMBERLOW_SANITIZER_FLAGS})
        target_link_options(${t} PRIVATE ${TAMBERLOW_SANITIZER_FLAGS})
      endif()
    endforeach()
  endwhile()
endfunction()
