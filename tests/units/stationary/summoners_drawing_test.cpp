// What the summoners, the boss and the turret draw, as the recording
// renderer receives it.
#include "engine/draw/draw.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_slime_circle_red.h"
#include "runtime/objects/obj_symbol_1.h"
#include "tests/support/summoners_fixture.h"

namespace summoners_test {
namespace {

using engine::sprite_id;

// Objects are placed before enter_recorded() and given their team after it; only then does
// next_frame() produce pictures to read. frame() holds them in drawing order, and frame(sprite)
// narrows them to one sprite.
class Drawing : public SummonersTest {};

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
  // Colours pack as red + 256 * green + 65536 * blue, so 32768 is 128 * 256: half green, no red or
  // blue.
  EXPECT_EQ(flame.front().colour, 32768u);
  // The flame's origin 8 pixels above the cup's.
  const int cup_origin = engine::sprite_get_yoffset(sprite(sprite_id::spr_cup));
  const int flame_origin = engine::sprite_get_yoffset(sprite(sprite_id::spr_flame1));
  // The recorded top is the picture's upper edge; adding the sprite's y origin gives back the y it
  // was drawn at.
  EXPECT_EQ(cup_picture.front().top + cup_origin, 300);
  EXPECT_EQ(flame.front().top + flame_origin, 292);
  EXPECT_EQ(cup_picture.front().blend, 0);
  EXPECT_EQ(flame.front().blend, 1);  // added to what lies below
  // The team mark comes first in the frame, so the cup and its flame paint over it.
  EXPECT_EQ(all[0].sprite, sprite(sprite_id::spr_team_1));
  EXPECT_EQ(all.back().blend, 0);  // and back to normal for what follows
}

TEST_F(Drawing, TheLichLordIsDrawnOnlyNearTheViewAndItsEyesGlowOnlyWhileItCasts) {
  const int near = place(engine::OBJ_obj_lichlord::object, 300, 300);
  const int far = place(engine::OBJ_obj_lichlord::object, 1000, 1000);
  enter_recorded();
  set_team(near, 1);
  set_team(far, 1);
  const int eyes = sprite(sprite_id::spr_redgloweyes_spellcast_right);
  next_frame();
  EXPECT_EQ(frame(sprite(sprite_id::spr_bodyskeleton_stand_right)).size(), 1u);
  EXPECT_EQ(frame(sprite(sprite_id::spr_team_1)).size(), 1u);  // the far one shows nothing
  EXPECT_TRUE(frame(eyes).empty());
  // Casting begins some steps after entering, so frames run until casting_ani turns 1. The bound
  // at step 30 makes a lich lord that never casts fail the test instead of looping forever.
  while (the<engine::OBJ_obj_lichlord>(near).casting_ani.real() != 1) {
    ASSERT_LT(now(), 30);
    next_frame();
  }
  const auto glowing = frame(eyes);
  ASSERT_EQ(glowing.size(), 1u);
  // 16777215 is 255 in all three channels, which leaves the eyes untinted, while the robe below
  // takes the green of team 1.
  EXPECT_EQ(glowing.front().colour, 16777215u);
  const auto robe = frame(sprite(sprite_id::spr_robe_spellcast_right));
  ASSERT_EQ(robe.size(), 1u);
  EXPECT_EQ(robe.front().colour, 32768u);
}

TEST_F(Drawing, TheTurretStandsThirtyPixelsAboveItsFeetAndThePoolsTakeTheirTint) {
  const int turret = place(engine::OBJ_obj_symbol_1::object, 200, 200);
  const int pool = place(engine::OBJ_obj_slime_circle_red::object, 400, 300);
  enter_recorded();
  // The two stand on different teams, so the single spr_team_0 picture counted at the end can only
  // belong to the pool.
  set_team(turret, 1);
  set_team(pool, 0);
  next_frame();
  const auto symbol = frame(sprite(sprite_id::spr_symbol_1));
  ASSERT_EQ(symbol.size(), 1u);
  EXPECT_EQ(symbol.front().top + engine::sprite_get_yoffset(sprite(sprite_id::spr_symbol_1)), 170);
  const auto water = frame(sprite(sprite_id::spr_slime_circle));
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(water.front().colour, 255u);
  EXPECT_EQ(frame(sprite(sprite_id::spr_team_0)).size(), 1u);
}

}  // namespace
}  // namespace summoners_test
