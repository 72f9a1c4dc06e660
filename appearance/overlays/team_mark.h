// The mark under a unit that says its side.
#pragma once

#include "engine/draw/draw.h"
#include "engine/value/var.h"
#include "runtime/sprite_ids.h"

namespace engine {

// scr_draw_team(alpha): team_sprite from the team truncated to a whole
// number (0 and 1 have a mark, any other side spr_empty; a team never set
// reads 0), drawn by its origin at the caller's position.
template <class Self>
variant scr_draw_team(Self& self, const variant& alpha) {
  self.team_sprite = variant(static_cast<int>(sprite_id::spr_empty));
  const int team = self.team.to_int();
  if (team == 0) self.team_sprite = variant(static_cast<int>(sprite_id::spr_team_0));
  if (team == 1) self.team_sprite = variant(static_cast<int>(sprite_id::spr_team_1));
  if (drawing_is_shown())
    draw_sprite_ext(self.team_sprite.to_int(), 0, self.x, self.y, 1, 1, 0, 0xFFFFFF, alpha.real());
  return 0;
}

}  // namespace engine
