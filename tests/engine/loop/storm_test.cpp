// Input storms and odd input on the whole game, headless with the art's
// sprite geometry: 10,000 key and button events waiting at once are handled
// at most 256 a pass while every pass still steps and draws; codes, buttons,
// wheel counts and pointer places far outside anything the window reports
// never crash and leave the wizard's numbers sane; every key held at once
// in the menus and in an area keeps the game going (the opposite keys
// cancel, and Escape among them leads back to the menu room).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/headless/headless_platform.h"
#include "engine/input/input.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/main_loop.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "program/game_start.h"
#include "runtime/objects/obj_player.h"
#include "tests/support/art_geometry.h"
#include "tests/support/case_name.h"
#include "tests/support/runtime_harness.h"

namespace {

using engine::WindowEvent;
using engine::WindowEventKind;

class Storm : public testing::Test {
 protected:
  void SetUp() override { test_support::start_game(11, &test_support::load_art_geometry); }
  void TearDown() override { engine::game_ending(); }

  engine::HeadlessPlatform& platform() { return test_support::headless(); }
  engine::OBJ_obj_player* wizard() { return test_support::first_of<engine::OBJ_obj_player>(); }
  void enter(int room) {
    engine::room_by_id(room)->gotome();
    ASSERT_EQ(engine::room(), room);
    test_support::run_steps(1);
  }
  int pass() {
    const int before = platform().frames_presented;
    engine::run_game_pass();
    return platform().frames_presented - before;
  }
  // The events still waiting, counted by taking them out and putting them
  // back in order.
  int waiting() {
    WindowEvent e;
    std::vector<WindowEvent> taken;
    while (platform().poll_event(e)) taken.push_back(e);
    for (const WindowEvent& k : taken) platform().queue(k);
    return static_cast<int>(taken.size());
  }
};

TEST_F(Storm, TenThousandEventsInOneFrameAreHandledAtMost256APassWhileEveryPassSteps) {
  enter(engine::rm_chp1_2);
  constexpr int storm = 10000;
  const WindowEventKind kinds[] = {WindowEventKind::key_down, WindowEventKind::key_up,
                                   WindowEventKind::button_down, WindowEventKind::button_up};
  for (int k = 0; k < storm; ++k) {
    const WindowEventKind kind = kinds[k % 4];
    const bool key = kind == WindowEventKind::key_down || kind == WindowEventKind::key_up;
    // Keys other than Escape, so the area stays; buttons left and right.
    platform().queue({kind, key ? 48 + (k / 4) % 43 : 1 + (k / 4) % 2});
  }
  int passes = 0;
  for (int left = storm; left > 0; ++passes) {
    ASSERT_EQ(pass(), 1) << "pass " << passes << " drew no frame";
    const int now = waiting();
    EXPECT_EQ(left - now, std::min(left, engine::max_events_per_pass)) << "pass " << passes;
    left = now;
    ASSERT_LE(passes, storm / engine::max_events_per_pass + 1);
  }
  EXPECT_EQ(passes, (storm + engine::max_events_per_pass - 1) / engine::max_events_per_pass);
  EXPECT_EQ(engine::room(), engine::rm_chp1_2);

  // The keys still steer the wizard afterwards.
  const double x = wizard()->x;
  test_support::queue_key_down(test_support::steps_run(), 39);
  test_support::run_steps(10);
  EXPECT_GT(wizard()->x, x);
}

struct OddInput {
  const char* name;
  WindowEventKind kind;
  int code;
};

const OddInput odd_inputs[] = {
    {"key_minus_one", WindowEventKind::key_down, -1},
    {"key_255", WindowEventKind::key_down, 255},
    {"key_int_max", WindowEventKind::key_down, INT_MAX},
    {"key_up_int_min", WindowEventKind::key_up, INT_MIN},
    {"button_zero", WindowEventKind::button_down, 0},
    {"button_four", WindowEventKind::button_down, 4},
    {"button_int_min", WindowEventKind::button_down, INT_MIN},
    {"button_up_int_max", WindowEventKind::button_up, INT_MAX},
    {"wheel_int_max", WindowEventKind::wheel, INT_MAX},
    {"wheel_int_min", WindowEventKind::wheel, INT_MIN},
};

struct OddPlace {
  int x, y;
};
// Far outside the window, at the ends of the range a window system can name.
const OddPlace odd_places[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX},
                               {-100000, 250},     {250, 1000000},     {0, 0}};

class OddValue : public Storm, public testing::WithParamInterface<OddInput> {};

// Each odd event, among casts aimed at every odd pointer place, in an area
// and in the menu room.
TEST_P(OddValue, NeverCrashesAndLeavesTheWizardsNumbersSane) {
  enter(engine::rm_chp1_2);
  const OddInput& odd = GetParam();
  test_support::queue_button_down(test_support::steps_run(), 1);
  for (const OddPlace& place : odd_places) {
    const int step = test_support::steps_run();
    test_support::queue_pointer(step, place.x, place.y);
    for (int n = 0; n < 20; ++n) platform().queue({odd.kind, odd.code});
    test_support::run_steps(30);
    engine::OBJ_obj_player* me = wizard();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(std::isfinite(me->x) && std::isfinite(me->y)) << place.x << ", " << place.y;
    EXPECT_GE(me->direction(), 0) << place.x << ", " << place.y;
    EXPECT_LT(me->direction(), 360) << place.x << ", " << place.y;
  }
  EXPECT_EQ(engine::room(), engine::rm_chp1_2);
  enter(engine::rm_menu);
  for (int n = 0; n < 20; ++n) platform().queue({odd.kind, odd.code});
  test_support::run_steps(30);
  EXPECT_EQ(engine::room(), engine::rm_menu);
}

INSTANTIATE_TEST_SUITE_P(Inputs, OddValue, testing::ValuesIn(odd_inputs), test_support::case_name);

void every_key(engine::HeadlessPlatform& platform, WindowEventKind kind) {
  for (int code = 0; code < engine::key_code_count; ++code) platform.queue({kind, code});
}

TEST_F(Storm, EveryKeyAtOnceInAnAreaStandsTheWizardAndEscapeAmongThemLeadsToTheMenus) {
  enter(engine::rm_chp1_2);
  const double x = wizard()->x, y = wizard()->y;
  every_key(platform(), WindowEventKind::key_down);
  test_support::run_steps(3);
  ASSERT_EQ(engine::room(), engine::rm_chp1_2);
  EXPECT_DOUBLE_EQ(wizard()->x, x) << "left and right cancel";
  EXPECT_DOUBLE_EQ(wizard()->y, y) << "up and down cancel";
  // Escape's countdown runs out in the sixth step after the step of its press.
  test_support::run_steps(3);
  EXPECT_EQ(engine::room(), engine::rm_chp1_2);
  test_support::run_steps(1);
  EXPECT_EQ(engine::room(), engine::rm_menu);
  every_key(platform(), WindowEventKind::key_up);
  test_support::run_steps(30);
  EXPECT_EQ(engine::room(), engine::rm_menu);
}

TEST_F(Storm, EveryKeyHeldThroughTheMenusKeepsTheGameGoing) {
  enter(engine::rm_menu);
  for (int round = 0; round < 20; ++round) {
    every_key(platform(), WindowEventKind::key_down);
    test_support::run_steps(4);
    every_key(platform(), WindowEventKind::key_up);
    test_support::run_steps(4);
  }
  // Space among the keys has opened menus and chosen areas; nothing stops
  // the game but Quit, which the first item of each menu never is.
  EXPECT_NE(engine::room(), engine::rm_init);
  EXPECT_LT(engine::instances().by_id.size(), 1000u);
}

}  // namespace
