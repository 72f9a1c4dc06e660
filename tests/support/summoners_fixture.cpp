/*
 * Sets up and enters the test room for the summoners tests. SetUp() prepares an empty room, the
 * place functions fill it, and entering starts the game with the art's geometry before going into
 * the room.
 */
#include "tests/support/summoners_fixture.h"

#include <utility>

#include "runtime/objects/obj_obstacle_standard.h"
#include "runtime/objects/obj_obstacle_standard_low.h"
#include "tests/support/art_geometry.h"

namespace summoners_test {

void SummonersTest::SetUp() {
  probe_unit::reset();  // hooks and destroy counts cleared; enter() starts afresh
  room_ = test_support::FixtureRoom(0, 2000, 2000);
  room_.view(0, 0, 0, 500, 500, 0, 0, 500, 500);
  next_id_ = 100001;
  recorder = nullptr;
}

void SummonersTest::TearDown() { engine::game_ending(); }

int SummonersTest::place(int object, int x, int y) {
  room_.place(next_id_, object, x, y);
  // Returns the id just used and then advances: the first placement gets 100001, the next 100002.
  return next_id_++;
}

int SummonersTest::rock(int x, int y) {
  return place(engine::OBJ_obj_obstacle_standard::object, x, y);
}

int SummonersTest::low_wall(int x, int y) {
  return place(engine::OBJ_obj_obstacle_standard_low::object, x, y);
}

void SummonersTest::start(std::unique_ptr<engine::Renderer> renderer) {
  probe_unit::start_game(1, &test_support::load_art_geometry, std::move(renderer));
  room_.enter();
}

void SummonersTest::enter() { start(nullptr); }

void SummonersTest::enter_recorded() {
  auto renderer = std::make_unique<test_support::RecordingRenderer>();
  // Borrowed before ownership moves on; it stays null after a plain enter(), so next_frame() and
  // frame() need enter_recorded().
  recorder = renderer.get();
  start(std::move(renderer));
}

void SummonersTest::set_team(int id, int team) {
  // Looks the instance up by id, so the room must have been entered first.
  engine::varaccess_team(id) = engine::variant(team);
}

probe_unit::Unit& SummonersTest::unit(double x, double y, int team, double health) {
  return probe_unit::spawn(x, y, team, health, 0);
}

}  // namespace summoners_test
