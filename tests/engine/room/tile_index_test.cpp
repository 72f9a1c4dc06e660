// The tile index draws exactly the tiles the whole table gives, in table
// order and with the same renderer calls, for views anywhere: wandering
// over a room of tiles of mixed sizes and pictures (some beyond its edges,
// some out of order in the table, some of a background without a picture),
// at fractional places, growing and shrinking, and at places that are not
// finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "engine/resources/resource_store.h"
#include "probe.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"
#include "tests/support/step_record.h"

namespace {

std::vector<std::uint64_t> frames(bool plain) {
  auto owned = std::make_unique<test_support::RecordingRenderer>();
  test_support::RecordingRenderer& renderer = *owned;
  probe::reset(3, std::move(owned));
  for (const int index : {3, 4}) {  // 5 has no picture: its tiles draw nothing
    engine::Background& bg = engine::resources().backgrounds[static_cast<std::size_t>(index)];
    bg.exists = true;
    bg.picture.width = bg.picture.height = 64;
    bg.picture.rgba.assign(64 * 64 * 4, 255);
  }
  static test_support::FixtureRoom room;
  room = test_support::FixtureRoom(0, 2000, 2000);
  std::mt19937 rng(8);
  const int depths[] = {100, 0, -50};
  for (int k = 0; k < 3000; ++k) {
    const int size = k % 7 == 0 ? 64 : (k % 5 == 0 ? 17 : 32);
    const int x = static_cast<int>(rng() % 2300) - 150, y = static_cast<int>(rng() % 2300) - 150;
    const int background = k % 5 == 0 ? 4 : (k % 11 == 0 ? 5 : 3);
    room.tile(k + 1, background, (k % 2) * 32, (k % 3) * 16, depths[k % 3], x, y, size, size);
  }
  room.enter();
  engine::instances().plain_step = plain;
  std::vector<std::uint64_t> out;
  std::uniform_real_distribution<double> place(-300, 2100), size(1, 900);
  engine::View& view = engine::view(0);
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 50 == 49) {
      view.xview = std::numeric_limits<double>::quiet_NaN();
    } else if (frame % 10 == 0) {
      view.xview = place(rng);
      view.yview = place(rng);
      view.wview = size(rng);
      view.hview = size(rng);
    } else {
      view.xview += 3.25;  // walking: the same buckets for a while
      view.yview -= 1.5;
    }
    renderer.clear_calls();
    test_support::run_steps(1);
    step_record::Hash hash;
    step_record::add_render_calls(hash, renderer);
    out.push_back(hash.value());
  }
  engine::instances().plain_step = false;
  return out;
}

TEST(TileIndex, DrawsWhatTheWholeTableDrawsInItsOrder) {
  const auto plain = frames(true);
  const auto indexed = frames(false);
  EXPECT_EQ(step_record::first_difference(plain, indexed), -1);
}

}  // namespace
