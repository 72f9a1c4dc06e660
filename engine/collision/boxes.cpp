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
  if (!instance.box_cached) {
    auto& c = const_cast<object_collisions&>(static_cast<const object_collisions&>(instance));
    const int source = c.mask_index.get() != -1 ? c.mask_index.get() : c.sprite_index.get();
    Box offsets;
    c.has_box = source != -1 && sprite_box_offsets(source, offsets);
    c.box_left = offsets.left;
    c.box_top = offsets.top;
    c.box_right = offsets.right;
    c.box_bottom = offsets.bottom;
    c.box_cached = true;
  }
  if (!instance.has_box) return false;
  box.left = x + instance.box_left;
  box.right = x + instance.box_right;
  box.top = y + instance.box_top;
  box.bottom = y + instance.box_bottom;
  return true;
}

bool box_now(const object_basic& instance, Box& box) {
  const auto& c = static_cast<const object_collisions&>(instance);
  return box_at(instance, c.x.get(), c.y.get(), box);
}

}  // namespace engine
