// The menus and the level furniture in the real window under Xvfb, with the
// packed game's pictures and fonts, started as the game starts: the title
// screen's item, title and parchment; a walk through the menus by X11 key
// events into the first area; the credits' knob at both ends of its track
// and no text above the box; the minimap's points, the frame counter's
// text and the dialogue box's half-dark rectangle.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ds/ds_list.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_room_menu_credits.h"
#include "tests/levels/game_window.h"
#include "tests/support/runtime_harness.h"

namespace {

constexpr int space = 32, down = 40;
constexpr int obj_player = 0, obj_fps = 1, obj_minimap = 30, obj_skeleton = 15,
              obj_floating_text = 66;

using levels_test::game_pictures;
using levels_test::GameWindow;
using levels_test::Rgb;

constexpr int title_passes = 6;

TEST_F(GameWindow, TheTitleScreenShowsItsItemTitleAndParchment) {
  passes(title_passes + 1);
  ASSERT_EQ(engine::room(), engine::rm_menu);
  const auto f = frame();
  // "Start", selected: white glyphs at the item's place.
  EXPECT_GT(count(f, 30, 30, 80, 50, white), 40);
  // The black title in two lines around the middle.
  EXPECT_GT(count(f, 150, 225, 350, 249, dark), 100);
  EXPECT_GT(count(f, 150, 251, 350, 275, dark), 100);
  EXPECT_EQ(count(f, 150, 150, 350, 200, dark), 0);
  // Plain parchment between them: the centre piece's own pixel, which the
  // frame lays from (40, 40).
  engine::Picture centre = game_pictures().sprites[143].frames.at(0);
  ASSERT_TRUE(engine::unpack_pixels(centre));
  const std::size_t i = (static_cast<std::size_t>(120 - 40) * centre.width + (250 - 40)) * 4;
  const Rgb parchment{centre.rgba[i], centre.rgba[i + 1], centre.rgba[i + 2]};
  const Rgb shown = at(f, 250, 120);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(shown[c], parchment[c], 2) << c;
}

TEST_F(GameWindow, KeysThroughTheXServerWalkTheMenusIntoTheFirstArea) {
  // Start, Play, Chapter 1, Chapter 1.1: each Space once the menu is ready.
  passes(title_passes + 6);
  for (int menu = 0; menu < 4; ++menu) {
    ASSERT_EQ(engine::room(), engine::rm_menu) << "after " << menu << " presses";
    key(space);
    passes(6);
  }
  EXPECT_EQ(engine::room(), engine::rm_chp1_1);
}

TEST_F(GameWindow, TheCreditsKnobRunsDownTheTrackAndNoTextShowsAboveTheBox) {
  passes(title_passes + 6);
  key(space);
  passes(2);
  key(down);
  key(down);
  passes(4);
  key(space);
  passes(1);
  auto* credits = test_support::first_of<engine::OBJ_obj_room_menu_credits>();
  ASSERT_NE(credits, nullptr);
  auto f = frame();
  EXPECT_EQ(count(f, 416, 96, 424, 104, black), 81) << "the knob at the top";

  // Held Down: halfway, then to the end.
  window_->synthesize_key(down, true);
  window_->sync();
  while (credits->scroll_pos < credits->scroll_max.value() * 0.5) passes(1);
  f = frame();
  EXPECT_EQ(count(f, 100, 60, 400, 99, dark), 0) << "text above the box";
  EXPECT_GT(count(f, 100, 100, 400, 390, dark), 200) << "text in the box";
  while (credits->scroll_pos < credits->scroll_max) passes(1);
  window_->synthesize_key(down, false);
  window_->sync();
  passes(1);
  f = frame();
  EXPECT_EQ(count(f, 416, 396, 424, 404, black), 81) << "the knob at the bottom";
  EXPECT_EQ(count(f, 416, 96, 419, 104, black), 0) << "nothing left at the top but the track";
}

TEST_F(GameWindow, TheLevelScreenShowsMinimapPointsFrameRateAndTheDialogueBox) {
  // A 1500 room of one clear colour: the map scale is 70/1500, so room
  // (750, 750) is field (35, 35) and room (300, 300) field (14, 14); the
  // field's corner is at (420, 420).
  test_support::FixtureRoom room(1, 1500, 1500);
  room.place(100001, obj_player, 300, 300)
      .place(100002, obj_minimap, 96, 0)
      .place(100003, obj_fps, 0, 0)
      .place(100004, obj_skeleton, 750, 750);
  room.record().background_color = 40 + 200 * 256 + 120 * 65536;
  room.enter();
  const int registry = engine::ENGINE_global_instance().unit_list.to_int();
  for (int id : {100001, 100004}) engine::ds_list_add(registry, id);
  engine::varaccess_team(100001) = engine::variant(0);
  engine::varaccess_team(100004) = engine::variant(1);
  const int box = engine::instance_create(250, 250, obj_floating_text);
  engine::varaccess_text(box) = engine::variant("");
  passes(2);
  // The fighters' own events may have moved them: back to the known places.
  engine::glaccess(100001).x = 300;
  engine::glaccess(100001).y = 300;
  engine::glaccess(100004).x = 750;
  engine::glaccess(100004).y = 750;
  const auto f = frame();
  EXPECT_EQ(at(f, 455, 455), (Rgb{255, 0, 0})) << "the enemy";
  EXPECT_EQ(at(f, 434, 434), (Rgb{0, 128, 0})) << "the wizard";
  EXPECT_EQ(at(f, 445, 445), (Rgb{0, 0, 0})) << "the field";
  EXPECT_GT(count(f, 10, 10, 60, 25, white), 30) << "fps is: ...";
  // Inside the box, away from its (empty) text: the room's colour halved.
  for (const auto& [x, y] : {std::pair{90, 240}, std::pair{410, 260}, std::pair{200, 230}}) {
    const Rgb c = at(f, x, y);
    EXPECT_NEAR(c[0], 20, 1) << x << "," << y;
    EXPECT_NEAR(c[1], 100, 1) << x << "," << y;
    EXPECT_NEAR(c[2], 60, 1) << x << "," << y;
  }
  EXPECT_EQ(at(f, 60, 250), (Rgb{40, 200, 120})) << "outside the box";
}

}  // namespace
