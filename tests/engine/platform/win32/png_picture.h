// Reads a PNG file into a test picture (the top-left width x height of it).
#pragma once

#include <optional>
#include <string>

#include "tests/engine/platform/win32/x_display.h"

namespace wine_test {

// Nothing when the file is missing, unreadable or smaller than asked.
std::optional<Picture> read_png(const std::string& path, int width, int height);

}  // namespace wine_test
