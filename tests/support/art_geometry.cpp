#include "tests/support/art_geometry.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/runtime_harness.h"

namespace test_support {

// Manifest lines: sprite <id> <name> <frames> <width> <height> <x origin>
// <y origin> <box left> <top> <right> <bottom> <picture>.
void load_art_geometry() {
  std::ifstream manifest(TAMBERLOW_ART_MANIFEST);
  if (!manifest) {
    std::fprintf(stderr, "cannot read %s\n", TAMBERLOW_ART_MANIFEST);
    std::abort();
  }
  std::string line;
  while (std::getline(manifest, line)) {
    std::istringstream fields(line);
    std::string kind, name;
    int id = 0, frames = 0, w = 0, h = 0, xo = 0, yo = 0, l = 0, t = 0, r = 0, b = 0;
    if (!(fields >> kind >> id >> name) || kind != "sprite") continue;
    if (fields >> frames >> w >> h >> xo >> yo >> l >> t >> r >> b)
      add_sprite(id, w, h, xo, yo, l, t, r, b, frames);
  }
}

}  // namespace test_support
