/*
 * Works out an instance's collision box from its mask or sprite. box_at looks the offsets up once,
 * keeps them in the instance's BoxCache and afterwards only adds the position, so a change of
 * picture shows up only once cache.valid is cleared. Each newly cached box may also raise
 * reach_seen, which the grid's widening search relies on.
 */
#include "engine/collision/boxes.h"

#include <algorithm>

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

namespace {
double reach_seen = 0;

// Zero when the position lies inside the box. Offsets 5..20 leave it 5 outside; offsets -10..-3
// leave it 2 outside, since the extent ends at right + 1.
void note_reach(const Box& offsets) {
  // The rounding of adding the offsets to a position stays far below the
  // extra millionth.
  const double reach =
      std::max({offsets.left, -(offsets.right + 1), offsets.top, -(offsets.bottom + 1), 0.0}) +
      1e-6;
  if (reach > reach_seen) reach_seen = reach;
}
}  // namespace

double box_reach_seen() { return reach_seen; }

bool box_at(const object_collisions& instance, double x, double y, Box& box) {
  BoxCache& cache = instance.box_cache;
  if (!cache.valid) {
    const int source =
        instance.mask_index.get() != -1 ? instance.mask_index.get() : instance.sprite_index.get();
    cache.offsets = Box{};
    cache.has_box = source != -1 && sprite_box_offsets(source, cache.offsets);
    // Set even when no box was found, so an instance without one does not repeat the lookup.
    cache.valid = true;
    if (cache.has_box) note_reach(cache.offsets);
  }
  if (!cache.has_box) return false;
  box.left = x + cache.offsets.left;
  box.right = x + cache.offsets.right;
  box.top = y + cache.offsets.top;
  box.bottom = y + cache.offsets.bottom;
  return true;
}

bool box_now(const object_collisions& instance, Box& box) {
  return box_at(instance, instance.x.get(), instance.y.get(), box);
}

}  // namespace engine
