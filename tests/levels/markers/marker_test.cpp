// Help and talk markers, area exits, their dormant forms and Escape, in a
// fixture level entered on the game's own start: what wakes the dormant
// markers and when, that a touch or a press acts six steps later and once,
// that Escape and an exit falling due together leave for the menu room, and
// where and for how long a talk marker's dialogue box shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ds/ds_list.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_floating_text.h"
#include "runtime/objects/obj_help.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_room_menu_start.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/runtime_harness.h"

namespace {

using levels_test::press;
using levels_test::run_until;
using test_support::instances_of;

constexpr int escape = 27, space = 32;
constexpr int obj_player = 0, obj_exitpause = 39, obj_next_area = 40, obj_help = 45,
              obj_next_area_no_enemies = 51, obj_talk = 65, obj_floating_text = 66,
              obj_talk_no_enemies = 67, obj_help_no_enemies = 97;
constexpr int fixture_room = 1;
const engine::Colour wizard_colour = 16744576;

class Markers : public levels_test::LevelTest {
 protected:
  engine::OBJ_obj_player& player() { return *test_support::first_of<engine::OBJ_obj_player>(); }
  void put_player(double x, double y) {
    player().x = x;
    player().y = y;
  }
  int count(int object) { return static_cast<int>(instances_of(object).size()); }
  // The fixture level stands through the step before `step`; in `step` the
  // game is in `room`.
  void expect_room_change_in(int step, int room) {
    run_until(step - 1);
    EXPECT_EQ(engine::room(), fixture_room) << "before step " << step;
    run_until(step);
    EXPECT_EQ(engine::room(), room) << "in step " << step;
  }
  int first_id(int object) {
    auto found = instances_of(object);
    return found.empty() ? -1 : found.front()->id;
  }
};

// Who is in the room besides the three dormant markers (help, talk, exit),
// and which of them wake in the first step.
struct Company {
  const char* name;
  std::vector<engine::variant> unit_teams;  // units made before the first step
  bool destroy_units;                       // gone again before it (still registered)
  bool live_exit, live_talk;
  bool help_wakes, talk_wakes, exit_wakes;
};

void PrintTo(const Company& c, std::ostream* os) { *os << c.name; }

const Company companies[] = {
    {"nobody", {}, false, false, false, true, true, true},
    {"allies only", {0, 0}, false, false, false, true, true, true},
    {"an enemy", {0, 1}, false, false, false, false, false, false},
    {"a unit without a team", {engine::variant()}, false, false, false, false, false, false},
    {"enemies destroyed", {1, 1}, true, false, false, true, true, true},
    {"a live exit", {}, false, true, false, true, true, false},
    {"a live talk marker", {}, false, false, true, true, false, true},
};

class DormantMarkers : public Markers, public testing::WithParamInterface<Company> {};

TEST_P(DormantMarkers, WakeInTheFirstStepWithoutEnemiesAndCarryTheirSettings) {
  const Company& c = GetParam();
  std::vector<Placed> placed = {{100001, obj_player, 1000, 1000},
                                {100002, obj_help_no_enemies, 200, 200},
                                {100003, obj_talk_no_enemies, 300, 200},
                                {100004, obj_next_area_no_enemies, 400, 200}};
  if (c.live_exit) placed.push_back({100005, obj_next_area, 600, 600});
  if (c.live_talk) placed.push_back({100006, obj_talk, 700, 600});
  enter_level(1500, 1500, placed);
  engine::varaccess_help_sprite(100002) = engine::variant(153);
  engine::varaccess_text(100003) = engine::variant("hello");
  engine::varaccess_text_color(100003) = engine::variant(wizard_colour);
  engine::varaccess_next_room(100004) = engine::variant(engine::rm_chp1_3);
  std::vector<int> units;
  for (const engine::variant& team : c.unit_teams)
    units.push_back(probe_unit::spawn(100 + 40.0 * units.size(), 900, team).id);
  if (c.destroy_units)
    for (int id : units) engine::instance_destroy(test_support::instance_by_id(id));

  run_until(1);
  EXPECT_EQ(count(obj_help_no_enemies), c.help_wakes ? 0 : 1);
  EXPECT_EQ(count(obj_talk_no_enemies), c.talk_wakes ? 0 : 1);
  EXPECT_EQ(count(obj_next_area_no_enemies), c.exit_wakes ? 0 : 1);
  EXPECT_EQ(count(obj_help), c.help_wakes ? 1 : 0);
  EXPECT_EQ(count(obj_talk), (c.talk_wakes ? 1 : 0) + (c.live_talk ? 1 : 0));
  EXPECT_EQ(count(obj_next_area), (c.exit_wakes ? 1 : 0) + (c.live_exit ? 1 : 0));
  if (c.help_wakes) {
    const int help = first_id(obj_help);
    EXPECT_EQ(engine::glaccess(help).x, 200);
    EXPECT_EQ(engine::varaccess_help_sprite(help), engine::variant(153));
  }
  if (c.talk_wakes) {
    const int talk = first_id(obj_talk);
    EXPECT_EQ(engine::glaccess(talk).x, 300);
    EXPECT_EQ(engine::varaccess_text(talk), engine::variant("hello"));
    EXPECT_EQ(engine::varaccess_text_color(talk), engine::variant(wizard_colour));
  }
  if (c.exit_wakes) {
    const int exit = first_id(obj_next_area);
    EXPECT_EQ(engine::glaccess(exit).x, 400);
    EXPECT_EQ(engine::varaccess_next_room(exit), engine::variant(engine::rm_chp1_3));
  }
  // What did not wake stays dormant.
  run_until(20);
  EXPECT_EQ(count(obj_next_area_no_enemies), c.exit_wakes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Company, DormantMarkers, testing::ValuesIn(companies));

TEST_F(Markers, ADormantExitWakesTheStepAfterTheLastEnemyDiesAndIsTakenAtOnce) {
  // The wizard stands where the dormant exit is: the live exit meets him in
  // the collision phase of the very step it appears.
  enter_level(1500, 1500,
              {{100001, obj_player, 400, 200}, {100004, obj_next_area_no_enemies, 400, 200}});
  engine::varaccess_next_room(100004) = engine::variant(engine::rm_chp1_3);
  probe_unit::Unit& enemy = probe_unit::spawn(900, 900, 1);
  const int last_step_alive = 4;
  run_until(last_step_alive);
  EXPECT_EQ(count(obj_next_area), 0);
  engine::instance_destroy(&enemy);  // after the step phase of that step
  run_until(last_step_alive + 1);
  ASSERT_EQ(count(obj_next_area), 1);
  EXPECT_EQ(count(obj_next_area_no_enemies), 0);
  expect_room_change_in(last_step_alive + 7, engine::rm_chp1_3);
}

TEST_F(Markers, AnExitTouchedForOneStepChangesTheRoomSixStepsLater) {
  enter_level(1500, 1500, {{100001, obj_player, 1000, 1000}, {100004, obj_next_area, 400, 200}});
  engine::varaccess_next_room(100004) = engine::variant(engine::rm_chp1_3);
  const int touch = 3;
  run_until(touch - 1);
  put_player(400, 200);
  run_until(touch);
  put_player(1000, 1000);
  expect_room_change_in(touch + 6, engine::rm_chp1_3);
}

TEST_F(Markers, EscapePressedTwiceLeavesForTheMenuOnceSixStepsAfterTheFirstPress) {
  enter_level(1500, 1500, {{100001, obj_player, 1000, 1000}, {100010, obj_exitpause, 160, 0}});
  const int first = 3;
  press(first, escape);
  press(first + 3, escape);
  expect_room_change_in(first + 6, engine::rm_menu);
  run_until(first + 12);
  EXPECT_EQ(count(engine::OBJ_obj_room_menu_start::object), 1);
}

TEST_F(Markers, AnAreaEnteredAfterEscapeStartsWithAnEmptyRegistry) {
  // The level's units registered; leaving by Escape ends the registry with
  // the room (the settings object's room end), so the next area's registry
  // holds only its own units: here the wizard of rm_chp1_1.
  constexpr int obj_settings_room = 31;
  enter_level(1500, 1500,
              {{100001, obj_player, 1000, 1000},
               {100002, obj_settings_room, 128, 0},
               {100003, obj_exitpause, 160, 0}});
  for (int k = 0; k < 3; ++k) probe_unit::spawn(100 + 50 * k, 100, 1);
  const int registry = engine::ENGINE_global_instance().unit_list.to_int();
  EXPECT_GE(engine::ds_list_size(registry), 3);
  press(2, escape);
  run_until(8);
  ASSERT_EQ(engine::room(), engine::rm_menu);
  EXPECT_FALSE(engine::ds_list_exists(registry));
  engine::room_goto(engine::rm_chp1_1);
  std::vector<int> registered;
  for (int k = 0; k < engine::ds_list_size(registry); ++k)
    registered.push_back(engine::ds_list_find_value(registry, k).to_int());
  EXPECT_EQ(registered, std::vector<int>{100001});
}

TEST_F(Markers, EscapeAndAnExitFallingDueTogetherLeaveForTheMenuOnly) {
  // Both alarms run out in the same alarm phase; Escape's handler is older
  // and goes first. The room change ends that phase, so the destroyed exit
  // never switches the room again.
  enter_level(1500, 1500,
              {{100001, obj_player, 1000, 1000},
               {100003, obj_exitpause, 160, 0},
               {100004, obj_next_area, 400, 200}});
  engine::varaccess_next_room(100004) = engine::variant(engine::rm_chp1_3);
  const int both = 3;
  run_until(both - 1);
  put_player(400, 200);
  press(both, escape);
  expect_room_change_in(both + 6, engine::rm_menu);
  run_until(both + 8);
  EXPECT_EQ(engine::room(), engine::rm_menu);
  EXPECT_EQ(count(engine::OBJ_obj_room_menu_start::object), 1);
}

TEST_F(Markers, HelpShowsItsScrollInExactlyTheStepsOfContact) {
  // The parchment's centre piece with a picture, so its part shows in the
  // frame; the help picture 200 x 100 with its origin in the middle.
  test_support::add_sprite(143, 256, 256, 0, 0, 0, 0, 255, 255);
  test_support::add_sprite(153, 200, 100, 100, 50, 0, 0, 199, 99);
  enter_level(1500, 1500, {{100001, obj_player, 1000, 1000}, {100002, obj_help, 300, 300}});
  engine::varaccess_help_sprite(100002) = engine::variant(153);
  run_until(1);
  const auto scroll_shown = [&] {
    const int centre = engine::resources().sprites[143].frames[0].texture;
    for (const auto& q : renderer->of_kind(test_support::CallKind::quad))
      if (centre >= 0 && q.texture == centre) return true;
    return false;
  };
  // Steps in which the wizard stands on the marker: 3-4 and 7.
  for (int step = 2; step <= 9; ++step) {
    const bool on = step == 3 || step == 4 || step == 7;
    if (on)
      put_player(300, 300);
    else
      put_player(1000, 1000);
    renderer->clear_calls();
    run_until(step);
    EXPECT_EQ(scroll_shown(), on) << "step " << step;
  }
  // The last shown scroll framed the picture in the middle of the view.
  const auto* help = engine::instance_as<engine::OBJ_obj_help>(100002);
  EXPECT_EQ(help->x_s, engine::variant(150));
  EXPECT_EQ(help->y_s, engine::variant(200));
  EXPECT_EQ(help->x_e, engine::variant(350));
  EXPECT_EQ(help->y_e, engine::variant(300));
}

// A talk marker touched in step `touch`, its box watched from then on.
class TalkBox : public Markers {
 protected:
  static constexpr int touch = 3;
  static constexpr int created = touch + 6;
  // 50 bytes: the box lives 3 * 50 + 100 steps once its lifetime is fixed.
  const std::string text = "Fifty bytes of story text, to be read by a player.";
  static constexpr int lifetime = 250;

  void SetUp() override {
    Markers::SetUp();
    ASSERT_EQ(text.size(), 50u);
    enter_level(1500, 1500, {{100001, obj_player, 1000, 1000}, {100006, obj_talk, 300, 300}});
    engine::varaccess_text(100006) = engine::variant(text);
    engine::varaccess_text_color(100006) = engine::variant(wizard_colour);
    run_until(touch - 1);
    put_player(300, 300);
  }

  // A box drawn in the frame just drawn: the half-dark 340-pixel rectangle.
  bool box_drawn() const {
    for (const auto& r : renderer->of_kind(test_support::CallKind::rectangle))
      if (r.alpha == 0.5 && r.x2 - r.x1 == 340) return true;
    return false;
  }
  // Steps from `from` on in which a box is drawn, until none is.
  int steps_drawn(int from) {
    int drawn = 0;
    for (int step = from;; ++step) {
      renderer->clear_calls();
      run_until(step);
      if (!box_drawn()) return drawn;
      ++drawn;
    }
  }
};

TEST_F(TalkBox, OpensSixStepsAfterTheFirstTouchWhereTheWizardThenStands) {
  run_until(touch);
  put_player(1000, 1000);  // leaves, and touches again before the countdown ends
  run_until(touch + 2);
  put_player(300, 300);
  run_until(touch + 3);
  put_player(200.7, 300.2);
  run_until(created - 1);
  EXPECT_EQ(count(obj_floating_text), 0);
  EXPECT_EQ(count(obj_talk), 1);
  run_until(created);
  ASSERT_EQ(count(obj_floating_text), 1);
  EXPECT_EQ(count(obj_talk), 0);
  const auto* box = test_support::first_of<engine::OBJ_obj_floating_text>();
  EXPECT_EQ(box->x, 200);
  EXPECT_EQ(box->y, 300);
  EXPECT_EQ(box->text, engine::variant(text));
  EXPECT_EQ(box->text_color, engine::variant(wizard_colour));
  run_until(created + 50);
  EXPECT_EQ(count(obj_floating_text), 1) << "one touch, one box";
}

TEST_F(TalkBox, NoBoxWhenTheWizardIsGoneWhenTheCountdownEnds) {
  run_until(touch);
  engine::instance_destroy(&player());
  run_until(created);
  EXPECT_EQ(count(obj_floating_text), 0);
  EXPECT_EQ(count(obj_talk), 0);
}

// Space presses, in steps counted from the box's creation step, and how many
// steps the box is drawn.
struct SpaceCase {
  const char* name;
  std::vector<int> presses;
  int drawn;
};

void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.name; }

const SpaceCase space_cases[] = {
    {"no press", {}, 250 + 3},
    {"in the step the box appears", {0}, 2},
    {"in the step after", {1}, 250 + 3},
    {"twice with plenty left", {3, 5}, 250 + 3 - 240},
    // After the alarm phase of step 2 + j, 250 - j steps are left.
    {"with 100 steps left", {2 + 150}, 2 + 150 + 2},
};

class TalkBoxSpace : public TalkBox, public testing::WithParamInterface<SpaceCase> {};

TEST_P(TalkBoxSpace, EachPressTakesOffUpTo120Steps) {
  const SpaceCase& c = GetParam();
  for (int after : c.presses) press(created + after, space);
  run_until(created - 1);
  EXPECT_EQ(steps_drawn(created), c.drawn);
  EXPECT_EQ(count(obj_floating_text), 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, TalkBoxSpace, testing::ValuesIn(space_cases));

TEST_F(TalkBox, TheProgressSquareRunsAlongTheLowerEdgeAndNeverBack) {
  press(created + 100, space);
  run_until(created - 1);
  double last = -1e9;
  int timed_frames = 0;
  for (int step = created;; ++step) {
    renderer->clear_calls();
    run_until(step);
    if (!box_drawn()) break;
    // The box, then the square once the lifetime is known.
    const auto rectangles = renderer->of_kind(test_support::CallKind::rectangle);
    if (rectangles.size() < 2) continue;
    const auto& box = rectangles[0];
    const auto& square = rectangles[1];
    ASSERT_NEAR(square.x2 - square.x1, 10, 1e-9);
    ++timed_frames;
    const double centre = (square.x1 + square.x2) / 2;
    EXPECT_EQ((square.y1 + square.y2) / 2, box.y2) << "on the lower edge";
    EXPECT_GE(centre, last) << "step " << step;
    if (timed_frames == 1) {
      EXPECT_EQ(centre, box.x1) << "at the left corner when the lifetime starts";
    }
    last = centre;
  }
  EXPECT_EQ(timed_frames, lifetime + 1 - 120);
  // The box's centre was where the wizard stood: its last square reached the
  // right corner.
  EXPECT_EQ(last, 300 + 170);
}

}  // namespace
