// The one-picture-per-facing monsters (ghost, slimes) pick their sprite from
// the facing their draw event worked out.
#pragma once

#include "engine/value/var.h"
#include "runtime/objects.h"
#include "runtime/sprite_ids.h"

namespace engine {

struct FacingSprites {
  sprite_id up, left, down, right;
};

// sprite_index by the caller's facing, compared with dir_up, dir_left,
// dir_down and dir_right in that order; no match leaves it unchanged. The
// frame is not restarted.
template <class Self>
void choose_facing_sprite(Self& self, const FacingSprites& sprites) {
  const ENGINE_global_structure& global = ENGINE_global_instance();
  const struct {
    const var& facing;
    sprite_id sprite;
  } choices[] = {{global.dir_up, sprites.up},
                 {global.dir_left, sprites.left},
                 {global.dir_down, sprites.down},
                 {global.dir_right, sprites.right}};
  for (const auto& choice : choices) {
    if (self.facing != choice.facing.value()) continue;
    self.sprite_index = static_cast<int>(choice.sprite);
    return;
  }
}

}  // namespace engine
