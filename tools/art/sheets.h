// Review contact sheets drawn from the generator's own output.
#pragma once

#include <string>

namespace art {

// Reads ART_DIR/manifest.txt and its PNGs, writes ART_DIR/sheets/*.png.
int write_sheets(const std::string& art_dir, const std::string& pieces);

// Writes `before` and `after` side by side under `title` into `out`.
int write_comparison(const std::string& before, const std::string& after, const std::string& out,
                     const std::string& title);

}  // namespace art
