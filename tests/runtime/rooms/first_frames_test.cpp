// What the first rooms show: rm_init only its black background, rm_menu its
// tiles by depth layer, from the highest depth down.
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/names/names.h"
#include "runtime/rooms/room_records.h"
#include "tests/support/game_start_fixture.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using test_support::CallKind;
using test_support::RecordingRenderer;

class FirstFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    auto recorder = std::make_unique<RecordingRenderer>();
    renderer = recorder.get();
    test_support::start_game(
        1,
        [] {
          test_support::load_named_sprites();
          // Plain tile sheets under every background id that has a name.
          for (int id = 0; id < engine::background_id_limit; ++id) {
            if (engine::background_get_name(id) == "<undefined>") continue;
            engine::Background& b = engine::resources().backgrounds[id];
            b.exists = true;
            b.picture.width = b.picture.height = 256;
            b.picture.rgba.assign(256 * 256 * 4, 255);
          }
        },
        std::move(recorder));
  }
  void TearDown() override {
    engine::game_ending();
    engine::resources() = engine::ResourceStore{};
  }
  RecordingRenderer* renderer = nullptr;
};

TEST_F(FirstFrames, StartUpRoomIsClearedToBlackAndShowsNothingElse) {
  for (int step = 1; step <= 5; ++step) {
    renderer->clear_calls();
    test_support::run_steps(1);
    const auto views = renderer->of_kind(CallKind::begin_view);
    ASSERT_EQ(views.size(), 1u) << step;
    EXPECT_EQ(views[0].port[2], 500);
    EXPECT_EQ(views[0].port[3], 500);
    EXPECT_EQ(views[0].view[2], 500);
    const auto clears = renderer->of_kind(CallKind::clear);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].colour, 0u);
    EXPECT_TRUE(renderer->of_kind(CallKind::quad).empty()) << step;
  }
}

TEST_F(FirstFrames, MenuShowsItsTilesLayerByLayer) {
  test_support::run_steps(5);
  renderer->clear_calls();
  test_support::run_steps(1);  // the room changes in this step and is drawn at its end
  ASSERT_EQ(engine::room(), engine::rm_menu);
  EXPECT_EQ(renderer->of_kind(CallKind::clear).size(), 1u);
  const auto quads = renderer->of_kind(CallKind::quad);
  ASSERT_EQ(quads.size(), 336u);  // the room is one view: every tile is inside
  // Depth 100 (70 dirt pieces), then 0 (244 grass), then -150 (22 water pieces).
  const auto texture_of = [](int background) {
    return engine::resources().backgrounds[background].picture.texture;
  };
  for (std::size_t k = 0; k < 70; ++k) EXPECT_EQ(quads[k].texture, texture_of(1)) << k;
  for (std::size_t k = 70; k < 314; ++k) EXPECT_EQ(quads[k].texture, texture_of(0)) << k;
  for (std::size_t k = 314; k < 336; ++k) {
    EXPECT_TRUE(quads[k].texture == texture_of(2) || quads[k].texture == texture_of(6)) << k;
  }
}

}  // namespace
