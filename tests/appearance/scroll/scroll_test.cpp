// The parchment frame: nine pieces in order round a rounded rectangle.
#include <gtest/gtest.h>

#include "appearance/scroll/scroll.h"
#include "tests/appearance/appearance_fixture.h"

namespace {

using appearance_test::AppearanceTest;
using engine::var;

// The digits are row and column, so s13 is the top right corner and s31 the bottom left. Values
// count up from 139, making s21 142 and s33 147; a name put in the middle would shift the later
// ids.
enum : int { s11 = 139, s12, s13, s21, s22, s23, s31, s32, s33 };

struct Menu {
  var x_s, y_s, x_e, y_e, width, height;
};

class Scroll : public AppearanceTest {
 protected:
  void SetUp() override {
    AppearanceTest::SetUp();
    // Corners 24 x 20 with their origin on their inner corner; the left edge
    // 16 wide and 32 high gives both thicknesses.
    add_sprite(s11, 24, 20, 24, 20);
    add_sprite(s13, 24, 20, 0, 20);
    add_sprite(s31, 24, 20, 24, 0);
    add_sprite(s33, 24, 20, 0, 0);
    // Edges and centre have a zero origin, so the left edge must be placed 16 left of x_s and the
    // top edge 32 above y_s, while right and bottom start on the rectangle's own lines.
    add_sprite(s21, 16, 32, 0, 0);
    add_sprite(s12, 64, 32, 0, 0);
    add_sprite(s23, 16, 64, 0, 0);
    add_sprite(s32, 64, 32, 0, 0);
    add_sprite(s22, 64, 64, 0, 0);
  }
};

TEST_F(Scroll, CornersThenCentreThenEdges) {
  Menu menu;
  engine::scr_draw_scroll(menu, 40, 40, 460, 460);
  EXPECT_EQ(menu.x_s.real(), 40);
  EXPECT_EQ(menu.y_s.real(), 40);
  EXPECT_EQ(menu.x_e.real(), 460);
  EXPECT_EQ(menu.y_e.real(), 460);
  EXPECT_EQ(menu.width.real(), 16);
  EXPECT_EQ(menu.height.real(), 32);
  // Listed in drawing order, since call k is compared with entry k. The spans of 420 are 460 - 40:
  // corners keep their size, the other pieces stretch.
  const struct {
    int sprite;
    double left, top, width, height;
  } want[] = {
      {s11, 40 - 24, 40 - 20, 24, 20}, {s13, 460, 40 - 20, 24, 20}, {s31, 40 - 24, 460, 24, 20},
      {s33, 460, 460, 24, 20},         {s22, 40, 40, 420, 420},      // centre
      {s21, 40 - 16, 40, 16, 420},     {s12, 40, 40 - 32, 420, 32},  // left, top
      {s23, 460, 40, 16, 420},         {s32, 40, 460, 420, 32},      // right, bottom
  };
  const auto calls = drawn();
  ASSERT_EQ(calls.size(), std::size(want));
  for (std::size_t k = 0; k < std::size(want); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(calls[k].sprite, want[k].sprite);
    EXPECT_EQ(calls[k].left(), want[k].left);
    EXPECT_EQ(calls[k].top(), want[k].top);
    EXPECT_EQ(calls[k].width(), want[k].width);
    EXPECT_EQ(calls[k].height(), want[k].height);
    EXPECT_EQ(calls[k].quad.src_left, 0);
    EXPECT_EQ(calls[k].quad.src_top, 0);
    EXPECT_EQ(calls[k].alpha, 1);
  }
}

TEST_F(Scroll, TheRectangleIsRoundedHalfToEvenFirst) {
  // Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12, 2.5 gives 2 and 3.5 gives 4.
  const struct {
    double left, top, right, bottom;
    double x_s, y_s, x_e, y_e;
  } cases[] = {
      {10.5, 11.5, 100.4, 200.6, 10, 12, 100, 201},
      {-0.5, 2.5, 3.5, 4.49, 0, 2, 4, 4},
  };
  for (const auto& c : cases) {
    // Without this the second case would see 18 calls, and calls[4] would be the first case's
    // centre.
    renderer->clear_calls();
    Menu menu;
    engine::scr_draw_scroll(menu, c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(menu.x_s.real(), c.x_s);
    EXPECT_EQ(menu.y_s.real(), c.y_s);
    EXPECT_EQ(menu.x_e.real(), c.x_e);
    EXPECT_EQ(menu.y_e.real(), c.y_e);
    const auto calls = drawn();
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[4].left(), c.x_s);  // the centre covers the rounded rectangle
    EXPECT_EQ(calls[4].width(), c.x_e - c.x_s);
    EXPECT_EQ(calls[4].height(), c.y_e - c.y_s);
  }
}

}  // namespace
