// What the spike balls draw, as the recording renderer receives it.
#include "engine/draw/draw.h"
#include "runtime/objects/obj_spikes_ball.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "tests/support/summoners_fixture.h"

namespace summoners_test {
namespace {

using engine::sprite_id;

// Makes the two kinds of spike ball one after the other, runs a single frame for each and checks
// the tint, height and blend mode of the one glow recorded.
class Drawing : public SummonersTest {};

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
    // Halfway between the edges is the glow's middle: 180 for a ball made at 200, so 20 pixels up.
    EXPECT_EQ((glow.front().top + glow.front().bottom) / 2, 180);
    EXPECT_EQ(glow.front().blend, 1);
    // Left alive, this ball would add a second glow to the next frame and fail the size check.
    engine::instance_destroy(engine::fetch_instance_by_int(id));
  }
}

}  // namespace
}  // namespace summoners_test
