// The player and its spells headless: the game started as its programs start
// it (spell table, colours, character tables), then a 1000 x 1000 room with
// the wizard at (500, 500), a spell bar, and whatever a test places. View 0
// shows room (250, 250)-(750, 750) unscaled, so the pointer at window pixel
// (wx, wy) is room point (250 + wx, 250 + wy).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_energy_orb.h"
#include "runtime/objects/obj_energy_orb_fire.h"
#include "runtime/objects/obj_fire1.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_spells.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"

namespace player_test {

using Player = engine::OBJ_obj_player;
using Bar = engine::OBJ_obj_spells;
using Orb = engine::OBJ_obj_energy_orb;
using FireOrb = engine::OBJ_obj_energy_orb_fire;
using Spark = engine::OBJ_obj_fire1;
using test_support::all_of;

constexpr int observer_id = 100000, player_id = 100001, bar_id = 100002;
constexpr double start_x = 500, start_y = 500;

enum Key : int {
  key_left = 37,
  key_up = 38,
  key_right = 39,
  key_down = 40,
  key_a = 65,
  key_d = 68,
  key_s = 83,
  key_w = 87,
  key_0 = 48,
};
constexpr int left_button = 1, right_button = 2;

// The per-axis move of a diagonal at speed 4.
constexpr double diagonal_step = 2.82842712474619;

// Sprite ids of the pictures the fixture gives sizes.
constexpr int spr_mask_standard = 2, spr_energy_orb = 106, spr_mask_small = 107, spr_fire1 = 129,
              spr_icon_frame1 = 138, spr_mask_standard_obstacle = 148;
constexpr int spr_team_0 = 123, spr_bodymalewhite_stand_right = 93,
              spr_bodymalewhite_walk_right = 53, spr_healthbar_part1 = 111, spr_manabar_part1 = 130;
constexpr int obj_obstacle_standard = 14;

class PlayerTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The room to enter. An observer unit at (40, 40) is placed first, so its
  // step runs before every other in each step: it sees the state the button
  // phase left. Then the player and the spell bar.
  test_support::FixtureRoom& room() { return room_; }
  // A 32 x 32 blocking square with its top-left corner at (x, y).
  void wall(int x, int y);
  // Enters the room; the bar's slots are 0 energy orb, 1 spikes, 2 slimes,
  // the rest empty; the pointer rests on the player.
  void enter();
  // The same with the recording renderer receiving the draw pass.
  void enter_recorded();

  Player& player();
  Bar& bar();
  // The next step to run.
  int now() const { return test_support::steps_run(); }
  // Input from the next step on.
  void hold(std::initializer_list<int> keys);
  void release(std::initializer_list<int> keys);
  void press(int button);
  void let_go(int button);
  void point_at(double x, double y);
  void steps(int count) { test_support::run_steps(count); }
  // Runs in the step phase before any other step event, every step.
  void observe(std::function<void()> look);

  // An enemy (team 1) or friend (team 0) unit with this much health.
  probe_unit::Unit& unit(double x, double y, int team, double health);
  // The global spell table.
  static engine::ENGINE_global_structure& global() { return engine::ENGINE_global_instance(); }

  // A sprite picture the recorder received, its box in room coordinates.
  using Drawn = test_support::DrawnSprite;
  // Since the recorder was last cleared, in drawing order.
  std::vector<Drawn> drawn() const;
  std::vector<Drawn> drawn(int sprite) const;

  test_support::RecordingRenderer* recorder = nullptr;

 private:
  void start(std::unique_ptr<engine::Renderer> renderer);
  test_support::FixtureRoom room_{0, 1000, 1000};
  int next_wall_id_ = 100100;
};

}  // namespace player_test
