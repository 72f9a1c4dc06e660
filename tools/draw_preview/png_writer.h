// Writes an RGB picture (0..1 a channel) as an 8-bit PNG.
#pragma once

#include <string>
#include <vector>

namespace preview {

bool write_png(const std::string& path, int width, int height, const std::vector<float>& rgb);

}  // namespace preview
