// The script table: the scripts callable by number, each with its argument
// count. Only the three global script forms have entries (0 to 2, 16
// arguments each); the subsystems that write them register their functions.
// The game never calls a script by number.
#pragma once

#include <array>

#include "engine/value/variant.h"

namespace engine {

inline constexpr int script_argument_limit = 16;
using script_arguments = std::array<variant, script_argument_limit>;
using script_function = variant (*)(const script_arguments&);

struct ScriptEntry {
  script_function function = nullptr;
  int argument_count = -1;  // -1: no script under this number
};

inline constexpr int script_count = 28;

const std::array<ScriptEntry, script_count>& callable_scripts();

// Gives an entry that has an argument count its function; any other number
// is left alone.
void register_script(int number, script_function function);

// Runs the script under that number (a missing one gives real 0).
variant script_execute(int number, const script_arguments& arguments);

}  // namespace engine
