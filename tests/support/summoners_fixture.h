// The summoners, the boss, the turret and the spell objects headless: the
// game started as its programs start it (spell table, colours, character
// tables), every sprite with the size, origin, box and frame count the art
// gives it (white frames), then a 2000 x 2000 room holding what a test
// places, view 0 showing its top-left 500 x 500. Placed units get their team
// from the test after entry, as a room's creation code gives it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/instance/instance_store.h"
#include "engine/render/renderer.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/sprite_ids.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"

namespace summoners_test {

using Drawn = test_support::DrawnSprite;
using test_support::all_of;

// A sprite's id as the drawing functions and the recording take it.
constexpr int sprite(engine::sprite_id s) { return static_cast<int>(s); }

class SummonersTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Before enter(): an instance the room places, with the next designed id.
  int place(int object, int x, int y);
  // A 32 x 32 block of high (obj_obstacle_standard) or low scenery with its
  // top-left corner at (x, y).
  int rock(int x, int y);
  int low_wall(int x, int y);
  // Enters the room (create events, in placing order).
  void enter();
  // The same with the recording renderer receiving the draw pass.
  void enter_recorded();

  // A placed or created instance as its class (fails the test if it is not).
  template <class Object>
  Object& the(int id) {
    Object* found = engine::instance_as<Object>(id);
    EXPECT_NE(found, nullptr) << id;
    return *found;
  }
  // The team a room's creation code gives a placed unit.
  static void set_team(int id, int team);

  // A unit standing still, made now: team 0 or 1, this much health.
  probe_unit::Unit& unit(double x, double y, int team, double health = 300);

  int now() const { return test_support::steps_run(); }
  void steps(int count) { test_support::run_steps(count); }
  // Runs steps until `step` steps have run since entry: step 1 is the first
  // after entry, so after run_until(31) step 31 has run and none after it.
  void run_until(int step) { steps(step - now()); }

  // Runs one step; frame() is then what its draw pass drew.
  void next_frame() {
    frame_start_ = recorder->calls.size();
    steps(1);
  }
  std::vector<Drawn> frame(int sprite = -1) const {
    return test_support::drawn_sprites(*recorder, frame_start_, sprite);
  }

  static engine::ENGINE_global_structure& global() { return engine::ENGINE_global_instance(); }

  test_support::RecordingRenderer* recorder = nullptr;

 private:
  void start(std::unique_ptr<engine::Renderer> renderer);
  test_support::FixtureRoom room_{0, 2000, 2000};
  std::size_t frame_start_ = 0;
  int next_id_ = 100001;
};

}  // namespace summoners_test
