// The game's font table, each face taken from the Debian font packages (their
// paths are found by the build).
#include "tools/fonts/font_baker.h"

#include <utility>

namespace fonts {

std::array<engine::Font, engine::font_slot_count> bake_game_fonts() {
  return {
      bake_font("EngineDefault", TAMBERLOW_FONT_DEJAVU_SANS, 12),
      bake_font("font_big", TAMBERLOW_FONT_LIBERATION_SANS_BOLD, 16),
      bake_font("font_standard", TAMBERLOW_FONT_LIBERATION_SANS, 10),
      bake_font("font_small", TAMBERLOW_FONT_LIBERATION_SANS, 8),
  };
}

void install_game_fonts() {
  auto baked = bake_game_fonts();
  for (std::size_t slot = 0; slot < baked.size(); ++slot)
    engine::resources().fonts[slot] = std::move(baked[slot]);
}

}  // namespace fonts
