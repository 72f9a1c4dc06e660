#include "engine/instance/awake_set.h"

#include <bit>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/math/numbers.h"

namespace engine {

namespace {
bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
}  // namespace

double next_image_index(const object_graphics& instance) {
  if (instance.sprite_index == -1) return instance.image_index;
  const int frames = sprite_get_number(instance.sprite_index);
  if (frames <= 0) return instance.image_index;
  return quick_fmod(instance.image_index + instance.image_speed, frames);
}

void default_begin_step(object_graphics& instance) {
  instance.xprevious = instance.x;
  instance.yprevious = instance.y;
  instance.image_index = next_image_index(instance);
}

// With gravity and friction 0 the motion only adds the speeds, and adding a
// zero leaves a position as it is (a position write that compares equal
// keeps the old value).
bool at_rest(const object_collisions& instance) {
  return instance.gravity == 0 && instance.friction == 0 && instance.hspeed() == 0 &&
         instance.vspeed() == 0 && same_bits(instance.xprevious, instance.x) &&
         same_bits(instance.yprevious, instance.y) &&
         same_bits(next_image_index(instance), instance.image_index);
}

void rest_if_still(object_collisions& instance) {
  if (instances().plain_step || instance.never_rests || !instance.awake() || !at_rest(instance))
    return;
  instances().awake.remove(instance.awake_link());
}

void wake_all() {
  for (Link* entry = instances().all.first(); entry; entry = entry->next) entry->instance->wake();
}

}  // namespace engine
