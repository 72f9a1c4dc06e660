// The menus and the level furniture in the real window under Xvfb, with the
// packed game's pictures and fonts, started as the game starts: the title
// screen's item, title and parchment; a walk through the menus by X11 key
// events into the first area; the credits' knob at both ends of its track
// and no text above the box; the minimap's points, the frame counter's
// text and the dialogue box's half-dark rectangle.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/ds/ds_list.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_room_menu_credits.h"
#include "tests/linux/xvfb_display.h"
#include "tests/support/runtime_harness.h"

namespace {

using Rgb = std::array<int, 3>;

constexpr int space = 32, down = 40;
constexpr int obj_player = 0, obj_fps = 1, obj_minimap = 30, obj_skeleton = 15,
              obj_floating_text = 66;

// The packed game's resource block, read once.
const engine::ResourceStore& game_pictures() {
  static const engine::ResourceStore store = [] {
    engine::ResourceStore read;
    engine::block::read_file(TAMBERLOW_PACKED_GAME, read, [](const std::string& problem) {
      ADD_FAILURE() << "resource block: " << problem;
    });
    return read;
  }();
  return store;
}

class GameWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = std::make_unique<tamberlow_test::XvfbDisplay>(); }
  static void TearDownTestSuite() {
    engine::set_platform(nullptr);
    display_.reset();
  }

  // The game started in a window of its own, as the program starts it.
  void SetUp() override {
    ASSERT_TRUE(display_->ok()) << display_->failure();
    auto platform = std::make_unique<engine::X11Platform>();
    window_ = platform.get();
    engine::StartOptions options;
    options.seed = 1;
    options.load_pictures = [] { engine::resources() = game_pictures(); };
    ASSERT_TRUE(engine::start_game(std::move(platform), options));
  }
  void TearDown() override { engine::end_game(); }

  void passes(int count) {
    for (int k = 0; k < count; ++k) engine::run_game_pass();
  }
  // A key pressed through the X server: down for one pass, then up.
  void key(int code) {
    window_->synthesize_key(code, true);
    window_->sync();
    passes(1);
    window_->synthesize_key(code, false);
    window_->sync();
    passes(1);
  }
  // The frame of the present state, drawn again into the back buffer.
  std::vector<std::uint8_t> frame() {
    engine::screen_redraw();
    return window_->read_pixels(0, 0, 500, 500);
  }
  static Rgb at(const std::vector<std::uint8_t>& f, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 500 + x) * 4;
    return {f[i], f[i + 1], f[i + 2]};
  }
  // Pixels of a rectangle (inclusive) for which `test` holds.
  template <class Test>
  static int count(const std::vector<std::uint8_t>& f, int x1, int y1, int x2, int y2, Test test) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += test(at(f, x, y));
    return n;
  }
  static bool white(const Rgb& c) { return c[0] > 245 && c[1] > 245 && c[2] > 245; }
  static bool dark(const Rgb& c) { return c[0] < 60 && c[1] < 60 && c[2] < 60; }
  static bool black(const Rgb& c) { return c[0] < 8 && c[1] < 8 && c[2] < 8; }

  engine::X11Platform* window_ = nullptr;
  static std::unique_ptr<tamberlow_test::XvfbDisplay> display_;
};

std::unique_ptr<tamberlow_test::XvfbDisplay> GameWindow::display_;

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
  const engine::Picture& centre = game_pictures().sprites[143].frames.at(0);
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
