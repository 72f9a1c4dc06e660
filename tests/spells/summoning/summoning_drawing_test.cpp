// What the summoning rings and the slime tokens draw, as the recording
// renderer receives it.
#include <algorithm>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "tests/support/case_name.h"
#include "tests/support/summoners_fixture.h"

namespace summoners_test {
namespace {

using engine::sprite_id;
using engine::variant;

// Lets a summoning ring and a slime token live out their lives frame by frame and measures the
// rectangles, tints and alphas recorded for them. The ring test works the scale back out of the
// picture's bounds and judges it by the circle's current state; the token test compares the first
// width with the widest. Colours are set after creation but before the first next_frame, so the
// first picture already carries them.
class Drawing : public SummonersTest {};

struct RingCase {
  const char* name;
  int colour;
};

class ARing : public Drawing, public testing::WithParamInterface<RingCase> {};

// The ring is a square picture turned and then flattened: whatever its spin,
// what it covers is twice as wide as high.
TEST_P(ARing, SpinsAsAFlatEllipseInItsColourGrowingAndFading) {
  enter_recorded();
  const int id = engine::instance_create(300, 300, engine::OBJ_obj_summoning_spell::object);
  engine::varaccess_summoning_color(id) = variant(GetParam().colour);
  engine::varaccess_monster(id) = variant(probe_unit::obj_probe_unit);
  const auto& circle = the<engine::OBJ_obj_summoning_spell>(id);
  const int ring_side = engine::sprite_get_width(sprite(sprite_id::spr_summoning_circle_1));
  double last_alpha = 0;
  bool saw_whole = false;
  while (engine::instance_exists(id)) {
    ASSERT_LT(now(), 300);
    next_frame();
    // The frame just run may have ended the circle. Its reference must not be read after that, and
    // no ring can be expected.
    if (!engine::instance_exists(id)) break;
    const auto ring = frame(sprite(sprite_id::spr_summoning_circle_1));
    ASSERT_EQ(ring.size(), 1u);
    const Drawn& r = ring.front();
    const double width = r.right - r.left, height = r.bottom - r.top;
    EXPECT_NEAR(width, 2 * height, 1e-9) << now();
    EXPECT_EQ(r.colour, static_cast<engine::Colour>(GetParam().colour));
    const double turn = engine::degtorad(circle.rotation.real());
    // A square of side s turned by t has bounds s * (|cos t| + |sin t|) wide, about 1.41 s at 45
    // degrees. Dividing by that leaves the scale alone, whatever the spin.
    const double scale =
        width / (ring_side * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))));
    if (circle.state.real() == 0) {
      EXPECT_NEAR(scale, 0.125, 1e-9);
      EXPECT_NEAR(r.alpha, 0.2, 1e-12);
    } else if (circle.state.real() == 1) {
      // Equal is allowed, so a frame without change passes; the first one is held against the 0.2
      // of the wandering state.
      EXPECT_GE(r.alpha, last_alpha);  // brightening
    } else if (circle.state.real() == 2) {
      // Twice the 0.125 of state 0, so the growth happens in between, during state 1.
      EXPECT_NEAR(scale, 0.25, 1e-9);
      EXPECT_EQ(r.alpha, 1);
      saw_whole = true;
    } else {
      EXPECT_LE(r.alpha, last_alpha);  // fading
    }
    last_alpha = r.alpha;
  }
  EXPECT_TRUE(saw_whole);
  EXPECT_LT(last_alpha, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Drawing, ARing,
                         testing::Values(RingCase{"white_for_cups_and_green_slimes", 16777215},
                                         RingCase{"red_for_the_red_slime_spell", 255},
                                         RingCase{"grey_for_the_lich_lord", 8421504}),
                         test_support::case_name);

TEST_F(Drawing, ATokenGrowsFromAFifthOfASlimeInItsColour) {
  enter_recorded();
  const int id = engine::instance_create(300, 300, engine::OBJ_obj_summoning_slime::object);
  engine::varaccess_slime_color(id) = variant(255);
  const int slime_width = engine::sprite_get_width(sprite(sprite_id::spr_slime_right));
  next_frame();
  auto token = frame(sprite(sprite_id::spr_slime_right));
  ASSERT_EQ(token.size(), 1u);
  // Measured after one frame only, since the token starts growing from here.
  EXPECT_NEAR(token.front().right - token.front().left, 0.2 * slime_width, 1e-9);
  EXPECT_EQ(token.front().colour, 255u);
  double widest = 0;
  while (engine::instance_exists(id)) {
    next_frame();
    // A loop copes with the last frame, which may hold no token once it has ended.
    for (const Drawn& d : frame(sprite(sprite_id::spr_slime_right)))
      widest = std::max(widest, d.right - d.left);
  }
  EXPECT_GT(widest, 0.95 * slime_width);
}

}  // namespace
}  // namespace summoners_test
