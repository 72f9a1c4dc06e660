// --resources FILE of the command-line programs. The game reports a damaged
// resource block and plays on without what it lost; a program asked for a
// file's pictures refuses, before it runs, a file it cannot read, one that
// holds no block, and a block with any damage, since its run would not be
// the game's.
#pragma once

#include <string>

#include "engine/resources/resource_store.h"

namespace engine::command_line {

// Fills `store` from the block of the file at `path`: "" when it read
// whole, else the reader's first problem (and how many more it found).
std::string read_resources_file(const std::string& path, ResourceStore& store);

}  // namespace engine::command_line
