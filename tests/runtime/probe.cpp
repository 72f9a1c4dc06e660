/*
 * Turns the events of the probe objects into a log that tests can read and a place where they can
 * act. The event bodies at the end pass their instance and event name to fire, which appends an
 * entry and then runs the hook registered for that object and event. Hooks and log live in
 * function statics shared by all tests in the program, so a test calls reset before it sets hooks
 * or reads the log.
 */
#include "probe.h"

#include <map>
#include <utility>

#include "tests/support/runtime_harness.h"

namespace probe {

namespace {
// Keyed by object index and event name, so there is at most one hook for a pair.
std::map<std::pair<int, std::string>, Hook>& hooks() {
  static std::map<std::pair<int, std::string>, Hook> table;
  return table;
}
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}
}  // namespace

// A second call for the same pair replaces the first hook. The match is on the instance's own
// object_index, so a hook for the wall does not run for a block, although the block descends from
// it.
void on(int object, const std::string& event, Hook hook) {
  hooks()[{object, event}] = std::move(hook);
}
// This is the live list, which grows as events run; log_of returns a copy that stays as it was.
const std::vector<Entry>& log() { return entries(); }

std::vector<Entry> log_of(const std::string& event) {
  std::vector<Entry> out;
  for (const Entry& e : entries())
    if (e.event == event) out.push_back(e);
  return out;
}

void reset(unsigned seed, std::unique_ptr<engine::Renderer> renderer) {
  // Old hooks may hold references to locals of a test that has ended, so they must not outlive it.
  hooks().clear();
  entries().clear();
  test_support::reset_runtime(seed, std::move(renderer));
  test_support::set_extra_objects(&engine::construct_probe_object, engine::probe_object_parent,
                                  &engine::probe_variable);
}

void fire(engine::object_locals& self, const char* event) {
  // Logged before the hook runs, so an event the hook causes comes later in the log, and an
  // instance that destroys itself still has its entry.
  entries().push_back({test_support::steps_run(), self.id, event});
  auto found = hooks().find({self.object_index, event});
  if (found != hooks().end()) {
    // The copy keeps the running function alive if the hook replaces its own table entry.
    Hook hook = found->second;  // a hook may set hooks
    hook(self);
  }
}

}  // namespace probe

namespace engine {

// Defines one event method that only reports to fire. The string must match the one tests pass to
// on and log_of: it is the method name without myevent_, and without _body for draw and beginstep.
// A misspelt one would still compile but never find its hook.
#define PROBE_BODY(cls, method, name) \
  variant cls::method() {             \
    probe::fire(*this, name);         \
    return 0;                         \
  }

PROBE_BODY(OBJ_obj_probe, myevent_create, "create")
PROBE_BODY(OBJ_obj_probe, myevent_destroy, "destroy")
PROBE_BODY(OBJ_obj_probe, myevent_gamestart, "gamestart")
PROBE_BODY(OBJ_obj_probe, myevent_draw_body, "draw")
PROBE_BODY(OBJ_obj_probe, myevent_roomend, "roomend")
PROBE_BODY(OBJ_obj_probe, myevent_beginstep_body, "beginstep")
PROBE_BODY(OBJ_obj_probe, myevent_step, "step")
PROBE_BODY(OBJ_obj_probe, myevent_endstep, "endstep")
PROBE_BODY(OBJ_obj_probe, myevent_globalleftbutton, "globalleftbutton")
PROBE_BODY(OBJ_obj_probe, myevent_globalrightbutton, "globalrightbutton")
PROBE_BODY(OBJ_obj_probe, myevent_alarm_0, "alarm_0")
PROBE_BODY(OBJ_obj_probe, myevent_alarm_1, "alarm_1")
PROBE_BODY(OBJ_obj_probe, myevent_alarm_2, "alarm_2")
PROBE_BODY(OBJ_obj_probe, myevent_keyboard_32, "keyboard_32")
PROBE_BODY(OBJ_obj_probe, myevent_keyboard_37, "keyboard_37")
PROBE_BODY(OBJ_obj_probe, myevent_keypress_32, "keypress_32")
PROBE_BODY(OBJ_obj_probe, myevent_keypress_38, "keypress_38")
PROBE_BODY(OBJ_obj_probe, myevent_collision_11, "collision_11")
PROBE_BODY(OBJ_obj_probe, myevent_collision_8, "collision_8")
PROBE_BODY(OBJ_obj_probe_block, myevent_create, "create")
PROBE_BODY(OBJ_obj_probe_block, myevent_destroy, "destroy")
PROBE_BODY(OBJ_obj_probe_block, myevent_step, "step")
PROBE_BODY(OBJ_obj_probe_block, myevent_draw_body, "draw")
PROBE_BODY(OBJ_obj_probe_block, myevent_alarm_0, "alarm_0")
PROBE_BODY(OBJ_obj_probe_block, myevent_collision_11, "collision_11")
PROBE_BODY(OBJ_obj_probe_wall, myevent_create, "create")
PROBE_BODY(OBJ_obj_probe_wall, myevent_destroy, "destroy")
PROBE_BODY(OBJ_obj_probe_wall, myevent_draw_body, "draw")
PROBE_BODY(OBJ_obj_probe_quiet, myevent_alarm_3, "alarm_3")

#undef PROBE_BODY

}  // namespace engine
