// Bakes TrueType fonts into the engine's in-memory fonts at build time: the
// 96 glyphs from the space on, rasterised with FreeType at 96 dpi into one
// atlas (white, coverage in alpha), with advances, bearings, line height and
// ascent in whole pixels.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/resources/resource_store.h"

namespace fonts {

// Raised when a font file cannot be read or rasterised.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One font of a TrueType file at a size in points (at 96 dpi).
engine::Font bake_font(const std::string& name, const std::string& ttf_path, double points);

// The game's four fonts in slot order: the engine default (-1), font_big (0),
// font_standard (1), font_small (2).
std::array<engine::Font, engine::font_slot_count> bake_game_fonts();
// Bakes them into the resource store's font slots, as reading the block would.
void install_game_fonts();

}  // namespace fonts
