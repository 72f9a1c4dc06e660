// Rocks and bushes sort with the characters by their feet: a character lower
// on the screen is drawn over them, one higher up behind them. No two look
// quite alike: each is drawn a little larger or smaller, squatter or taller
// and tinted by a hash of where it stands, rocks mirrored too (a bush would
// turn its lit side from the sun), which changes nothing of its state; some
// grey rocks of the meadows are drawn with moss.
#include <cstdint>

#include "engine/draw/draw.h"
#include "runtime/objects/obj_bush_1.h"
#include "runtime/objects/obj_rocks_1.h"
#include "runtime/objects/obj_rocks_2.h"
#include "runtime/objects/obj_rocks_3.h"
#include "runtime/sprite_ids.h"

namespace engine {
namespace {

variant stand_by_feet(object_locals& scenery) {
  scenery.set_depth(-scenery.y);
  return 0;
}

// Where a piece of scenery stands, mixed into 32 bits.
std::uint32_t place_hash(double x, double y) {
  std::uint32_t h = static_cast<std::uint32_t>(static_cast<std::int32_t>(x)) * 73856093u ^
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(y)) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// The sprite scaled about the middle of its foot line and, if `mirror`,
// mirrored by the hash; `width` wide with the foot `foot` pixels below its
// origin (which lies at its left edge).
void draw_varied(int sprite, const object_locals& scenery, double width, double foot, bool mirror) {
  // widths and heights: as drawn, smaller, larger, squat, tall
  static constexpr double widths[5] = {1.0, 0.92, 1.06, 1.04, 0.94};
  static constexpr double heights[5] = {1.0, 0.92, 1.06, 0.9, 1.05};
  // white, a warm sunlit tint, a cool shaded one (blue, green, red bytes)
  static constexpr Colour tints[3] = {0xFFFFFF, 0xD4F2FF, 0xE6EEDA};
  const std::uint32_t h = place_hash(scenery.x, scenery.y);
  const std::uint32_t shape = (h >> 1) % 5;
  const double xscale = (mirror && (h & 1) ? -1 : 1) * widths[shape], yscale = heights[shape];
  draw_sprite_ext(sprite, 0, scenery.x + width / 2 - width / 2 * xscale,
                  scenery.y + foot * (1 - yscale), xscale, yscale, 0, tints[(h >> 4) % 3],
                  scenery.image_alpha);
}

}  // namespace

variant OBJ_obj_rocks_1::myevent_create() { return stand_by_feet(*this); }
variant OBJ_obj_rocks_2::myevent_create() { return stand_by_feet(*this); }
variant OBJ_obj_rocks_3::myevent_create() { return stand_by_feet(*this); }
variant OBJ_obj_bush_1::myevent_create() { return stand_by_feet(*this); }

variant OBJ_obj_rocks_1::myevent_draw_body() {
  const bool mossy = (place_hash(x, y) >> 6) % 3 == 0;
  draw_varied(static_cast<int>(mossy ? sprite_id::spr_rocks_2 : sprite_id::spr_rocks_1), *this, 32,
              32, true);
  return 0;
}
variant OBJ_obj_rocks_2::myevent_draw_body() {
  draw_varied(static_cast<int>(sprite_id::spr_rocks_2), *this, 32, 32, true);
  return 0;
}
variant OBJ_obj_rocks_3::myevent_draw_body() {
  draw_varied(static_cast<int>(sprite_id::spr_rocks_3), *this, 32, 32, true);
  return 0;
}
variant OBJ_obj_bush_1::myevent_draw_body() {
  draw_varied(static_cast<int>(sprite_id::spr_bush_1), *this, 64, 64, false);
  return 0;
}

}  // namespace engine
