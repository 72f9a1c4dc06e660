// The menu room headless, from the game's own start: the title screen
// appears with the room, Space acts only from the sixth step after a menu
// appeared, one press opens one menu, a walk through the menus ends in its
// area inside the key-press phase, Up and Down wrap, Quit ends the process
// with status 0, the credits scroll within their range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_camera.h"
#include "runtime/objects/obj_help.h"
#include "runtime/objects/obj_room_chp1.h"
#include "runtime/objects/obj_room_chp1_challenge.h"
#include "runtime/objects/obj_room_chp2.h"
#include "runtime/objects/obj_room_chp2_challenge.h"
#include "runtime/objects/obj_room_menu.h"
#include "runtime/objects/obj_room_menu_credits.h"
#include "runtime/objects/obj_room_menu_play.h"
#include "runtime/objects/obj_room_menu_play_challenge.h"
#include "runtime/objects/obj_room_menu_start.h"
#include "runtime/rooms/font_table.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/runtime_harness.h"

namespace {

using levels_test::press;
using levels_test::run_until;
using test_support::instances_of;

constexpr int space = 32, up = 38, down = 40;
constexpr int title_step = 6;  // rm_menu is entered in the sixth step

// The eight menus and the credits screen.
const int menu_objects[] = {
    engine::OBJ_obj_room_menu_start::object,  engine::OBJ_obj_room_menu::object,
    engine::OBJ_obj_room_menu_play::object,   engine::OBJ_obj_room_menu_play_challenge::object,
    engine::OBJ_obj_room_chp1::object,        engine::OBJ_obj_room_chp1_challenge::object,
    engine::OBJ_obj_room_chp2::object,        engine::OBJ_obj_room_chp2_challenge::object,
    engine::OBJ_obj_room_menu_credits::object};

// Every menu standing, by object index.
std::vector<int> menus_standing() {
  std::vector<int> standing;
  for (int object : menu_objects)
    for (std::size_t n = instances_of(object).size(); n > 0; --n) standing.push_back(object);
  return standing;
}

// The highlighted item of the first menu of that object; -1 for none.
template <class... Menu>
int selected_in(int object) {
  int selected = -1;
  const auto read = [&](auto* menu) {
    if (menu) selected = menu->menu_selected.to_int();
  };
  ((object == Menu::object ? read(test_support::first_of<Menu>()) : void()), ...);
  return selected;
}
int selected_of(int object) {
  using namespace engine;
  return selected_in<OBJ_obj_room_menu_start, OBJ_obj_room_menu, OBJ_obj_room_menu_play,
                     OBJ_obj_room_menu_play_challenge, OBJ_obj_room_chp1,
                     OBJ_obj_room_chp1_challenge, OBJ_obj_room_chp2, OBJ_obj_room_chp2_challenge,
                     OBJ_obj_room_menu_credits>(object);
}

class Menus : public levels_test::LevelTest {};

TEST_F(Menus, TheTitleAppearsWithTheMenuRoom) {
  run_until(title_step - 1);
  EXPECT_TRUE(menus_standing().empty());
  run_until(title_step);
  ASSERT_EQ(engine::room(), engine::rm_menu);
  EXPECT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_menu_start::object});
}

// Space pressed k steps after the title appeared (0: in that very step).
class TitleSpace : public levels_test::LevelTest, public testing::WithParamInterface<int> {};

TEST_P(TitleSpace, ActsFromTheSixthStepOnAndOpensExactlyOneMenu) {
  const int k = GetParam();
  press(title_step + k, space);
  run_until(title_step + 8);
  if (k < 6) {
    EXPECT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_menu_start::object});
  } else {
    EXPECT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_menu::object});
    EXPECT_EQ(selected_of(engine::OBJ_obj_room_menu::object), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(StepsAfterTheTitle, TitleSpace, testing::Range(0, 8));

TEST_F(Menus, AWalkThroughTheMenusEntersItsAreaInsideTheKeyPressPhase) {
  // Start, then "Play challenge mode", "Chapter 1 challenge" and "Chapter
  // 1.1 challenge", each Space in the sixth step after its menu appeared.
  const int start = title_step + 6, challenge = start + 6, chapter = challenge + 6,
            area = chapter + 6;
  press(start, space);
  press(start + 2, down);
  press(challenge, space);
  press(chapter, space);
  press(area, space);
  run_until(chapter);
  EXPECT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_chp1_challenge::object});
  run_until(area - 1);
  EXPECT_EQ(engine::room(), engine::rm_menu);
  run_until(area);
  EXPECT_EQ(engine::room(), engine::rm_chp1_1_challenge);
  EXPECT_TRUE(menus_standing().empty());
  // The room was entered before the later phases of that same step: its help
  // marker at the wizard's start went through its step and its collision,
  // and the camera through its end step.
  const auto* camera = test_support::first_of<engine::OBJ_obj_camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->x, 736);
  EXPECT_EQ(camera->y, 896);
  const auto* help = engine::instance_as<engine::OBJ_obj_help>(108857);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->is_touching, engine::variant(1));
}

// Down presses in the main menu, the chapter menu and the area menu, then
// where the last Space leads: an area, or (for "Back") a menu.
struct Walk {
  int mode_downs, chapter_downs, item_downs;
  int room;
  int menu;  // when the walk stays in the menu room
};

std::vector<Walk> every_item_of_the_area_menus() {
  const int rooms[2][2][5] = {
      {{engine::rm_chp1_1, engine::rm_chp1_2, engine::rm_chp1_3, engine::rm_chp1_4,
        engine::rm_chp1_5},
       {engine::rm_chp2_1, engine::rm_chp2_2, engine::rm_chp2_3, engine::rm_chp2_4,
        engine::rm_chp2_5}},
      {{engine::rm_chp1_1_challenge, engine::rm_chp1_2_challenge, engine::rm_chp1_3_challenge,
        engine::rm_chp1_4_challenge, engine::rm_chp1_5_challenge},
       {engine::rm_chp2_1_challenge, engine::rm_chp2_2_challenge, engine::rm_chp2_3_challenge,
        engine::rm_chp2_4_challenge, engine::rm_chp2_5_challenge}}};
  const int chapter_menus[2] = {engine::OBJ_obj_room_menu_play::object,
                                engine::OBJ_obj_room_menu_play_challenge::object};
  std::vector<Walk> walks;
  for (int mode = 0; mode < 2; ++mode)
    for (int chapter = 0; chapter < 2; ++chapter) {
      for (int item = 0; item < 5; ++item)
        walks.push_back({mode, chapter, item, rooms[mode][chapter][item], -1});
      walks.push_back({mode, chapter, 5, engine::rm_menu, chapter_menus[mode]});
    }
  // "Back" of a chapter menu: the main menu.
  walks.push_back({0, 2, -1, engine::rm_menu, engine::OBJ_obj_room_menu::object});
  walks.push_back({1, 2, -1, engine::rm_menu, engine::OBJ_obj_room_menu::object});
  return walks;
}

class MenuWalk : public levels_test::LevelTest, public testing::WithParamInterface<Walk> {};

TEST_P(MenuWalk, EachItemLeadsWhereItSays) {
  const Walk& w = GetParam();
  int step = title_step + 6;
  press(step, space);
  // A key goes down again only after a step up: the Downs one every other
  // step, the next Space once they are done and the menu is ready.
  for (int downs : {w.mode_downs, w.chapter_downs, w.item_downs}) {
    if (downs < 0) break;
    for (int k = 0; k < downs; ++k) press(step + 1 + 2 * k, down);
    step += std::max(6, 2 * downs);
    press(step, space);
  }
  run_until(step);
  EXPECT_EQ(engine::room(), w.room);
  if (w.room == engine::rm_menu) {
    EXPECT_EQ(menus_standing(), std::vector<int>{w.menu});
    EXPECT_EQ(selected_of(w.menu), 0) << "a menu opens with its first item selected";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, MenuWalk, testing::ValuesIn(every_item_of_the_area_menus()));

// Each menu alone in the menu room, one key a step from its first item:
// Up, Up, Down, Down, Down, one every other step.
struct Wrap {
  int object, count;
};

class MenuWrap : public levels_test::LevelTest, public testing::WithParamInterface<Wrap> {};

TEST_P(MenuWrap, UpAndDownWrapAroundTheItems) {
  const Wrap& c = GetParam();
  run_until(title_step);
  engine::instance_destroy(instances_of(engine::OBJ_obj_room_menu_start::object).at(0));
  engine::instance_create(32, 32, c.object);
  std::vector<int> seen;
  for (int key : {up, up, down, down, down}) {
    const int step = levels_test::steps_done() + 2;  // a step up between presses
    press(step, key);
    run_until(step);
    seen.push_back(selected_of(c.object));
  }
  const int n = c.count;
  const std::vector<int> expected = {n - 1, (2 * n - 2) % n, n - 1, 0, 1 % n};
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryLength, MenuWrap,
                         testing::Values(Wrap{engine::OBJ_obj_room_menu_start::object, 1},
                                         Wrap{engine::OBJ_obj_room_menu::object, 4},
                                         Wrap{engine::OBJ_obj_room_menu_play::object, 3},
                                         Wrap{engine::OBJ_obj_room_chp2_challenge::object, 6},
                                         Wrap{engine::OBJ_obj_room_menu_credits::object, 1}));

TEST_F(Menus, DownPressedWithTheOpeningSpaceMovesTheNewMenusHighlight) {
  // The new menu is served later in the same key-press phase: its Space is
  // ignored (not ready), its Down is not.
  press(title_step + 6, space);
  press(title_step + 6, down);
  run_until(title_step + 6);
  ASSERT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_menu::object});
  EXPECT_EQ(selected_of(engine::OBJ_obj_room_menu::object), 1);
}

TEST_F(Menus, QuitEndsTheProcessAtOnceWithStatusZero) {
  const int start = title_step + 6, quit = start + 6;
  press(start, space);
  for (int k : {1, 3, 5}) press(start + k, down);
  press(quit, space);
  run_until(quit - 1);
  ASSERT_EQ(selected_of(engine::OBJ_obj_room_menu::object), 3);
  EXPECT_EXIT(
      {
        run_until(quit);
        std::exit(7);  // only if Quit returned
      },
      testing::ExitedWithCode(0), "");
}

// The credits, opened from the main menu ("Credits" is its third item).
class Credits : public levels_test::LevelTest {
 protected:
  static constexpr int opened = title_step + 12;
  void SetUp() override {
    LevelTest::SetUp();
    press(title_step + 6, space);
    press(title_step + 7, down);
    press(title_step + 9, down);
    press(opened, space);
    run_until(opened);
    screen = test_support::first_of<engine::OBJ_obj_room_menu_credits>();
    ASSERT_NE(screen, nullptr);
  }
  double scroll() const { return screen->scroll_pos.real(); }
  double scroll_max() const { return screen->scroll_max.real(); }
  // The knob's top and bottom in the frame drawn last.
  std::pair<double, double> knob() const {
    const auto squares = renderer->of_kind(test_support::CallKind::rectangle);
    if (squares.empty()) return {-1, -1};
    return {squares.back().y1, squares.back().y2};
  }

  engine::OBJ_obj_room_menu_credits* screen = nullptr;
};

TEST_F(Credits, TheRangeIsTheWrappedTextLessTheBox) {
  engine::draw_set_font(engine::font_small);
  const double wrapped = engine::string_height_ext(screen->text, -1, 300);
  engine::draw_set_font(engine::font_standard);
  EXPECT_EQ(scroll_max(), wrapped - 300);
  EXPECT_GT(scroll_max(), 300) << "the credits fill more than two boxes";
  EXPECT_EQ(scroll(), 0);
}

TEST_F(Credits, HeldDownScrollsThreeAStepUpToTheEndAndHeldUpBackToTheTop) {
  const int steps_down = static_cast<int>(scroll_max() / 3) + 5;
  levels_test::hold(opened + 1, opened + steps_down, down);
  for (int k = 1; k <= steps_down; ++k) {
    run_until(opened + k);
    ASSERT_EQ(scroll(), std::min(3.0 * k, scroll_max())) << "after " << k << " steps";
  }
  const int back = opened + steps_down + 1;
  levels_test::hold(back, back + steps_down, up);
  for (int k = 1; k <= steps_down; ++k) {
    run_until(back + k - 1);
    ASSERT_EQ(scroll(), std::max(scroll_max() - 3.0 * k, 0.0)) << "after " << k << " steps up";
  }
}

TEST_F(Credits, UpAndDownHeldTogetherApplyUpThenDown) {
  // Where the text stands when both keys start, and where it stays.
  struct Case {
    double from, stays;
  };
  const Case cases[] = {{0, 3}, {1, 3}, {120, 120}, {scroll_max(), scroll_max()}};
  for (const Case& c : cases) {
    screen->scroll_pos = engine::variant(c.from);
    const int first = levels_test::steps_done() + 1;
    levels_test::hold(first, first + 4, up);
    levels_test::hold(first, first + 4, down);
    for (int k = 0; k < 5; ++k) {
      run_until(first + k);
      EXPECT_EQ(scroll(), c.stays) << "from " << c.from << ", step " << k;
    }
    run_until(levels_test::steps_done() + 1);  // both keys up again
  }
}

TEST_F(Credits, TheKnobRunsFromTheTopOfTheTrackToItsBottom) {
  renderer->clear_calls();
  run_until(opened + 1);
  EXPECT_EQ(knob(), std::make_pair(95.0, 105.0));
  screen->scroll_pos = screen->scroll_max.value();
  renderer->clear_calls();
  run_until(opened + 2);
  EXPECT_EQ(knob(), std::make_pair(395.0, 405.0));
  // Nothing to scroll (a text no taller than the box): the knob stays at the
  // top instead of leaving the track.
  for (double range : {0.0, -300.0}) {
    screen->scroll_max = engine::variant(range);
    screen->scroll_pos = engine::variant(0);
    renderer->clear_calls();
    run_until(levels_test::steps_done() + 1);
    EXPECT_EQ(knob(), std::make_pair(95.0, 105.0)) << range;
  }
}

TEST_F(Credits, BackTakesSpaceFromTheSixthStepAndReopensTheMainMenu) {
  press(opened + 4, space);
  run_until(opened + 5);
  EXPECT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_menu_credits::object});
  press(opened + 6, space);
  run_until(opened + 6);
  EXPECT_EQ(menus_standing(), std::vector<int>{engine::OBJ_obj_room_menu::object});
  EXPECT_EQ(selected_of(engine::OBJ_obj_room_menu::object), 0);
}

}  // namespace
