/*
 * Lets a test script the life of a unit through callbacks held in one record shared by the whole
 * process. The setters store a callback there, and the create, destroy, step and collision events
 * look it up and run it on the instance concerned. Spawning passes health and speed through the
 * same record, since the create event takes no arguments and runs inside instance_create.
 */
#include "probe_unit.h"

#include <map>
#include <utility>

#include "tests/support/runtime_harness.h"
#include "units/model/unit_scripts.h"

namespace probe_unit {

namespace {

struct Hooks {
  std::function<void(Unit&)> create, destroy, step;
  std::function<void(Hitter&)> hit;
  std::map<int, int> destroyed;
  // These outlast the spawn that set them: a probe unit created by other means gets the last
  // spawn's values, or 300 and 3 after a reset.
  double health = 300, speed = 3;
};

Hooks& hooks() {
  static Hooks h;
  return h;
}

// An unset hook is skipped. Without the copy, a hook that replaces itself would destroy the
// callable still running; its replacement first runs at the next event.
template <class Self>
void run(const std::function<void(Self&)>& hook, Self& self) {
  if (hook) {
    auto copy = hook;  // a hook may replace hooks
    copy(self);
  }
}

void install_probe_classes() {
  test_support::set_extra_objects(&engine::construct_probe_unit_object,
                                  engine::probe_unit_object_parent, &engine::probe_unit_variable);
}

}  // namespace

void reset(std::unique_ptr<engine::Renderer> renderer) {
  hooks() = Hooks{};
  test_support::reset_runtime(1, std::move(renderer));
  install_probe_classes();
  test_support::add_sprite(2, 24, 16, 12, 16, 0, 0, 23, 15);
  test_support::FixtureRoom(0, 3000, 3000).enter();
}

void start_game(std::uint64_t seed, std::function<void()> load_pictures,
                std::unique_ptr<engine::Renderer> renderer) {
  test_support::start_game(seed, std::move(load_pictures), std::move(renderer));
  install_probe_classes();
}

void on_create(std::function<void(Unit&)> hook) { hooks().create = std::move(hook); }
void on_destroy(std::function<void(Unit&)> hook) { hooks().destroy = std::move(hook); }
void on_step(std::function<void(Unit&)> hook) { hooks().step = std::move(hook); }
void on_hit(std::function<void(Hitter&)> hook) { hooks().hit = std::move(hook); }

int destroy_count(int id) {
  auto found = hooks().destroyed.find(id);
  return found == hooks().destroyed.end() ? 0 : found->second;
}

Unit& spawn(double x, double y, const engine::variant& team, double health, double speed) {
  hooks().health = health;
  hooks().speed = speed;
  const int id = engine::instance_create(engine::to_int(x), engine::to_int(y), obj_probe_unit);
  Unit& unit = *engine::instance_as<Unit>(id);
  // The create hook has already run here, so it sees the unit before this team is set.
  if (!team.is_unassigned()) unit.team = team;
  return unit;
}

Hitter& spawn_hitter(double x, double y) {
  const int id = engine::instance_create(engine::to_int(x), engine::to_int(y), obj_probe_hitter);
  return *engine::instance_as<Hitter>(id);
}

}  // namespace probe_unit

namespace engine {

variant OBJ_obj_probe_unit::myevent_create() {
  scr_initialize_unit(*this, probe_unit::hooks().health, probe_unit::hooks().speed);
  probe_unit::run(probe_unit::hooks().create, *this);
  return 0;
}

variant OBJ_obj_probe_unit::myevent_destroy() {
  // Counted before the hook runs, so a hook that asks destroy_count(id) on the first destruction
  // gets 1, not 0.
  ++probe_unit::hooks().destroyed[id];
  probe_unit::run(probe_unit::hooks().destroy, *this);
  return 0;
}

variant OBJ_obj_probe_unit::myevent_step() {
  probe_unit::run(probe_unit::hooks().step, *this);
  return 0;
}

variant OBJ_obj_probe_hitter::myevent_collision_10() {
  probe_unit::run(probe_unit::hooks().hit, *this);
  return 0;
}

}  // namespace engine
