// What the summoners, the boss, the turret and the spell objects draw, as
// the recording renderer receives it.
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_slime_circle_red.h"
#include "runtime/objects/obj_spikes_ball.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/objects/obj_symbol_1.h"
#include "runtime/sprite_ids.h"
#include "summoners_fixture.h"
#include "tests/support/case_name.h"

namespace summoners_test {
namespace {

using engine::sprite_id;
using engine::variant;

// Runs summoners, boss, turret and spell objects in a recorded room and checks the sprites, edges,
// tints and blend modes of the frames. Objects that use place() go in before enter_recorded() and
// get their team after it; those made with instance_create come after it. In both cases the
// settings are made before the first next_frame(), whose picture the checks read.
// frame(sprite(...)) picks out the entries of one sprite, and adding a sprite's y offset to a
// recorded top edge gives the height of its origin.
constexpr int sprite(sprite_id s) { return static_cast<int>(s); }

class Drawing : public SummonersTest {};

struct RingCase {
  const char* name;
  // Red sits in the lowest byte, so 255 is pure red; 16777215 has the three channels full and
  // 8421504 has 128 in each.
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
    // A circle that never ended would keep the loop going; this stops the test at 300 steps.
    ASSERT_LT(now(), 300);
    next_frame();
    // Checked again because next_frame can destroy the circle, and both the ring count and the
    // reads through its reference need it alive.
    if (!engine::instance_exists(id)) break;
    const auto ring = frame(sprite(sprite_id::spr_summoning_circle_1));
    ASSERT_EQ(ring.size(), 1u);
    const Drawn& r = ring.front();
    const double width = r.right - r.left, height = r.bottom - r.top;
    EXPECT_NEAR(width, 2 * height, 1e-9) << now();
    EXPECT_EQ(r.colour, static_cast<engine::Colour>(GetParam().colour));
    const double turn = engine::degtorad(circle.rotation.real());
    // Takes the spin out of the width. At scale 0.125 an unturned ring is an eighth of the side
    // wide, and at 45 degrees about 1.41 times that; both give 0.125 here.
    const double scale =
        width / (ring_side * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))));
    if (circle.state.real() == 0) {
      // The ring waits at half of its full scale of 0.25 and a fifth of full alpha.
      EXPECT_NEAR(scale, 0.125, 1e-9);
      EXPECT_NEAR(r.alpha, 0.2, 1e-12);
    } else if (circle.state.real() == 1) {
      EXPECT_GE(r.alpha, last_alpha);  // brightening
    } else if (circle.state.real() == 2) {
      EXPECT_NEAR(scale, 0.25, 1e-9);
      EXPECT_EQ(r.alpha, 1);
      saw_whole = true;
    } else {
      // The first fading frame is compared with the alpha of 1 from state 2, later ones with the
      // frame before.
      EXPECT_LE(r.alpha, last_alpha);  // fading
    }
    last_alpha = r.alpha;
  }
  // The checks inside the loop say nothing of a state that never came, so a ring that skipped its
  // full size would pass without this.
  EXPECT_TRUE(saw_whole);
  // The last frame drawn must be nearly invisible, so the ring does not vanish abruptly.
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
  // A fifth of the slime sprite's own width, read in the first frame before growth can go further.
  EXPECT_NEAR(token.front().right - token.front().left, 0.2 * slime_width, 1e-9);
  EXPECT_EQ(token.front().colour, 255u);
  double widest = 0;
  while (engine::instance_exists(id)) {
    next_frame();
    for (const Drawn& d : frame(sprite(sprite_id::spr_slime_right)))
      widest = std::max(widest, d.right - d.left);
  }
  // Not the full width: the token may end just before it would be drawn at whole size.
  EXPECT_GT(widest, 0.95 * slime_width);
}

TEST_F(Drawing, ACupsGreenFlameGlowsAboveIt) {
  const int cup = place(engine::OBJ_obj_burning_cup::object, 300, 300);
  enter_recorded();
  set_team(cup, 1);
  next_frame();
  const auto all = frame();
  const auto cup_picture = frame(sprite(sprite_id::spr_cup));
  const auto flame = frame(sprite(sprite_id::spr_flame1));
  ASSERT_EQ(cup_picture.size(), 1u);
  ASSERT_EQ(flame.size(), 1u);
  // 32768 is 128 in the green channel and nothing in the other two.
  EXPECT_EQ(flame.front().colour, 32768u);
  // The flame's origin 8 pixels above the cup's.
  const int cup_origin = engine::sprite_get_yoffset(sprite(sprite_id::spr_cup));
  const int flame_origin = engine::sprite_get_yoffset(sprite(sprite_id::spr_flame1));
  // Top edge plus y offset gives the origin, which for the cup is the point where it was placed.
  EXPECT_EQ(cup_picture.front().top + cup_origin, 300);
  EXPECT_EQ(flame.front().top + flame_origin, 292);
  EXPECT_EQ(cup_picture.front().blend, 0);
  EXPECT_EQ(flame.front().blend, 1);  // added to what lies below
  // The team marker comes first in the frame, so the cup and its flame are painted over it.
  EXPECT_EQ(all[0].sprite, sprite(sprite_id::spr_team_1));
  EXPECT_EQ(all.back().blend, 0);  // and back to normal for what follows
}

TEST_F(Drawing, TheLichLordIsDrawnOnlyNearTheViewAndItsEyesGlowOnlyWhileItCasts) {
  // Two bosses that differ only in place: the counts of one below show that the far one is
  // skipped.
  const int near = place(engine::OBJ_obj_lichlord::object, 300, 300);
  const int far = place(engine::OBJ_obj_lichlord::object, 1000, 1000);
  enter_recorded();
  set_team(near, 1);
  set_team(far, 1);
  const int eyes = sprite(sprite_id::spr_redgloweyes_spellcast_right);
  next_frame();
  EXPECT_EQ(frame(sprite(sprite_id::spr_bodyskeleton_stand_right)).size(), 1u);
  EXPECT_EQ(frame(sprite(sprite_id::spr_team_1)).size(), 1u);  // the far one shows nothing
  // No glow yet, as the boss has not begun to cast.
  EXPECT_TRUE(frame(eyes).empty());
  // Steps on until the cast animation starts, with a limit of 30; the checks after the loop then
  // read that same frame.
  while (the<engine::OBJ_obj_lichlord>(near).casting_ani.real() != 1) {
    ASSERT_LT(now(), 30);
    next_frame();
  }
  const auto glowing = frame(eyes);
  ASSERT_EQ(glowing.size(), 1u);
  // White leaves the eyes in their own colours, while the robe is tinted green.
  EXPECT_EQ(glowing.front().colour, 16777215u);
  const auto robe = frame(sprite(sprite_id::spr_robe_spellcast_right));
  ASSERT_EQ(robe.size(), 1u);
  EXPECT_EQ(robe.front().colour, 32768u);
}

TEST_F(Drawing, SpikeBallsGlowBrownOrBlueAboveThePointThatFlies) {
  enter_recorded();
  const struct {
    int object;
    engine::Colour colour;
  } balls[] = {{engine::OBJ_obj_spikes_ball::object, engine::make_color_rgb(139, 69, 19)},
               {engine::OBJ_obj_spikes_ice_ball::object, engine::make_color_rgb(0, 0, 255)}};
  for (const auto& b : balls) {
    const int id = engine::instance_create(200, 200, b.object);
    next_frame();
    const auto glow = frame(sprite(sprite_id::spr_energy_orb));
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow.front().colour, b.colour);
    // Uses the middle of the glow, so the check does not depend on the sprite's height: 180 is 20
    // pixels above the ball's own y of 200.
    EXPECT_EQ((glow.front().top + glow.front().bottom) / 2, 180);
    EXPECT_EQ(glow.front().blend, 1);
    // Removed before the other kind is made, so that the next frame again holds exactly one glow.
    engine::instance_destroy(engine::fetch_instance_by_int(id));
  }
}

TEST_F(Drawing, TheTurretStandsThirtyPixelsAboveItsFeetAndThePoolsTakeTheirTint) {
  const int turret = place(engine::OBJ_obj_symbol_1::object, 200, 200);
  const int pool = place(engine::OBJ_obj_slime_circle_red::object, 400, 300);
  enter_recorded();
  set_team(turret, 1);
  set_team(pool, 0);
  next_frame();
  const auto symbol = frame(sprite(sprite_id::spr_symbol_1));
  ASSERT_EQ(symbol.size(), 1u);
  // The origin is at 170 for a turret placed at 200, hence the thirty pixels.
  EXPECT_EQ(symbol.front().top + engine::sprite_get_yoffset(sprite(sprite_id::spr_symbol_1)), 170);
  const auto water = frame(sprite(sprite_id::spr_slime_circle));
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(water.front().colour, 255u);
  // Only the pool is on team 0, the turret being on team 1, so the single marker must be the
  // pool's.
  EXPECT_EQ(frame(sprite(sprite_id::spr_team_0)).size(), 1u);
}

}  // namespace
}  // namespace summoners_test
