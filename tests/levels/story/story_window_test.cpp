// The story's pictures in the real window under Xvfb with the packed game's
// art: the victory lines filled in hue 0 at value 200 in their first frame,
// inside a black outline; the staff's glow adding red, and only red, to the
// dark floor under it, fading out toward its rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_staff_of_orrimond.h"
#include "tests/levels/game_window.h"
#include "tests/support/runtime_harness.h"

namespace {

using levels_test::Rgb;

class StoryWindow : public levels_test::GameWindow {
 protected:
  // The bounding box of the pixels of a band of rows that pass `test`.
  struct Box {
    int left = 500, top = 500, right = -1, bottom = -1, pixels = 0;
  };
  template <class Test>
  static Box box_of(const std::vector<std::uint8_t>& f, int top, int bottom, Test test) {
    Box b;
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < 500; ++x)
        if (test(at(f, x, y))) {
          b.left = std::min(b.left, x), b.right = std::max(b.right, x);
          b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
          ++b.pixels;
        }
    return b;
  }
};

TEST_F(StoryWindow, TheVictoryLinesShowRedInsideABlackOutlineInTheFirstFrame) {
  engine::room_by_id(engine::rm_victory)->gotome();
  passes(1);
  const auto f = frame();
  const auto fill = [](const Rgb& c) { return c == Rgb{200, 0, 0}; };
  // The two lines, centred 100 pixels above and below the middle.
  for (const int middle : {150, 350}) {
    SCOPED_TRACE(middle);
    const Box red = box_of(f, middle - 20, middle + 20, fill);
    const Box outline = box_of(f, middle - 20, middle + 20, black);
    EXPECT_GT(red.pixels, 300);
    EXPECT_GT(outline.pixels, 300);
    EXPECT_LT(outline.left, red.left);
    EXPECT_GT(outline.right, red.right);
    EXPECT_LT(outline.top, red.top);
    EXPECT_GT(outline.bottom, red.bottom);
    EXPECT_NEAR((red.left + red.right) / 2.0, 250, 3) << "centred";
    EXPECT_NEAR((red.top + red.bottom) / 2.0, middle, 4);
  }
  EXPECT_EQ(box_of(f, 190, 310, fill).pixels, 0) << "nothing red between the lines";
}

TEST_F(StoryWindow, TheStaffsGlowAddsFadingRedToTheFloor) {
  engine::room_by_id(engine::rm_chp2_3)->gotome();
  passes(1);
  auto* staff = test_support::first_of<engine::OBJ_obj_staff_of_orrimond>();
  ASSERT_NE(staff, nullptr);
  engine::View& v = engine::view(0);
  v.object = -1;
  v.xview = 710;  // the staff at x 960 in the middle of the window
  v.yview = 662;
  const double glow_x = staff->x + 10 - v.xview, glow_y = staff->y - 10 - v.yview;
  const auto with_glow = frame();
  staff->visible = false;
  const auto without = frame();
  // To the right of the staff, where only the floor lies under the glow.
  double last_added = 256;
  for (const int d : {12, 16, 20}) {
    SCOPED_TRACE(d);
    const int x = static_cast<int>(std::lround(glow_x)) + d,
              y = static_cast<int>(std::lround(glow_y));
    const Rgb lit = at(with_glow, x, y), floor = at(without, x, y);
    const int added = lit[0] - floor[0];
    EXPECT_GT(added, 20);
    EXPECT_LT(added, last_added) << "fading toward the rim";
    last_added = added;
    EXPECT_NEAR(lit[1], floor[1], 2);
    EXPECT_NEAR(lit[2], floor[2], 2);
    EXPECT_LT(floor[0], 110) << "a dark floor";
  }
  const int beyond_x = static_cast<int>(std::lround(glow_x)) + 30,
            y = static_cast<int>(std::lround(glow_y));
  EXPECT_EQ(at(with_glow, beyond_x, y), at(without, beyond_x, y)) << "nothing past the rim";
}

}  // namespace
