// The story's objects headless, in their own rooms from the game's start:
// the staff pick-up in one step, the staff's bob and glow, the cup's puffs,
// the cut-scene's lines, glides and room change with and without Space, the
// victory screen's hue from its first frame, and the win and loss checker
// and screens that no room places.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "levels/story/meeting_lines.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_chp2_4_camera_special.h"
#include "runtime/objects/obj_floating_text.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/objects/obj_staff_of_orrimond.h"
#include "runtime/objects/obj_vessary_cup.h"
#include "runtime/objects/obj_win_lose.h"
#include "runtime/rooms/font_table.h"
#include "runtime/sprite_ids.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/runtime_harness.h"
#include "tests/support/variant_printer.h"

namespace {

using engine::variant;
using levels_test::press;
using levels_test::run_until;
using levels_test::steps_done;
using test_support::CallKind;
using test_support::instances_of;

constexpr int space = 32, escape = 27;
constexpr int obj_player = 0, obj_next_area = 40, obj_help = 45, obj_floating_text = 66,
              obj_magic_smoke = 90, obj_vessary_cup = 91, obj_staff = 92, obj_pick_up = 93,
              obj_director = 94, obj_room_lost = 20, obj_room_won = 24, obj_win_lose = 17;
const engine::Colour wizard_colour = 16744576, lich_colour = 8421631;
constexpr int slimes = 2;

int count(int object) { return static_cast<int>(instances_of(object).size()); }

const engine::object_basic& only(int object) {
  const auto found = instances_of(object);
  EXPECT_EQ(found.size(), 1u) << "instances of " << object;
  return *found.at(0);
}

const engine::object_locals& locals(const engine::object_basic& it) {
  return static_cast<const engine::object_locals&>(it);
}

class Story : public levels_test::LevelTest {
 protected:
  void enter(int room) {
    engine::room_by_id(room)->gotome();
    ASSERT_EQ(engine::room(), room);
  }
  engine::OBJ_obj_player& player() { return *test_support::first_of<engine::OBJ_obj_player>(); }
  // One step, with the recorded frame kept only for this step.
  void step() {
    renderer->clear_calls();
    run_until(steps_done() + 1);
  }
};

// --- The staff pick-up ------------------------------------------------------

struct PickUpCase {
  const char* name;
  int room, next_room;
};
const PickUpCase pick_ups[] = {
    {"area", engine::rm_chp2_3, engine::rm_chp2_4},
    {"challenge", engine::rm_chp2_3_challenge, engine::rm_chp2_4_challenge}};

class StaffPickUp : public Story, public testing::WithParamInterface<PickUpCase> {};

TEST_P(StaffPickUp, HandsOverTheStaffInTheStepOfTheTouch) {
  enter(GetParam().room);
  auto* bar = test_support::first_of<engine::OBJ_obj_spells>();
  EXPECT_EQ(bar->myspells.get(3), variant(-1));
  EXPECT_EQ(count(obj_next_area), 0) << "no way on before the staff is taken";
  // A box already open (the talk marker's, say) closes.
  engine::instance_create(700, 950, obj_floating_text);
  step();
  ASSERT_EQ(count(obj_staff), 1);

  player().x = 896;
  player().y = 960;
  step();

  const auto& box = locals(only(obj_floating_text));
  const std::string thoughts = engine::varaccess_text(box.id).value().text();
  EXPECT_EQ(thoughts.size(), 248u);
  EXPECT_EQ(thoughts.substr(0, 24), "Old, but it still seems ");
  EXPECT_EQ(thoughts.substr(thoughts.size() - 16), "when I get back.");
  EXPECT_EQ(engine::varaccess_text_color(box.id), variant(wizard_colour));
  EXPECT_EQ(box.x, 896);
  EXPECT_EQ(box.y, 960);

  const auto& help = locals(only(obj_help));
  EXPECT_EQ(help.x, 672);
  EXPECT_EQ(help.y, 1024);
  EXPECT_EQ(engine::varaccess_help_sprite(help.id),
            variant(static_cast<int>(engine::sprite_id::spr_keys_slimes)));
  const auto& exit = locals(only(obj_next_area));
  EXPECT_EQ(exit.x, 608);
  EXPECT_EQ(exit.y, 1024);
  EXPECT_EQ(engine::varaccess_next_room(exit.id), variant(GetParam().next_room));

  EXPECT_EQ(bar->myspells.get(3), variant(slimes));
  EXPECT_EQ(count(obj_staff), 0);
  EXPECT_EQ(count(obj_pick_up), 0);

  // Key 3 now chooses the slime spell in this room.
  press(steps_done() + 1, '3');
  step();
  EXPECT_EQ(bar->spell_selected_index, variant(slimes));
}

INSTANTIATE_TEST_SUITE_P(Rooms, StaffPickUp, testing::ValuesIn(pick_ups), test_support::case_name);

// --- The staff and the cup --------------------------------------------------

TEST_F(Story, TheStaffBobsFourPixelsEverySixSecondsAndKeepsItsDepth) {
  enter(engine::rm_chp2_3);
  auto* staff = test_support::first_of<engine::OBJ_obj_staff_of_orrimond>();
  ASSERT_NE(staff, nullptr);
  const double placed_y = 912;
  EXPECT_EQ(staff->depth(), -(placed_y + 64));
  double lowest = placed_y, highest = placed_y;
  for (int n = 1; n <= 360; ++n) {
    step();
    // 2, 4, ..., 358, 360, then 2 again.
    const int angle = (n - 1) % 180 * 2 + 2;
    ASSERT_EQ(staff->count, variant(angle)) << "step " << n;
    EXPECT_DOUBLE_EQ(staff->y, placed_y + std::sin(angle * M_PI / 180) * 4) << "step " << n;
    EXPECT_EQ(staff->depth(), -(placed_y + 64));
    lowest = std::max(lowest, staff->y.get());
    highest = std::min(highest, staff->y.get());
  }
  EXPECT_DOUBLE_EQ(lowest - placed_y, 4);
  EXPECT_DOUBLE_EQ(placed_y - highest, 4);
}

TEST_F(Story, TheStaffsGlowIsAnAdditiveRedCircleAboveItsRight) {
  enter(engine::rm_chp2_3);
  step();
  const auto* staff = test_support::first_of<engine::OBJ_obj_staff_of_orrimond>();
  const auto& calls = renderer->calls;
  int glows = 0;
  for (std::size_t k = 1; k + 1 < calls.size(); ++k) {
    if (calls[k].kind != CallKind::circle) continue;
    ++glows;
    EXPECT_EQ(calls[k - 1].kind, CallKind::blend_mode);
    EXPECT_EQ(calls[k - 1].mode, 1);
    EXPECT_EQ(calls[k + 1].kind, CallKind::blend_mode);
    EXPECT_EQ(calls[k + 1].mode, 0);
    EXPECT_DOUBLE_EQ(calls[k].x1, staff->x + 10);
    EXPECT_DOUBLE_EQ(calls[k].y1, staff->y - 10);
    EXPECT_EQ(calls[k].radius, 24);
    EXPECT_EQ(calls[k].colour, 255u);
    EXPECT_EQ(calls[k].outer, 0u);
  }
  EXPECT_EQ(glows, 1);
}

// The cup at (960, 960): puffs from x 952 to 967 and y 931 to 938, every
// place reached, each red, thirty steps long and just in front of the cup.
TEST_F(Story, TheCupsPuffsStartJustAboveItsRim) {
  enter(engine::rm_chp2_3);
  auto* cup = test_support::first_of<engine::OBJ_obj_vessary_cup>();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->depth(), -960);
  std::set<int> xs, ys;
  for (int n = 0; n < 2000; ++n) {
    cup->myevent_step();
    const int puff = cup->a.to_int();
    const auto& smoke = engine::glaccess(puff);
    ASSERT_EQ(test_support::instance_by_id(puff)->object_index, obj_magic_smoke);
    xs.insert(static_cast<int>(smoke.x));
    ys.insert(static_cast<int>(smoke.y));
    EXPECT_EQ(smoke.x, std::trunc(smoke.x));
    EXPECT_EQ(engine::varaccess_smoke_color(puff), variant(255));
    EXPECT_EQ(engine::varaccess_time_current(puff), variant(30));
    EXPECT_EQ(engine::varaccess_time_start(puff), variant(30));
    EXPECT_EQ(static_cast<const engine::object_graphics&>(smoke).depth(), -961);
  }
  EXPECT_EQ(xs.size(), 16u);
  EXPECT_EQ(*xs.begin(), 952);
  EXPECT_EQ(*xs.rbegin(), 967);
  EXPECT_EQ(ys.size(), 8u);
  EXPECT_EQ(*ys.begin(), 931);
  EXPECT_EQ(*ys.rbegin(), 938);
}

TEST_F(Story, FourCupsInTheVictoryGardenMakeFourPuffsAStep) {
  enter(engine::rm_victory);
  EXPECT_EQ(count(obj_vessary_cup), 4);
  std::set<int> seen;
  for (int n = 1; n <= 3; ++n) {
    step();
    int fresh = 0;
    for (const auto* puff : instances_of(obj_magic_smoke)) fresh += seen.insert(puff->id).second;
    EXPECT_EQ(fresh, 4) << "step " << n;
  }
}

// --- The cut-scene ----------------------------------------------------------

constexpr int wizard_x = 1344, wizard_y = 448, lich_x = 2400, lich_y = 3040;

// What the director did, by step from the room's entry (0: the first step).
struct Line {
  int step;  // whose End Step made the box
  double x, y;
  std::string text;
  variant colour;
};
struct Glide {
  int first_step;
  std::vector<double> moves;
  double end_x, end_y;
};
struct CutScene {
  std::vector<Line> lines;
  std::vector<int> gone;  // the step in which each box was found gone
  std::vector<Glide> glides;
  int room_change = -1;
  int next_room = -1;
};

class CutScenes : public Story {
 protected:
  // Plays the scene from its entry until the room changes, pressing Space
  // `presses` times in each box once its lifetime is fixed.
  CutScene play(int room, int presses = 0) {
    enter(room);
    CutScene seen;
    auto* director = test_support::first_of<engine::OBJ_obj_chp2_4_camera_special>();
    double x = director->x, y = director->y;
    int box = -1, pressed = 0, next_press = 0;
    Glide glide{};
    for (int n = 0; n < 8000; ++n) {
      const auto boxes = instances_of(obj_floating_text);
      if (!boxes.empty() && pressed < presses && n >= next_press &&
          engine::varaccess_time_start(boxes.front()->id) != variant(-1)) {
        press(steps_done() + 1, space);
        ++pressed;
        next_press = n + 2;
      }
      step();
      if (engine::room() != room) {
        seen.room_change = n;
        seen.next_room = engine::room();
        break;
      }
      const double moved = engine::point_distance(x, y, director->x, director->y);
      if (moved > 0) {
        if (glide.moves.empty()) glide.first_step = n;
        glide.moves.push_back(moved);
      } else if (!glide.moves.empty()) {
        glide.end_x = x, glide.end_y = y;
        seen.glides.push_back(glide);
        glide = Glide{};
      }
      x = director->x, y = director->y;
      const auto now = instances_of(obj_floating_text);
      EXPECT_LE(now.size(), 1u) << "step " << n;
      if (!now.empty() && now.front()->id != box) {
        box = now.front()->id;
        const auto& made = locals(*now.front());
        seen.lines.push_back({n, made.x, made.y, engine::varaccess_text(box).value().text(),
                              engine::varaccess_text_color(box).value()});
        pressed = 0;
      }
      if (now.empty() && seen.gone.size() < seen.lines.size()) seen.gone.push_back(n);
    }
    return seen;
  }
};

// Each line at its speaker in turn, in the speaker's colour; between lines
// the view glides from 1 pixel a step, then 1.2, never above 40, onto the
// next speaker exactly, and the line shows in the step after landing.
TEST_F(CutScenes, ShowSixLinesAtTheirSpeakersAndGlideBetweenThem) {
  const CutScene scene = play(engine::rm_chp2_4);
  ASSERT_EQ(scene.lines.size(), 6u);
  ASSERT_EQ(scene.gone.size(), 6u);
  ASSERT_EQ(scene.glides.size(), 5u);
  EXPECT_EQ(scene.lines[0].step, 0) << "the first line without a glide";
  EXPECT_EQ(scene.lines[0].text, "...wait, there's someone over there!");
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("line " + std::to_string(k));
    const Line& line = scene.lines[static_cast<std::size_t>(k)];
    const bool wizard = k % 2 == 0;
    EXPECT_EQ(line.text, engine::meeting_lines[k]);
    EXPECT_EQ(line.colour, variant(wizard ? wizard_colour : lich_colour));
    EXPECT_EQ(line.x, wizard ? wizard_x : lich_x);
    EXPECT_EQ(line.y, wizard ? wizard_y : lich_y);
    // Three steps per byte and a fixed part: the same for every line.
    EXPECT_EQ(
        scene.gone[k] - line.step - 3 * static_cast<int>(line.text.size()),
        scene.gone[0] - scene.lines[0].step - 3 * static_cast<int>(scene.lines[0].text.size()));
    if (k == 0) continue;
    const Glide& glide = scene.glides[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(glide.first_step, scene.gone[k - 1]) << "the glide starts as the box goes";
    ASSERT_GE(glide.moves.size(), 2u);
    // A glide leaves from where its line was made: on the speaker for the
    // first, then up to a pixel short of the one before (a line shows once
    // the director is less than a pixel away), which slows the start by a
    // fifth of that.
    if (k == 1) {
      EXPECT_NEAR(glide.moves[0], 1, 1e-9);
      EXPECT_NEAR(glide.moves[1], 1.2, 1e-9);
    } else {
      EXPECT_NEAR(glide.moves[0], 1, 0.2);
      EXPECT_NEAR(glide.moves[1] / glide.moves[0], 1.2, 1e-9);
    }
    EXPECT_NEAR(*std::max_element(glide.moves.begin(), glide.moves.end()), 40, 1e-9);
    for (double move : glide.moves) EXPECT_LE(move, 40 + 1e-9);
    EXPECT_EQ(glide.end_x, line.x);
    EXPECT_EQ(glide.end_y, line.y);
    const int landing = glide.first_step + static_cast<int>(glide.moves.size()) - 1;
    EXPECT_GE(line.step, landing);
    EXPECT_LE(line.step, landing + 1);
  }
  // The room changes in the fourth step after the last box went, about
  // two minutes and three quarters in.
  EXPECT_EQ(scene.room_change, scene.gone[5] + 4);
  EXPECT_EQ(scene.next_room, engine::rm_chp2_5);
  // Three steps a byte: these steps hold each line's length as well.
  const int expected_lines[] = {0, 309, 924, 1593, 3291, 3843};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(scene.lines[static_cast<std::size_t>(k)].step, expected_lines[k]);
  EXPECT_EQ(scene.room_change, 4872);
}

// A Space press takes 120 steps off the line on show; the glides and
// places stay, and from the challenge twin the scene leads to its last area.
TEST_F(CutScenes, SpaceShortensEveryLineByTheSameSteps) {
  const CutScene plain = play(engine::rm_chp2_4);
  const CutScene hurried = play(engine::rm_chp2_4_challenge, 1);
  ASSERT_EQ(hurried.lines.size(), 6u);
  ASSERT_EQ(hurried.gone.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    const auto K = static_cast<std::size_t>(k);
    EXPECT_EQ(hurried.lines[K].text, plain.lines[K].text);
    EXPECT_EQ(hurried.lines[K].step, plain.lines[K].step - 120 * k) << "line " << k;
    EXPECT_EQ(hurried.gone[K] - hurried.lines[K].step, plain.gone[K] - plain.lines[K].step - 120)
        << "line " << k;
  }
  EXPECT_EQ(hurried.room_change, plain.room_change - 6 * 120);
  EXPECT_EQ(hurried.next_room, engine::rm_chp2_5_challenge);
}

TEST_F(CutScenes, EscapeLeavesForTheMenu) {
  enter(engine::rm_chp2_4);
  const int first = steps_done() + 1;
  press(first + 50, escape);
  run_until(first + 55);
  EXPECT_EQ(engine::room(), engine::rm_chp2_4);
  run_until(first + 56);
  EXPECT_EQ(engine::room(), engine::rm_menu);
}

// --- The victory screen -----------------------------------------------------

// The colour of the two lines' fill in the last frame, after the black
// outline: nine black copies of each line come first.
struct VictoryFrame {
  std::string outline, fill;
  std::set<engine::Colour> outline_colours, fill_colours;
};

VictoryFrame victory_frame(const test_support::RecordingRenderer& renderer) {
  const auto glyphs = levels_test::glyphs_drawn(renderer, engine::font_big);
  const std::string top = "Congratulationsonwinning!", bottom = "Thanksforplaying";
  const std::size_t outlined = 9 * (top.size() + bottom.size());
  VictoryFrame f;
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    (k < outlined ? f.outline : f.fill) += glyphs[k].character;
    (k < outlined ? f.outline_colours : f.fill_colours).insert(glyphs[k].colour);
  }
  return f;
}

TEST_F(Story, TheVictoryLinesRunThroughEveryHueFromRed) {
  enter(engine::rm_victory);
  const struct {
    int frame, hue;
  } frames[] = {{1, 0}, {2, 1}, {128, 127}, {256, 255}, {257, 0}, {258, 1}};
  for (const auto& f : frames) {
    while (steps_done() < f.frame) step();
    SCOPED_TRACE("frame " + std::to_string(f.frame));
    const VictoryFrame drawn = victory_frame(*renderer);
    EXPECT_EQ(drawn.fill, "Congratulationsonwinning!Thanksforplaying");
    EXPECT_EQ(drawn.outline_colours, std::set<engine::Colour>{0});
    EXPECT_EQ(drawn.fill_colours,
              std::set<engine::Colour>{engine::make_color_hsv(f.hue, 255, 200)});
  }
  EXPECT_EQ(engine::make_color_hsv(0, 255, 200), engine::make_color_rgb(200, 0, 0));
  // The drawing state after it, whatever it was before.
  EXPECT_EQ(engine::draw_get_color(), 16777215u);
  EXPECT_EQ(engine::draw_get_halign(), 0);
  EXPECT_EQ(engine::draw_get_valign(), 0);
  EXPECT_EQ(engine::draw_get_font(), engine::font_standard);
}

// --- The win and loss checker and screens (no room places them) -------------

struct WinLoseCase {
  const char* name;
  bool wizard;
  std::vector<variant> others;  // teams of the other units
  int result;                   // the room entered six steps after the decision, -1 none
};
constexpr int won_room = engine::rm_chp1_3, lost_room = engine::rm_chp1_4;
const WinLoseCase win_lose_cases[] = {
    {"no wizard loses at once", false, {}, lost_room},
    {"no wizard loses whoever is left", false, {1}, lost_room},
    {"the wizard alone wins", true, {}, won_room},
    {"allies do not count against a win", true, {0, 0}, won_room},
    {"an enemy left holds the decision", true, {0, 1}, -1},
    {"a unit without a side counts as an enemy", true, {variant()}, -1},
};

class WinLose : public Story, public testing::WithParamInterface<WinLoseCase> {};

TEST_P(WinLose, DecidesInItsFirstStepAndChangesRoomSixStepsLater) {
  const WinLoseCase& c = GetParam();
  std::vector<Placed> placed = {{100002, obj_win_lose, 32, 32}};
  if (c.wizard) placed.push_back({100001, obj_player, 400, 400});
  enter_level(1000, 1000, placed);
  auto* checker = engine::instance_as<engine::OBJ_obj_win_lose>(100002);
  ASSERT_NE(checker, nullptr);
  checker->won_room = variant(won_room);
  checker->lost_room = variant(lost_room);
  for (const variant& team : c.others) probe_unit::spawn(600, 600, team);
  const int first = steps_done() + 1;
  run_until(first);
  EXPECT_EQ(checker->game_over, variant(c.result == -1 ? 0 : 1));
  run_until(first + 5);
  EXPECT_EQ(engine::room(), 1);
  run_until(first + 6);
  EXPECT_EQ(engine::room(), c.result == -1 ? 1 : c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinLose, testing::ValuesIn(win_lose_cases),
                         test_support::case_name);

struct ResultScreenCase {
  const char* name;
  int object;
  engine::Colour colour;
  const char* text;  // as drawn, without spaces and line breaks
};
const ResultScreenCase result_screens[] = {
    {"won", obj_room_won, 32768, "Youwon.Pressspacetoreturntomenu."},
    {"lost", obj_room_lost, 255, "Youlost.Pressspacetoreturntomenu."},
};

class ResultScreen : public Story, public testing::WithParamInterface<ResultScreenCase> {};

TEST_P(ResultScreen, ShowsItsResultAndReturnsToTheMenuOnSpace) {
  const ResultScreenCase& c = GetParam();
  enter_level(500, 500, {{100001, c.object, 0, 0}});
  step();
  const auto glyphs = levels_test::glyphs_drawn(*renderer, engine::font_big);
  EXPECT_EQ(levels_test::text_drawn(*renderer, engine::font_big), c.text);
  for (const auto& g : glyphs) EXPECT_EQ(g.colour, c.colour);
  EXPECT_EQ(engine::draw_get_font(), engine::font_standard);
  press(steps_done() + 1, space);
  step();
  EXPECT_EQ(engine::room(), engine::rm_menu);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultScreen, testing::ValuesIn(result_screens),
                         test_support::case_name);

}  // namespace
