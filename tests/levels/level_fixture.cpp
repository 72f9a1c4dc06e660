/*
 * Starts the game for each level test with a recording renderer, puts chosen instances into a
 * fixture room, and reads drawn text back from the recorded quads. Sprites and fonts are prepared
 * once and copied into the engine's resources at each start. Keys are queued by step number, so a
 * press has to be queued before run_until passes its step.
 */
#include "tests/levels/level_fixture.h"

#include <array>
#include <cstdint>
#include <memory>

#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/sprite_ids.h"
#include "tests/support/runtime_harness.h"
#include "tools/fonts/font_baker.h"

namespace levels_test {

namespace {

int sprite(engine::sprite_id id) { return static_cast<int>(id); }

void load_named_sprites_and_fonts() {
  test_support::load_named_sprites();
  fonts::install_game_fonts();
}

// The fonts are baked once per test program; every test gets them copied.
void load_pictures() {
  // Loading works on the engine's own store, so the store found there is put aside and restored;
  // the finished one is kept in this static.
  static const engine::ResourceStore loaded = [] {
    engine::ResourceStore saved = engine::resources();
    load_named_sprites_and_fonts();
    engine::ResourceStore made = engine::resources();
    engine::resources() = std::move(saved);
    return made;
  }();
  engine::resources() = loaded;
}

}  // namespace

// press(3, code) queues the key down after step 2 and up after step 3, so step 3 alone sees it
// held.
void press(int step, int code) {
  test_support::queue_key_down(step - 1, code);
  test_support::queue_key_up(step, code);
}

void hold(int from_step, int to_step, int code) {
  test_support::queue_key_down(from_step - 1, code);
  test_support::queue_key_up(to_step, code);
}

void run_until(int step) {
  if (step > test_support::steps_run()) test_support::run_steps(step - test_support::steps_run());
}

int steps_done() { return test_support::steps_run(); }

std::vector<DrawnGlyph> glyphs_drawn(const test_support::RecordingRenderer& renderer, int font) {
  std::vector<DrawnGlyph> found;
  // Fonts sit one place along: font -1 reads entry 0 and font 0 entry 1.
  const engine::Font& f = engine::resources().fonts[static_cast<std::size_t>(font + 1)];
  for (const auto& call : renderer.of_kind(test_support::CallKind::quad)) {
    if (call.texture != f.atlas.texture) continue;
    for (int k = 0; k < engine::font_char_count; ++k) {
      const engine::Glyph& g = f.glyphs[static_cast<std::size_t>(k)];
      // A glyph is recognised by its top-left corner in the atlas; those without width are passed
      // over, and the first match wins.
      if (g.width > 0 && g.x == call.quad.src_left && g.y == call.quad.src_top) {
        found.push_back({static_cast<char>(engine::font_first_char + k), call.quad.corner[0].x,
                         call.quad.corner[0].y, call.colour});
        break;
      }
    }
  }
  return found;
}

std::string text_drawn(const test_support::RecordingRenderer& renderer, int font) {
  std::string text;
  for (const DrawnGlyph& g : glyphs_drawn(renderer, font)) text += g.character;
  return text;
}

void LevelTest::SetUp() {
  auto recording = std::make_unique<test_support::RecordingRenderer>();
  // Taken before the move below, which leaves `recording` null.
  renderer = recording.get();
  probe_unit::start_game(1, &load_pictures, std::move(recording));
  // The game's mask sizes: the wizard's feet and the markers' masks, and the
  // question mark, whose mask is its picture.
  test_support::add_sprite(sprite(engine::sprite_id::spr_mask_standard), 24, 16, 12, 8, 0, 0, 23,
                           15);
  test_support::add_sprite(sprite(engine::sprite_id::spr_question_mark), 28, 40, 14, 34, 0, 0, 27,
                           39);
}

void LevelTest::TearDown() { engine::game_ending(); }

void LevelTest::enter_level(int width, int height, const std::vector<Placed>& placed) {
  // Static, so the room outlives this call; each entry replaces it, dropping earlier placements.
  static test_support::FixtureRoom room;
  room = test_support::FixtureRoom(1, width, height);
  for (const Placed& p : placed) room.place(p.id, p.object, p.x, p.y);
  room.enter();
}

}  // namespace levels_test
