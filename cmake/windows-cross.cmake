# Settings of the Windows cross build tree (configured by the host build,
# see cmake/windows-build.cmake). Only the engine, the game and the Windows
# programs are built here; tools run from the host build and the tests run
# on the host.

# GLEW, compiled from Debian's source package by scripts/setup.d. A small
# package file lets find_package(GLEW) in any folder find it.
set(TAMBERLOW_GLEW_MINGW "" CACHE PATH "GLEW built for mingw-w64 (include/, lib/)")
if(NOT EXISTS ${TAMBERLOW_GLEW_MINGW}/lib/libglew32.a)
  message(FATAL_ERROR "No mingw GLEW at '${TAMBERLOW_GLEW_MINGW}'; scripts/setup builds it")
endif()
set(glew_config_dir ${CMAKE_BINARY_DIR}/glew-config)
file(WRITE ${glew_config_dir}/GLEWConfig.cmake "\
if(NOT TARGET GLEW::GLEW)
  add_library(GLEW::GLEW STATIC IMPORTED)
  set_target_properties(GLEW::GLEW PROPERTIES
    IMPORTED_LOCATION \"${TAMBERLOW_GLEW_MINGW}/lib/libglew32.a\"
    INTERFACE_INCLUDE_DIRECTORIES \"${TAMBERLOW_GLEW_MINGW}/include\"
    INTERFACE_COMPILE_DEFINITIONS GLEW_STATIC
    INTERFACE_LINK_LIBRARIES \"opengl32\")
  add_library(GLEW::glew_s ALIAS GLEW::GLEW)
endif()
set(GLEW_FOUND TRUE)
set(GLEW_INCLUDE_DIRS \"${TAMBERLOW_GLEW_MINGW}/include\")
set(GLEW_LIBRARIES GLEW::GLEW)
")
set(GLEW_DIR ${glew_config_dir} CACHE PATH "" FORCE)
include(${glew_config_dir}/GLEWConfig.cmake)

# The host build's tools under their own target names, so build rules that
# run a tool work the same in both trees.
set(TAMBERLOW_HOST_TOOLS "" CACHE FILEPATH "Host tool list written by the host build")
if(TAMBERLOW_HOST_TOOLS AND EXISTS ${TAMBERLOW_HOST_TOOLS})
  include(${TAMBERLOW_HOST_TOOLS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAMBERLOW_HOST_TOOLS})
endif()

# Programs land at the top of this tree.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
