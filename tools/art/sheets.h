// Review contact sheets drawn from the generator's own output.
#pragma once

#include <string>

namespace art {

// Reads ART_DIR/manifest.txt and its PNGs, writes ART_DIR/sheets/*.png.
int write_sheets(const std::string& art_dir, const std::string& pieces);

}  // namespace art
