# The programs players get (build/tamberlow, build/tamberlow-win.exe) are
# linked with debug information like every other program, then split: the
# debug information goes to build/debug/<program>.debug and the program keeps
# only a link to it (its name and checksum, which gdb checks), so a crash can
# still be read while the download stays small. The resource block is
# appended last, to the stripped program: the reader finds it by the trailer
# at the very end of the file, and objcopy keeps nothing past a program's own
# sections.
set(TAMBERLOW_DEBUG_DIR ${CMAKE_BINARY_DIR}/debug)

#   tamberlow_shipped_program(BARE file OUTPUT path OBJCOPY tool DEPENDS ...)
# BARE is the linked program's file, OBJCOPY the objcopy of its platform;
# DEPENDS what makes BARE.
function(tamberlow_shipped_program)
  cmake_parse_arguments(P "" "BARE;OUTPUT;OBJCOPY" "DEPENDS" ${ARGN})
  get_filename_component(name ${P_OUTPUT} NAME)
  set(debug ${TAMBERLOW_DEBUG_DIR}/${name}.debug)
  set(stripped ${CMAKE_BINARY_DIR}/stripped/${name})
  # gdb looks for a debug file beside the program and in a .debug folder
  # beside it, so `gdb build/tamberlow` finds build/debug/tamberlow.debug.
  file(MAKE_DIRECTORY ${TAMBERLOW_DEBUG_DIR})
  if(NOT IS_SYMLINK ${CMAKE_BINARY_DIR}/.debug)
    file(CREATE_LINK debug ${CMAKE_BINARY_DIR}/.debug SYMBOLIC)
  endif()
  add_custom_command(
    OUTPUT ${P_OUTPUT} ${debug}
    BYPRODUCTS ${stripped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/stripped
    COMMAND ${P_OBJCOPY} --only-keep-debug ${P_BARE} ${debug}
    COMMAND ${P_OBJCOPY} --strip-all --add-gnu-debuglink=${debug} ${P_BARE} ${stripped}
    COMMAND tamberlow_pack ${CMAKE_BINARY_DIR}/art/manifest.txt ${stripped} ${P_OUTPUT}
    DEPENDS ${P_DEPENDS} tamberlow_pack art ${CMAKE_BINARY_DIR}/art/manifest.txt
    COMMENT "Splitting off the debug information of ${name} and appending the resource block"
    VERBATIM)
endfunction()
