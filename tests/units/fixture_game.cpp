/*
 * Starts the game headless with made-up pictures, fills rooms with blocks and monsters, and reads
 * back what was drawn. start_fixture_game gives the optional renderer to the game and keeps only a
 * bare pointer to it, which drawn, blend_modes and clear_drawn read, so those three need a start
 * with `record` true. After the start a MonsterRoom is filled and entered, and probe adds units to
 * the running room.
 */
#include "fixture_game.h"

#include <algorithm>
#include <memory>

#include "tests/support/recording_renderer.h"

#include "engine/resources/resource_store.h"
#include "runtime/sprite_ids.h"

namespace monsters_test {

namespace {

using engine::sprite_id;

constexpr int id(sprite_id sprite) { return static_cast<int>(sprite); }

// Every named sprite exists (the character tables map names to ids); those
// the monsters move, collide or animate by get the art's sizes and frames.
void load_fixture_pictures() {
  test_support::load_named_sprites();
  const struct {
    sprite_id sprite;
    int width, height, xorigin, yorigin, frames;
  } pictures[] = {
      {sprite_id::spr_mask_standard, 24, 16, 12, 8, 1},
      {sprite_id::spr_mask_small, 12, 12, 6, 6, 1},
      {sprite_id::spr_mask_tiny, 6, 6, 3, 3, 1},
      {sprite_id::spr_mask_big, 64, 64, 32, 32, 1},
      {sprite_id::spr_mask_standard_obstacle, 32, 32, 0, 0, 1},
      // The frame clocks of the character states.
      {sprite_id::spr_hood_stand_up, 64, 64, 32, 32, 1},
      {sprite_id::spr_hood_spellcast_up, 64, 64, 32, 32, 7},
      {sprite_id::spr_hood_walk_up, 64, 64, 32, 32, 8},
      {sprite_id::spr_hood_slash_up, 64, 64, 32, 32, 7},
      {sprite_id::spr_ghost_up, 64, 64, 32, 57, 4},
      {sprite_id::spr_ghost_left, 64, 64, 32, 57, 4},
      {sprite_id::spr_ghost_down, 64, 64, 32, 57, 4},
      {sprite_id::spr_ghost_right, 64, 64, 32, 57, 4},
      {sprite_id::spr_slime_up, 40, 32, 20, 28, 4},
      {sprite_id::spr_slime_left, 40, 32, 20, 28, 4},
      {sprite_id::spr_slime_down, 40, 32, 20, 28, 4},
      {sprite_id::spr_slime_right, 40, 32, 20, 28, 4},
      {sprite_id::spr_bolt, 64, 24, 32, 12, 1},
      {sprite_id::spr_orb_tiny, 12, 12, 6, 6, 1},
      {sprite_id::spr_explosion, 128, 128, 64, 64, 17},
      {sprite_id::spr_team_0, 16, 8, 8, 4, 1},
      {sprite_id::spr_team_1, 16, 8, 8, 4, 1},
  };
  // The box covers the whole picture with inclusive edges, hence the - 1. The 24 x 16 standard
  // mask with origin (12, 8) thus reaches from x - 12 to x + 11, the box that pen counts on.
  for (const auto& p : pictures)
    test_support::add_sprite(id(p.sprite), p.width, p.height, p.xorigin, p.yorigin, 0, 0,
                             p.width - 1, p.height - 1, p.frames);
  for (sprite_id first : {sprite_id::spr_healthbar_part1})
    for (int k = 0; k < 3; ++k)
      test_support::add_sprite(id(first) + k, k == 1 ? 8 : 4, 11, 0, 5, 0, 0, 3, 10);
}

// Returned by reference so that start_fixture_game can assign through the call. The pointer owns
// nothing and is null before the first start and after one without `record`.
test_support::RecordingRenderer*& recorder() {
  static test_support::RecordingRenderer* r = nullptr;
  return r;
}

}  // namespace

void start_fixture_game(std::uint64_t seed, bool record) {
  // Emptied before the game starts, since a hook set for an earlier test may hold references to
  // locals that are gone.
  probe_unit::on_create(nullptr);
  probe_unit::on_destroy(nullptr);
  probe_unit::on_step(nullptr);
  probe_unit::on_hit(nullptr);
  std::unique_ptr<test_support::RecordingRenderer> renderer;
  if (record) renderer = std::make_unique<test_support::RecordingRenderer>();
  // Taken before the move below, which leaves `renderer` null. Without `record` this stores null,
  // so no pointer to an earlier game's renderer stays behind.
  recorder() = renderer.get();
  probe_unit::start_game(seed, &load_fixture_pictures, std::move(renderer));
}

std::vector<Drawn> drawn(engine::sprite_id sprite) {
  std::vector<Drawn> out;
  const engine::Sprite& s = engine::resources().sprites[static_cast<std::size_t>(sprite)];
  for (const auto& call : recorder()->of_kind(test_support::CallKind::quad))
    for (int f = 0; f < static_cast<int>(s.frames.size()); ++f) {
      // The texture alone tells which frame a quad shows, so frames sharing a texture would each
      // give an entry.
      if (s.frames[static_cast<std::size_t>(f)].texture != call.texture) continue;
      const auto& c = call.quad.corner;
      // The least x and y over all four corners give the top-left whatever order the corners come
      // in, as when a picture is mirrored; the mean of the corners is the centre even of a turned
      // one.
      out.push_back({f, std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                     std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                     (c[0].x + c[1].x + c[2].x + c[3].x) / 4,
                     (c[0].y + c[1].y + c[2].y + c[3].y) / 4, call.colour, call.alpha});
    }
  return out;
}

std::vector<int> blend_modes() {
  std::vector<int> modes;
  for (const auto& call : recorder()->of_kind(test_support::CallKind::blend_mode))
    modes.push_back(call.mode);
  return modes;
}

void clear_drawn() { recorder()->clear_calls(); }

MonsterRoom::MonsterRoom(int width, int height) : room_(0, width, height) {
  room_.view(0, 0, 0, width, height, 0, 0, 500, 500);
}

MonsterRoom& MonsterRoom::wall(int x, int y, bool high) {
  room_.place(next_id_++, high ? obj_obstacle_standard : obj_obstacle_standard_low, x, y);
  return *this;
}

// The unit's box is x - 12 .. x + 11 by y - 8 .. y + 7, and two boxes meet
// when they come within a pixel; each block lies just off one side.
MonsterRoom& MonsterRoom::pen(int x, int y, bool high, int slack) {
  // For a unit at (100, 100) with no slack, whose box is 88 .. 111 by 92 .. 107, the blocks start
  // at x = 112 on the right, end at x = 87 on the left, end at y = 91 above and start at y = 108
  // below. Slack moves just the right and lower blocks, because the unit may stand a fraction past
  // x and y but not short of them.
  return wall(x + 12 + slack, y - 16, high)
      .wall(x - 44, y - 16, high)
      .wall(x - 16, y - 40, high)
      .wall(x - 16, y + 8 + slack, high);
}

probe_unit::Unit& probe(double x, double y, int team, double health) {
  probe_unit::Unit& unit = probe_unit::spawn(x, y, team, health, 0);
  // Set again after spawning because units are created at whole pixels; a probe asked for at 499.9
  // must stand exactly there.
  unit.x = x;
  unit.y = y;
  return unit;
}

}  // namespace monsters_test
