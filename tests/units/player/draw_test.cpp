// The wizard's draw: at whole pixels, halves to the even neighbour, the real
// position kept; the team mark under the layers; the layers' frame following
// the frame clock; the facing renewed from the direction.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/player_fixture.h"

namespace player_test {
namespace {

using Draw = PlayerTest;

TEST_F(Draw, TheWizardIsDrawnAtWholePixelsAndKeepsItsFractions) {
  const struct {
    double x, y, drawn_x, drawn_y;
  } cases[] = {
      {100.5, 200.5, 100, 200},
      {101.5, 201.5, 102, 202},
      {100.25, 199.75, 100, 200},
      {300.75, 300.5, 301, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    enter_recorded();
    player().x = c.x;
    player().y = c.y;
    point_at(c.x + 100, c.y);  // facing right from the next step on
    steps(1);
    recorder->clear_calls();
    steps(1);
    const std::vector<Drawn> mark = drawn(spr_team_0), body = drawn(spr_bodymalewhite_stand_right);
    ASSERT_EQ(mark.size(), 1u);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(mark[0].centre_x(), c.drawn_x);
    EXPECT_EQ(mark[0].centre_y(), c.drawn_y);
    EXPECT_EQ(body[0].left, c.drawn_x - 32);
    EXPECT_EQ(body[0].top, c.drawn_y - 25 - 32) << "25 pixels above the feet";
    EXPECT_EQ(player().x, c.x);
    EXPECT_EQ(player().y, c.y);
    EXPECT_EQ(player().x_saved.real(), c.x);
    TearDown();
  }
}

TEST_F(Draw, TheTeamMarkLiesUnderTheLayersAndTheBarsOverThem) {
  enter_recorded();
  point_at(600, 500);
  steps(1);
  recorder->clear_calls();
  steps(1);
  std::vector<int> order;
  for (const Drawn& d : drawn())
    if (d.sprite == spr_team_0 || d.sprite == spr_bodymalewhite_stand_right ||
        d.sprite == spr_healthbar_part1 || d.sprite == spr_manabar_part1)
      order.push_back(d.sprite);
  EXPECT_EQ(order, (std::vector<int>{spr_team_0, spr_bodymalewhite_stand_right, spr_healthbar_part1,
                                     spr_manabar_part1}));
  // Full bars: the left pieces on the lines 20 and 32 below the feet.
  EXPECT_EQ(drawn(spr_healthbar_part1).at(0).top, 500 + 20 - 5);
  EXPECT_EQ(drawn(spr_manabar_part1).at(0).top, 500 + 32 - 5);
  EXPECT_EQ(player().ani_state.real(), global().ani_stand.real());
  EXPECT_EQ(player().facing.real(), global().dir_right.real());
}

TEST_F(Draw, TheLayersFrameFollowsTheFrameClockWhileWalking) {
  enter_recorded();
  point_at(900, 500);
  hold({key_d});
  steps(1);
  std::vector<int> frames, clock;
  for (int step = 0; step < 40; ++step) {
    recorder->clear_calls();
    steps(1);
    const std::vector<Drawn> body = drawn(spr_bodymalewhite_walk_right);
    ASSERT_EQ(body.size(), 1u) << step;
    frames.push_back(body[0].frame);
    clock.push_back(static_cast<int>(player().image_index) % 8);
  }
  EXPECT_EQ(frames, clock);
  EXPECT_EQ(player().image_speed, 0.27);
  EXPECT_NE(frames.front(), frames.back()) << "the walk animates";
}

}  // namespace
}  // namespace player_test
