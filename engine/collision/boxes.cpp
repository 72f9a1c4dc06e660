#include "engine/collision/boxes.h"

#include "engine/instance/instance.h"
#include "engine/resources/resource_store.h"

namespace engine {

bool sprite_box_offsets(int sprite, Box& offsets) {
  const Sprite* found = find_sprite(sprite);
  if (!found || found->bbox_right < found->bbox_left || found->bbox_bottom < found->bbox_top)
    return false;
  offsets.left = found->bbox_left - found->xorigin;
  offsets.right = found->bbox_right - found->xorigin;
  offsets.top = found->bbox_top - found->yorigin;
  offsets.bottom = found->bbox_bottom - found->yorigin;
  return true;
}

bool box_at(const object_basic& instance, double x, double y, Box& box) {
  const auto& c = static_cast<const object_collisions&>(instance);
  const int source = c.mask_index.get() != -1 ? c.mask_index.get() : c.sprite_index.get();
  if (source == -1) return false;
  Box offsets;
  if (!sprite_box_offsets(source, offsets)) return false;
  box.left = x + offsets.left;
  box.right = x + offsets.right;
  box.top = y + offsets.top;
  box.bottom = y + offsets.bottom;
  return true;
}

bool box_now(const object_basic& instance, Box& box) {
  const auto& c = static_cast<const object_collisions&>(instance);
  return box_at(instance, c.x.get(), c.y.get(), box);
}

}  // namespace engine
