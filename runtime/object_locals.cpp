#include "runtime/object_locals.h"

#include <cmath>
#include <deque>

#include "engine/draw/draw.h"
#include "engine/instance/awake_set.h"
#include "engine/motion/motion.h"

namespace engine {

variant event_parent::myevent_draw() {
  if (visible && sprite_index != -1)
    draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                    static_cast<Colour>(image_blend), image_alpha);
  return 0;
}

variant event_parent::myevent_beginstep() {
  default_begin_step(*this);
  return 0;
}

variant event_parent::myevent_localsweep() {
  // No path ever moves an instance in this game, so the path step is skipped.
  propagate_locals(*this);
  return 0;
}

object_locals::object_locals(int x0, int y0, int instance_id, const ObjectFacts& designed)
    : event_parent(instance_id, designed.index) {
  facts = &designed;
  sprite_index = designed.sprite;
  mask_index = designed.mask;
  visible = designed.visible;
  x = x0;
  y = y0;
  xstart = xprevious = x0;
  ystart = yprevious = y0;
  activate();  // depth, instance list, per-object lists, event lists
}

object_locals::object_locals(int instance_id, int index) : event_parent(instance_id, index) {}

namespace detail {
int collision_depth = 0;
std::vector<object_collisions*>& collision_buffer(int depth) {
  // Dispatches seldom nest: the first few levels are at hand, deeper ones
  // in a deque (its elements stay where they are as it grows).
  static std::vector<object_collisions*> shallow[4];
  if (depth >= 0 && depth < 4) return shallow[depth];
  static std::deque<std::vector<object_collisions*>> deep;
  while (static_cast<int>(deep.size()) <= depth - 4) deep.emplace_back();
  return deep[static_cast<std::size_t>(depth - 4)];
}
}  // namespace detail

}  // namespace engine
