// Reading and writing RGBA PNG files (straight, not premultiplied alpha).
#pragma once

#include <string>

#include "engine/resources/resource_store.h"

namespace tamberlow_pack {

// Throws std::runtime_error with the file's name when it cannot be read.
engine::Picture read_png(const std::string& path);
void write_png(const std::string& path, const engine::Picture& picture);

}  // namespace tamberlow_pack
