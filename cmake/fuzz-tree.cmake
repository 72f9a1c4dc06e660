# Settings of the fuzz tree (build/fuzz, configured by the host build from
# tests/fuzz): the engine and the whole game compiled with clang,
# libFuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer, for
# the game's input fuzz target alone. Tools run from the host build; the
# pictures come from the host build's packed game.
option(TAMBERLOW_FUZZ_TREE "This is the fuzz tree" OFF)
set(TAMBERLOW_GAME_WITH_BLOCK "" CACHE FILEPATH "A program file with the game's resource block")

set(TAMBERLOW_HOST_TOOLS "" CACHE FILEPATH "Host tool list written by the host build")
if(TAMBERLOW_HOST_TOOLS AND EXISTS ${TAMBERLOW_HOST_TOOLS})
  include(${TAMBERLOW_HOST_TOOLS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAMBERLOW_HOST_TOOLS})
endif()

add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
