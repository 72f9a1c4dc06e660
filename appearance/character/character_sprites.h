// Filling a character's layer tables from the part it wears in each slot,
// once at creation, so that a draw is table reads and no string work.
#pragma once

#include <array>
#include <string>

#include "appearance/character/layers.h"
#include "engine/ds/ds_map.h"
#include "engine/value/var.h"
#include "runtime/objects.h"
#include "runtime/sprite_ids.h"

namespace engine {

// scr_initialize_character_sprites(body, feet, torso, legs, head, belt, eyes,
// hands): ani_<slot>[row, direction] = the sprite named "spr_" + part + "_" +
// row name + "_" + direction name, through the sprite-name map; spr_empty
// where no sprite bears that name (a part not passed, empty or not a string
// included). The caller's a and i are the row and direction counters and
// hold aniLength and dirLength afterwards. Counts never assigned (no game
// start has built the tables) count as 0, so the walk ends instead of
// running on forever.
template <class Self, class... Parts>
variant scr_initialize_character_sprites(Self& self, const Parts&... given) {
  static_assert(sizeof...(Parts) <= layer_count, "eight slots at most");
  const std::array<variant, layer_count> parts{variant(given)...};
  const std::array<var*, layer_count> tables = layer_tables(self);
  const ENGINE_global_structure& global = ENGINE_global_instance();
  const int names = global.characters_map.to_int();
  const variant rows(global.aniLength.real()), directions(global.dirLength.real());
  self.a = variant(0);
  while (self.a < rows) {
    self.i = variant(0);
    while (self.i < directions) {
      const int row = self.a.to_int(), direction = self.i.to_int();
      // A number or an unassigned value has empty text.
      const std::string suffix =
          "_" + global.ani.get(row).text() + "_" + global.dir.get(direction).text();
      for (int k = 0; k < layer_count; ++k) {
        const variant name("spr_" + parts[k].text() + suffix);
        tables[k]->at(row, direction) = ds_map_exists(names, name)
                                            ? ds_map_find_value(names, name)
                                            : variant(static_cast<int>(sprite_id::spr_empty));
      }
      self.i += variant(1);
    }
    self.a += variant(1);
  }
  return 0;
}

// scr_initialize_character_sprites_color(eight colours): each slot's blend
// colour, stored as given.
template <class Self, class... Colours>
variant scr_initialize_character_sprites_color(Self& self, const Colours&... given) {
  static_assert(sizeof...(Colours) <= layer_count, "eight slots at most");
  const std::array<variant, layer_count> colours{variant(given)...};
  const std::array<var*, layer_count> slots = layer_colours(self);
  for (int k = 0; k < layer_count; ++k) *slots[k] = colours[k];
  return 0;
}

}  // namespace engine
