// The summoning rings, the cup's flame and the spike balls in the real
// window under Xvfb, with the game's own art from the packed game's
// resource block: the rings show in their tints as flat ellipses, and the
// glows add their colour to the floor and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "tests/support/game_in_window.h"
#include "tests/support/runtime_harness.h"

namespace {

using test_support::Rgb;
const Rgb floor_colour{100, 100, 100};

void load_the_games_pictures() {
  engine::block::read_file(TAMBERLOW_PACKED_GAME, engine::resources(),
                           [](const std::string& m) { ADD_FAILURE() << m; });
}

// The window's pixels that differ from the floor, in a rectangle: their
// box and their colours.
struct Changed {
  int left = 1000, top = 1000, right = -1, bottom = -1, count = 0;
  std::vector<Rgb> colours;
};

class SummonersWindow : public test_support::GameInWindow {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(start_in_window(&load_the_games_pictures));
    test_support::FixtureRoom room(0, 500, 500);
    room.view(0, 0, 0, 500, 500, 0, 0, 500, 500);
    room.record().background_color =
        floor_colour[0] + 256 * floor_colour[1] + 65536 * floor_colour[2];
    room.enter();
  }

  Changed changed(int x, int y, int w, int h) {
    Changed c;
    const auto p = window_->read_pixels(x, y, w, h);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const std::size_t i = (static_cast<std::size_t>(row) * w + col) * 4;
        const Rgb colour{p[i], p[i + 1], p[i + 2]};
        if (colour == floor_colour) continue;
        ++c.count;
        c.colours.push_back(colour);
        c.left = std::min(c.left, x + col);
        c.right = std::max(c.right, x + col);
        c.top = std::min(c.top, y + row);
        c.bottom = std::max(c.bottom, y + row);
      }
    return c;
  }
};

TEST_F(SummonersWindow, ASummoningRingShowsInItsTintTwiceAsWideAsHigh) {
  const struct {
    const char* name;
    int colour;
    Rgb channels;  // which channels the tint lets through
  } rings[] = {{"the red slime spell's", 255, {1, 0, 0}},
               {"the lich lord's", 8421504, {1, 1, 1}},
               {"a cup's", 16777215, {1, 1, 1}}};
  for (const auto& r : rings) {
    SCOPED_TRACE(r.name);
    const int id = engine::instance_create(250, 250, engine::OBJ_obj_summoning_spell::object);
    auto& circle = *engine::instance_as<engine::OBJ_obj_summoning_spell>(id);
    circle.summoning_color = engine::variant(r.colour);
    circle.set_speed(0);
    circle.state = circle.state_summoning.value();  // whole and opaque
    circle.count = engine::variant(28);
    circle.rotation = engine::variant(-1.5);  // drawn unturned after its step
    ASSERT_TRUE(engine::run_game_pass());
    const Changed c = changed(100, 150, 300, 200);
    ASSERT_GT(c.count, 200);
    const int width = c.right - c.left + 1, height = c.bottom - c.top + 1;
    EXPECT_NEAR(width, 2 * height, 4);
    EXPECT_NEAR((c.left + c.right) / 2.0, 250, 2);
    EXPECT_NEAR((c.top + c.bottom) / 2.0, 250, 2);
    for (const Rgb& colour : c.colours)
      for (int k = 0; k < 3; ++k)
        if (!r.channels[k]) {
          EXPECT_LE(colour[k], floor_colour[k]) << "channel " << k;
        }
    engine::instance_destroy(engine::fetch_instance_by_int(id));
  }
}

TEST_F(SummonersWindow, ACupsFlameAddsGreenAndAnIceBallAddsBlue) {
  const int cup = engine::instance_create(150, 300, engine::OBJ_obj_burning_cup::object);
  const int ball = engine::instance_create(350, 300, engine::OBJ_obj_spikes_ice_ball::object);
  engine::varaccess_team(cup) = engine::variant(1);
  ASSERT_TRUE(engine::run_game_pass());
  // The flame stands over the cup's rim; the ball's glow 20 pixels over it.
  const struct {
    const char* name;
    int x, y, w, h;
    int added;  // the one channel the glow raises
  } glows[] = {{"flame", 135, 255, 30, 25, 1}, {"ice ball", 335, 265, 30, 30, 2}};
  for (const auto& g : glows) {
    SCOPED_TRACE(g.name);
    const Changed c = changed(g.x, g.y, g.w, g.h);
    ASSERT_GT(c.count, 20);
    int most = 0;
    for (const Rgb& colour : c.colours) {
      for (int k = 0; k < 3; ++k)
        if (k != g.added) {
          EXPECT_EQ(colour[k], floor_colour[k]);
        }
      most = std::max(most, colour[g.added] - floor_colour[g.added]);
    }
    EXPECT_GT(most, 60);
  }
  (void)ball;
}

}  // namespace
