# The Windows programs, cross-built in a second tree (build/win) with the
# mingw-w64 tool chain as part of the host build. Needs the cross compiler and
# the mingw GLEW that scripts/setup.d/20-glew-mingw.sh builds; without them
# the host build goes on and says why the Windows build is off.
set(TAMBERLOW_GLEW_MINGW ${CMAKE_BINARY_DIR}/glew-mingw CACHE PATH
    "GLEW built for mingw-w64 (include/, lib/)")
find_program(TAMBERLOW_MINGW_CXX x86_64-w64-mingw32-g++-posix)
# Splits the Windows game's debug information off (cmake/shipped-program.cmake).
find_program(TAMBERLOW_MINGW_OBJCOPY x86_64-w64-mingw32-objcopy)
find_program(TAMBERLOW_WINE wine)

set(TAMBERLOW_WINDOWS_BUILD OFF)
if(NOT TAMBERLOW_MINGW_CXX)
  tamberlow_part("Windows build" OFF "no x86_64-w64-mingw32-g++-posix")
elseif(NOT TAMBERLOW_MINGW_OBJCOPY)
  tamberlow_part("Windows build" OFF "no x86_64-w64-mingw32-objcopy")
elseif(NOT EXISTS ${TAMBERLOW_GLEW_MINGW}/lib/libglew32.a)
  tamberlow_part("Windows build" OFF
                 "no mingw GLEW in ${TAMBERLOW_GLEW_MINGW} (scripts/setup builds it)")
else()
  set(TAMBERLOW_WINDOWS_BUILD ON)
  tamberlow_part("Windows build" ON "in ${CMAKE_BINARY_DIR}/win")
endif()

set(TAMBERLOW_WIN_DIR ${CMAKE_BINARY_DIR}/win)
# The Wine prefix the tests run the Windows programs in; the first run makes it.
set(TAMBERLOW_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)

# Writes, at generate time, a file that imports every executable of the
# given folders (and their subfolders) under its own name.
function(tamberlow_export_host_tools file)
  set(pending ${ARGN})
  set(lines "")
  set(tools "")
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE")
        list(APPEND tools ${t})
        string(APPEND lines "if(NOT TARGET ${t})\n  add_executable(${t} IMPORTED)\n"
               "  set_target_properties(${t} PROPERTIES IMPORTED_LOCATION \"$<TARGET_FILE:${t}>\")\nendif()\n")
      endif()
    endforeach()
  endwhile()
  file(GENERATE OUTPUT ${file} CONTENT "${lines}")
  set(TAMBERLOW_HOST_TOOL_TARGETS ${tools} PARENT_SCOPE)
endfunction()

function(tamberlow_add_windows_build)
  if(NOT TAMBERLOW_WINDOWS_BUILD)
    return()
  endif()
  set(tool_file ${CMAKE_BINARY_DIR}/host-tools.cmake)
  tamberlow_export_host_tools(${tool_file} ${CMAKE_SOURCE_DIR}/tools)
  include(ExternalProject)
  ExternalProject_Add(windows_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${TAMBERLOW_WIN_DIR}
    PREFIX ${CMAKE_BINARY_DIR}/win-steps
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/toolchain-mingw64.cmake
      -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DTAMBERLOW_GLEW_MINGW=${TAMBERLOW_GLEW_MINGW}
      -DTAMBERLOW_HOST_TOOLS=${tool_file}
      -DTAMBERLOW_WERROR=${TAMBERLOW_WERROR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${TAMBERLOW_WIN_DIR}/tamberlow-win-probe.exe
                     ${TAMBERLOW_WIN_DIR}/tamberlow-win-bare.exe
                     ${TAMBERLOW_WIN_DIR}/tamberlow-win-replay-bare.exe
    DEPENDS ${TAMBERLOW_HOST_TOOL_TARGETS})

  # The resource block goes on the Windows programs as on the Linux ones:
  # the game, which ships stripped as the Linux game does, and its scripted
  # replay for the determinism checks.
  tamberlow_shipped_program(BARE ${TAMBERLOW_WIN_DIR}/tamberlow-win-bare.exe
                            DEPENDS windows_build ${TAMBERLOW_WIN_DIR}/tamberlow-win-bare.exe
                            OUTPUT ${CMAKE_BINARY_DIR}/tamberlow-win.exe
                            OBJCOPY ${TAMBERLOW_MINGW_OBJCOPY})
  add_custom_target(tamberlow-win ALL DEPENDS ${CMAKE_BINARY_DIR}/tamberlow-win.exe)
  set(packed ${CMAKE_BINARY_DIR}/tamberlow-win-replay.exe)
  tamberlow_packed_program(BARE ${TAMBERLOW_WIN_DIR}/tamberlow-win-replay-bare.exe
                           DEPENDS windows_build OUTPUT ${packed})
  add_custom_target(tamberlow-win-replay ALL DEPENDS ${packed})
endfunction()
