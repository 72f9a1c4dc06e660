// The spell bar's slot choice and where it shows the chosen spell.
#pragma once

#include "engine/room/room.h"
#include "engine/value/var.h"

namespace engine {

// scr_spell_selection(slot): the spell in that slot becomes the choice; an
// empty slot (-1) keeps the choice as it was.
template <class Bar>
variant scr_spell_selection(Bar& self, const variant& slot) {
  const variant chosen = self.myspells.get(slot.to_int());
  if (chosen > variant(-1)) self.spell_selected_index = chosen;
  return 0;
}

// The two icons sit in the bottom-left corner of view 0, scaled down by
// scale_divisor; their centres, left form first.
struct SpellBarIcons {
  double scale;
  double y;
  double left_x, right_x;
};

inline SpellBarIcons spell_bar_icons(const View& v, double icon_size, double scale_divisor) {
  const double h = icon_size / (2 * scale_divisor);
  return {1 / scale_divisor, v.yview + v.hview - h - 10, v.xview + h + 10,
          v.xview + h + 1.1 * icon_size / scale_divisor + 10};
}

}  // namespace engine
