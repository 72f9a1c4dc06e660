// Both chains played from the title screen to the victory room, headless on
// the game's own start with the art's sprite geometry: Space and Down
// through the menus into the first area, then in every area the wizard
// walks with the arrow keys, round whatever blocks him, onto the way on
// (the exit, or in chapter 2 area 3 the staff first and then the exit it
// places); the cut-scene is hurried with Space. Enemies are struck down
// through the test's hand as soon as they appear, so the dormant exits wake;
// the walking is the player's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/collision/queries.h"
#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/names/names.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_chp2_3_get_staff_of_orrimond.h"
#include "runtime/objects/obj_chp2_4_camera_special.h"
#include "runtime/objects/obj_next_area.h"
#include "runtime/objects/obj_next_area_no_enemies.h"
#include "runtime/objects/obj_obstacle_low.h"
#include "runtime/objects/obj_player.h"
#include "tests/support/art_geometry.h"
#include "tests/support/case_name.h"
#include "tests/support/runtime_harness.h"

namespace {

constexpr int space = 32, down = 40;
constexpr int left_key = 37, up_key = 38, right_key = 39, down_key = 40;
constexpr int rm_menu_step = 6;  // rm_menu is entered in the sixth step

// --- The wizard's way through a room -----------------------------------------

// Places 8 pixels apart from the wizard's own, where he stands clear of
// everything that blocks with a margin for the keys' steps of 4 pixels; the
// way is found breadth first, diagonals only past free corners.
class Route {
 public:
  static constexpr int grid = 8;

  // From where the wizard stands to a place within reach of (tx, ty).
  static std::vector<std::pair<double, double>> find(const engine::object_collisions& wizard,
                                                     double tx, double ty, int margin) {
    const double ox = wizard.x, oy = wizard.y;
    const int cols = static_cast<int>(engine::room_width() / grid) + 2;
    const int rows = static_cast<int>(engine::room_height() / grid) + 2;
    auto place = [&](int c, int r) {
      return std::pair{ox + (c - cols) * grid, oy + (r - rows) * grid};
    };
    // Cells are offsets from the start, shifted to stay positive.
    std::map<std::pair<int, int>, bool> free_at;
    auto is_free = [&](int c, int r) {
      const auto key = std::pair{c, r};
      const auto known = free_at.find(key);
      if (known != free_at.end()) return known->second;
      const auto [x, y] = place(c, r);
      bool clear = x >= 0 && y >= 0 && x <= engine::room_width() && y <= engine::room_height();
      // The box moved by up to the margin either way lies within the four
      // corner places (the margin is smaller than the box).
      for (int dx : {-margin, margin})
        for (int dy : {-margin, margin})
          clear = clear && !engine::place_meeting(wizard, x + dx, y + dy,
                                                  engine::OBJ_obj_obstacle_low::object);
      free_at[key] = clear;
      return clear;
    };
    const std::pair start{cols, rows};
    std::map<std::pair<int, int>, std::pair<int, int>> came_from{{start, start}};
    std::queue<std::pair<int, int>> open;
    open.push(start);
    while (!open.empty()) {
      const auto at = open.front();
      open.pop();
      const auto [x, y] = place(at.first, at.second);
      if (std::abs(x - tx) <= grid && std::abs(y - ty) <= 6) {
        std::vector<std::pair<double, double>> way;
        for (auto c = at; c != start; c = came_from[c]) way.push_back(place(c.first, c.second));
        return {way.rbegin(), way.rend()};
      }
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          const std::pair next{at.first + dc, at.second + dr};
          if ((!dc && !dr) || came_from.count(next) || !is_free(next.first, next.second)) continue;
          if (dc && dr &&
              (!is_free(at.first + dc, at.second) || !is_free(at.first, at.second + dr)))
            continue;
          came_from[next] = at;
          open.push(next);
        }
    }
    return {};
  }
};

// The arrow keys held down, changed only when the wish changes.
class Keys {
 public:
  void want(const std::set<int>& keys) {
    const int step = test_support::steps_run();
    for (int k : held_)
      if (!keys.count(k)) test_support::queue_key_up(step, k);
    for (int k : keys)
      if (!held_.count(k)) test_support::queue_key_down(step, k);
    held_ = keys;
  }
  void release() { want({}); }
  // One press: down before the next step, up before the one after.
  static void press(int code) {
    const int step = test_support::steps_run();
    test_support::queue_key_down(step, code);
    test_support::queue_key_up(step + 1, code);
  }

 private:
  std::set<int> held_;
};

// --- The player of the chains -------------------------------------------------

struct Chain {
  const char* name;
  int mode_downs;  // Down presses in the main menu: 0 play, 1 challenge
  std::vector<int> rooms;
};

using namespace engine;
const Chain chains[] = {
    {"normal",
     0,
     {rm_chp1_1, rm_chp1_2, rm_chp1_3, rm_chp1_4, rm_chp1_5, rm_chp2_1, rm_chp2_2, rm_chp2_3,
      rm_chp2_4, rm_chp2_5, rm_victory}},
    {"challenge",
     1,
     {rm_chp1_1_challenge, rm_chp1_2_challenge, rm_chp1_3_challenge, rm_chp1_4_challenge,
      rm_chp1_5_challenge, rm_chp2_1_challenge, rm_chp2_2_challenge, rm_chp2_3_challenge,
      rm_chp2_4_challenge, rm_chp2_5_challenge, rm_victory}},
};

class Chains : public testing::TestWithParam<Chain> {
 protected:
  void SetUp() override { test_support::start_game(7, &test_support::load_art_geometry); }
  void TearDown() override { engine::game_ending(); }

  void step() { test_support::run_steps(1); }

  // Title, main menu (Play or Play challenge mode), Chapter 1, its first area.
  void through_the_menus(int mode_downs) {
    test_support::run_steps(rm_menu_step + 6 - test_support::steps_run());
    Keys::press(space);
    test_support::run_steps(6);
    for (int k = 0; k < mode_downs; ++k) {
      Keys::press(down);
      test_support::run_steps(2);
    }
    for (int menu = 0; menu < 3; ++menu) {
      Keys::press(space);
      test_support::run_steps(6);
    }
  }

  // Every unit not on the wizard's side, struck down.
  static void defeat_enemies() {
    const int registry = ENGINE_global_instance().unit_list.to_int();
    std::vector<int> enemies;
    for (int k = 0; k < ds_list_size(registry); ++k) {
      const int unit = ds_list_find_value(registry, k).to_int();
      if (instance_exists(unit) && varaccess_team(unit) != variant(0)) enemies.push_back(unit);
    }
    for (int unit : enemies)
      if (object_basic* it = fetch_instance_by_int(unit)) instance_destroy(it);
  }

  // Where the way on is now: the staff, the exit, or the place where the
  // dormant exit will wake; none in the cut-scene and the victory room.
  static bool way_on(double& x, double& y) {
    for (int object : {OBJ_obj_chp2_3_get_staff_of_orrimond::object, OBJ_obj_next_area::object,
                       OBJ_obj_next_area_no_enemies::object}) {
      if (!instance_exists(object)) continue;
      const object_locals& it = glaccess(object);
      x = it.x, y = it.y;
      return true;
    }
    return false;
  }

  // Plays the room until it is left (or the step budget is spent).
  void play_room(int room) {
    Keys keys;
    std::vector<std::pair<double, double>> way;
    double target_x = -1, target_y = -1;
    std::size_t next = 0;
    int stalled = 0;
    double last_gap = 1e9;
    for (int n = 0; n < 6000 && engine::room() == room; ++n) {
      defeat_enemies();
      auto* wizard = test_support::first_of<OBJ_obj_player>();
      double tx, ty;
      if (!wizard || !way_on(tx, ty)) {
        // The cut-scene: each line hurried.
        if (instance_exists(OBJ_obj_chp2_4_camera_special::object) && n % 3 == 0)
          Keys::press(space);
        step();
        continue;
      }
      if (tx != target_x || ty != target_y || stalled > 20) {
        // A new goal, or stuck behind something that moved: a new way.
        target_x = tx, target_y = ty;
        way = Route::find(*wizard, tx, ty, 3);
        if (way.empty()) way = Route::find(*wizard, tx, ty, 0);
        if (way.empty()) {
          ADD_FAILURE() << "no way to (" << tx << ", " << ty << ") from (" << wizard->x << ", "
                        << wizard->y << ")";
          break;
        }
        next = 0;
        stalled = 0;
        last_gap = 1e9;
      }
      while (next < way.size() && std::abs(way[next].first - wizard->x) <= 2 &&
             std::abs(way[next].second - wizard->y) <= 2)
        ++next;
      std::set<int> wish;
      if (next < way.size()) {
        const double dx = way[next].first - wizard->x, dy = way[next].second - wizard->y;
        if (dx > 2) wish.insert(right_key);
        if (dx < -2) wish.insert(left_key);
        if (dy > 2) wish.insert(down_key);
        if (dy < -2) wish.insert(up_key);
        const double gap = std::hypot(dx, dy);
        stalled = gap < last_gap ? 0 : stalled + 1;
        last_gap = gap;
      }
      keys.want(wish);
      step();
    }
    keys.release();
  }
};

TEST_P(Chains, LeadFromTheTitleToTheVictoryRoomThroughEveryArea) {
  const Chain& chain = GetParam();
  through_the_menus(chain.mode_downs);
  std::vector<int> visited;
  while (visited.size() < chain.rooms.size()) {
    const int room = engine::room();
    visited.push_back(room);
    if (room != chain.rooms[visited.size() - 1] || room == rm_victory) break;
    const int entered = test_support::steps_run();
    play_room(room);
    ASSERT_NE(engine::room(), room)
        << "still in room " << room << " after " << test_support::steps_run() - entered << " steps";
  }
  EXPECT_EQ(visited, chain.rooms);
}

INSTANTIATE_TEST_SUITE_P(Both, Chains, testing::ValuesIn(chains), test_support::case_name);

}  // namespace
