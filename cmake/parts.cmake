# Parts of the build that need tools a machine may lack: the Windows tree
# (mingw-w64 and its GLEW), the Wine tests (Wine, XTest) and the block
# reader's fuzz target (clang with libFuzzer). Each says at configure time
# whether it is on and, if not, why; the configure ends with the list of the
# parts left out. With TAMBERLOW_REQUIRE_PARTS (CI turns it on) a part left
# out fails the configure, so CI never passes on a build that lost a part.
option(TAMBERLOW_REQUIRE_PARTS "Fail the configure when a part is left out (CI)" OFF)

#   tamberlow_part(<name> ON|OFF <where it is, or why it is off>)
function(tamberlow_part name state detail)
  if(state)
    message(STATUS "${name}: on (${detail})")
  else()
    message(STATUS "${name}: off (${detail})")
    set_property(GLOBAL APPEND PROPERTY TAMBERLOW_PARTS_OFF "${name}: ${detail}")
  endif()
endfunction()

# Called once at the end of the configure.
function(tamberlow_report_parts)
  get_property(left_out GLOBAL PROPERTY TAMBERLOW_PARTS_OFF)
  if(NOT left_out)
    return()
  endif()
  list(JOIN left_out "\n  " lines)
  if(TAMBERLOW_REQUIRE_PARTS)
    message(FATAL_ERROR "Parts left out of this build (CI needs every part):\n  ${lines}")
  else()
    message(WARNING "Parts left out of this build:\n  ${lines}")
  endif()
endfunction()
