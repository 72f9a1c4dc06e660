/*
 * Gives each test a new runtime that draws into a recorder, and turns the recorded quads back into
 * sprites and frames that tests can compare.
 */
#include "appearance_fixture.h"

#include <memory>

#include "appearance/tables/character_tables.h"
#include "engine/draw/draw.h"
#include "runtime/objects.h"
#include "tests/support/runtime_harness.h"

namespace appearance_test {

void AppearanceTest::SetUp() {
  auto recording = std::make_unique<test_support::RecordingRenderer>();
  // Taken before the move, which leaves `recording` null; the fixture borrows the renderer and
  // must not delete it.
  renderer = recording.get();
  test_support::reset_runtime(1, std::move(recording));
  test_support::FixtureRoom().enter();
}

void AppearanceTest::TearDown() { engine::game_ending(); }

void AppearanceTest::add_sprite(int id, int width, int height, int xorigin, int yorigin,
                                int frames) {
  // The last column and row are passed, not the size: 64 x 64 gives 0, 0, 63, 63.
  test_support::add_sprite(id, width, height, xorigin, yorigin, 0, 0, width - 1, height - 1,
                           frames);
}

std::vector<Drawn> AppearanceTest::drawn() const {
  std::vector<Drawn> out;
  for (const auto& call : renderer->of_kind(test_support::CallKind::quad)) {
    const test_support::SpriteFrame source = test_support::sprite_frame_of_texture(call.texture);
    out.push_back({.sprite = source.sprite,
                   .frame = source.frame,
                   .quad = call.quad,
                   .colour = call.colour,
                   .alpha = call.alpha});
  }
  return out;
}

void AppearanceTest::build_character_tables() {
  test_support::load_named_sprites();
  // Holds the script's instance variables for this one call; the tables outlive it in the global
  // instance.
  struct {
    engine::var a, sprite_max;
  } maker;
  engine::build_character_tables(maker, engine::ENGINE_global_instance());
}

}  // namespace appearance_test
