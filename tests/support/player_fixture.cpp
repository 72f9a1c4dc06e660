#include "tests/support/player_fixture.h"

#include <algorithm>
#include <utility>

namespace player_test {

namespace {

// Every named sprite exists (the character tables map names to ids); the
// masks, the orb, the spark and the icons get sizes and white frames.
void load_fixture_pictures() {
  test_support::load_named_sprites();
  test_support::add_sprite(spr_mask_standard, 24, 16, 12, 8, 0, 0, 23, 15);
  test_support::add_sprite(spr_mask_small, 12, 12, 6, 6, 0, 0, 11, 11);
  test_support::add_sprite(spr_mask_standard_obstacle, 32, 32, 0, 0, 0, 0, 31, 31);
  test_support::add_sprite(spr_energy_orb, 32, 32, 16, 16, 0, 0, 31, 31);
  test_support::add_sprite(spr_fire1, 24, 32, 12, 16, 0, 0, 23, 31, 10);
  // The frame clocks of the four states (stand, spellcast, walk, slash) and
  // two of the wizard's body layers; its team mark.
  const struct {
    int id, frames;
  } character[] = {{74, 1},
                   {3, 7},
                   {66, 8},
                   {119, 7},
                   {spr_bodymalewhite_stand_right, 1},
                   {spr_bodymalewhite_walk_right, 8}};
  for (const auto& c : character)
    test_support::add_sprite(c.id, 64, 64, 32, 32, 0, 0, 63, 63, c.frames);
  test_support::add_sprite(spr_team_0, 16, 8, 8, 4, 0, 0, 15, 7);
  // The health and mana bars' pieces: left, middle, right.
  for (int first : {spr_healthbar_part1, spr_manabar_part1})
    for (int k = 0; k < 3; ++k)
      test_support::add_sprite(first + k, k == 1 ? 8 : 4, 11, 0, 5, 0, 0, 3, 10);
  for (int icon : {109, 110, 136, 137, 181, 182, spr_icon_frame1})
    test_support::add_sprite(icon, 256, 256, 128, 128, 0, 0, 255, 255);
}

std::function<void()>& observer_look() {
  static std::function<void()> look;
  return look;
}

}  // namespace

void PlayerTest::SetUp() {
  probe_unit::on_create(nullptr);
  probe_unit::on_destroy(nullptr);
  probe_unit::on_hit(nullptr);
  probe_unit::on_step([](probe_unit::Unit& self) {
    if (self.id == observer_id && observer_look()) observer_look()();
  });
  observer_look() = nullptr;
  room_ = test_support::FixtureRoom(0, 1000, 1000);
  next_wall_id_ = 100100;
  room_.place(observer_id, probe_unit::obj_probe_unit, 40, 40)
      .place(player_id, Player::object, static_cast<int>(start_x), static_cast<int>(start_y))
      .place(bar_id, Bar::object, 0, 0)
      .view(0, 250, 250, 500, 500, 0, 0, 500, 500);
}

void PlayerTest::TearDown() {
  observer_look() = nullptr;
  engine::game_ending();
}

void PlayerTest::wall(int x, int y) { room_.place(next_wall_id_++, obj_obstacle_standard, x, y); }

void PlayerTest::start(std::unique_ptr<engine::Renderer> renderer) {
  probe_unit::start_game(1, &load_fixture_pictures, std::move(renderer));
  room_.enter();
  // clang-format off
  const engine::variant slots[10] = {global().spell_energy_orb.value(),
                                     global().spell_spikes.value(),
                                     global().spell_slimes.value(), -1, -1, -1, -1, -1, -1, -1};
  // clang-format on
  for (int k = 0; k < 10; ++k) bar().myspells[k] = slots[k];
  point_at(start_x, start_y);
}

void PlayerTest::enter() { start(nullptr); }

void PlayerTest::enter_recorded() {
  auto renderer = std::make_unique<test_support::RecordingRenderer>();
  recorder = renderer.get();
  start(std::move(renderer));
}

Player& PlayerTest::player() { return *engine::instance_as<Player>(player_id); }
Bar& PlayerTest::bar() { return *engine::instance_as<Bar>(bar_id); }

void PlayerTest::hold(std::initializer_list<int> keys) {
  for (int k : keys) test_support::queue_key_down(now(), k);
}
void PlayerTest::release(std::initializer_list<int> keys) {
  for (int k : keys) test_support::queue_key_up(now(), k);
}
void PlayerTest::press(int button) { test_support::queue_button_down(now(), button); }
void PlayerTest::let_go(int button) { test_support::queue_button_up(now(), button); }

void PlayerTest::point_at(double x, double y) {
  test_support::queue_pointer(now(), static_cast<int>(x - 250), static_cast<int>(y - 250));
}

void PlayerTest::observe(std::function<void()> look) { observer_look() = std::move(look); }

probe_unit::Unit& PlayerTest::unit(double x, double y, int team, double health) {
  return probe_unit::spawn(x, y, team, health, 0);
}

std::vector<PlayerTest::Drawn> PlayerTest::drawn() const {
  return test_support::drawn_sprites(*recorder);
}

std::vector<PlayerTest::Drawn> PlayerTest::drawn(int sprite) const {
  return test_support::drawn_sprites(*recorder, 0, sprite);
}

}  // namespace player_test
