// The scripted input of tamberlow-headless --input: a text file, one action a
// line, each reaching the game just before its step runs (a key down at step
// s is held, and pressed, in step s; the first step is 1):
//   <step> down <key code>      <step> up <key code>        key codes 0..254
//   <step> mouse <x> <y>        the pointer at window pixel (x, y)
//   <step> press left|right     <step> release left|right
// "#" starts a comment; blank lines are skipped. Actions of one step reach
// the game in the order of their lines. The file must be a regular file and
// its lines at most max_input_line_bytes long: a longer line is refused
// without reading the rest of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/headless/input_script.h"

namespace engine {

inline constexpr std::size_t max_input_line_bytes = 4096;

// The script of the file at `path`; nothing, with `problem` set to
// "--input \"<path>\": <what>" for a file that cannot be read, or
// "<path>:<line>: <what>" for a bad line (the path's odd bytes escaped).
std::optional<InputScript> read_input_file(const std::string& path, std::string& problem);

}  // namespace engine
