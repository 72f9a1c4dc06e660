// The objects that live for the whole run, built on first use so that no
// static initialisation order matters.
#include "runtime/objects.h"

namespace engine {

// Missed accesses share this storage, so a value written through one is read back by the next
// until reset_global_objects clears it.
var& dummy_0() {
  static var* dummy = new var;  // lives until the process exits
  return *dummy;
}

object_locals& ldummy() {
  // This two-argument constructor does not call activate(), which is what keeps the placeholder
  // out of the instance and event lists.
  static object_locals* placeholder = new object_locals(0, -4);
  return *placeholder;
}

ENGINE_global_structure& ENGINE_global_instance() {
  static ENGINE_global_structure* global = new ENGINE_global_structure;
  return *global;
}

// The downcast relies on every stored instance being an object_locals. Fields written through a
// missing designator stay on the shared placeholder and show up in later misses.
object_locals& glaccess(int designator) {
  object_basic* found = fetch_instance_by_int(designator);
  return found ? *static_cast<object_locals*>(found) : ldummy();
}

namespace {
ExtraVariables extra_variables = nullptr;
}  // namespace

void set_extra_variables(ExtraVariables lookup) { extra_variables = lookup; }

var& extra_variable(object_basic& instance, std::string_view name) {
  // No lookup installed and a lookup answering nullptr both end at dummy_0, so the caller gets a
  // usable reference either way.
  if (extra_variables)
    if (var* found = extra_variables(instance, name)) return *found;
  return dummy_0();
}

// These names are aliases bound once during static initialisation: a change through one is a
// change to the store's own list. Static initialisers in other source files cannot count on them
// being bound yet.
InstanceList& event_alarm = instances().events[ev_alarm];
InstanceList& event_beginstep = instances().events[ev_beginstep];
InstanceList& event_collision = instances().events[ev_collision];
InstanceList& event_create = instances().events[ev_create];
InstanceList& event_destroy = instances().events[ev_destroy];
InstanceList& event_draw = instances().events[ev_draw];
InstanceList& event_endstep = instances().events[ev_endstep];
InstanceList& event_gamestart = instances().events[ev_gamestart];
InstanceList& event_globalleftbutton = instances().events[ev_globalleftbutton];
InstanceList& event_globalrightbutton = instances().events[ev_globalrightbutton];
InstanceList& event_keyboard = instances().events[ev_keyboard];
InstanceList& event_keypress = instances().events[ev_keypress];
InstanceList& event_localsweep = instances().events[ev_localsweep];
InstanceList& event_roomend = instances().events[ev_roomend];
InstanceList& event_roomstart = instances().events[ev_roomstart];
InstanceList& event_step = instances().events[ev_step];

void ABORT_ON_ALL_ERRORS() {}

}  // namespace engine

namespace engine {
// Clears the values in place, so references already handed out stay valid. The placeholder
// instance and the installed lookup keep their state.
void reset_global_objects() {
  dummy_0().clear();
  ENGINE_global_instance().clear();
}
}  // namespace engine
