// The three-piece health and mana bars under a unit. The pieces are cut from
// a strip 11 pixels high whose top lies 5 pixels above the bar line; only the
// left piece is ever drawn whole (by its origin, on the bar line), the middle
// and right pieces are cut from their left edge to the length they cover.
#pragma once

#include "engine/draw/draw.h"
#include "engine/value/var.h"
#include "runtime/sprite_ids.h"

namespace engine {

struct BarPieces {
  sprite_id left, middle, right;
};

inline constexpr BarPieces health_bar{
    sprite_id::spr_healthbar_part1, sprite_id::spr_healthbar_part2, sprite_id::spr_healthbar_part3};
inline constexpr BarPieces mana_bar{sprite_id::spr_manabar_part1, sprite_id::spr_manabar_part2,
                                    sprite_id::spr_manabar_part3};

// The filled part, ratio r of the bar, running from x - W/2 to x - W/2 + rW
// on the line y + offset; white, with the alpha.
void draw_status_bar(const BarPieces& pieces, double x, double y, double bar_length, double offset,
                     double ratio, double alpha);

// scr_draw_health(W, offset, alpha): health_current / health_maximum.
template <class Self>
variant scr_draw_health(Self& self, const variant& bar_length, const variant& offset,
                        const variant& alpha) {
  const double ratio = (self.health_current / self.health_maximum).real();
  draw_status_bar(health_bar, self.x, self.y, bar_length.real(), offset.real(), ratio,
                  alpha.real());
  return 0;
}

// scr_draw_mana(W, offset): mana_current / mana_maximum, always opaque.
template <class Self>
variant scr_draw_mana(Self& self, const variant& bar_length, const variant& offset) {
  const double ratio = (self.mana_current / self.mana_maximum).real();
  draw_status_bar(mana_bar, self.x, self.y, bar_length.real(), offset.real(), ratio, 1);
  return 0;
}

}  // namespace engine
