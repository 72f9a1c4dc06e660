// What event bodies and the rest of the game see of the object runtime:
// variable access by designator, the shared dummy, the placeholder instance,
// the global-variable instance and the step. Each of the 78 generated
// classes has its own header, runtime/objects/<object name>.h, which
// includes this one; a file includes the classes it names, so a new body
// rebuilds only those files.
#pragma once

#include <string_view>
#include <type_traits>

#include "runtime/object_locals.h"
#include "runtime/sprite_ids.h"

namespace engine {

// The one variable every missed access lands in; never reset.
var& dummy_0();
// The placeholder for a built-in field of a missing instance: id 0, object
// index -4, at (0, 0), never linked.
object_locals& ldummy();
class ENGINE_global_structure;
// The global-variable instance (id and object index -5).
ENGINE_global_structure& ENGINE_global_instance();

// The designated instance for its built-in fields, or ldummy.
object_locals& glaccess(int designator);

// Locals of classes made outside the game's table (the tests' probe objects),
// by name; nullptr when the instance's class has no such local. The game
// installs none.
using ExtraVariables = var* (*)(object_basic& instance, std::string_view name);
void set_extra_variables(ExtraVariables lookup);
// What variable access falls back on for a class it does not know: the
// installed lookup's variable, else dummy_0.
var& extra_variable(object_basic& instance, std::string_view name);

}  // namespace engine

#include "runtime/objects_generated.h"

namespace engine {

// The event lists, in creation order.
extern InstanceList& event_alarm;
extern InstanceList& event_beginstep;
extern InstanceList& event_collision;
extern InstanceList& event_create;
extern InstanceList& event_destroy;
extern InstanceList& event_draw;
extern InstanceList& event_endstep;
extern InstanceList& event_gamestart;
extern InstanceList& event_globalleftbutton;
extern InstanceList& event_globalrightbutton;
extern InstanceList& event_keyboard;
extern InstanceList& event_keypress;
extern InstanceList& event_localsweep;
extern InstanceList& event_roomend;
extern InstanceList& event_roomstart;
extern InstanceList& event_step;

// Start-up: the event and per-object lists (empty), the class table, the
// object tree and the global-variable instance. Returns 0.
int event_system_initialize();
// One step of the game (phases 1 to 14). Returns 0.
int ENGINE_events();
// At close: every instance unlinked and deleted in id order, no event.
int game_ending();
// The game's hook in the error report; does nothing.
void ABORT_ON_ALL_ERRORS();

// The game's with-block: body() or body(object_locals&) once for every
// instance the designator names, each current in turn, `other` being the
// instance that started it (see with_instances).
template <class Body>
void with(int designator, Body&& body) {
  with_instances(designator, [&](object_basic& visited) {
    if constexpr (std::is_invocable_v<Body&, object_locals&>)
      body(static_cast<object_locals&>(visited));
    else
      body();
  });
}

// An instance by designator as its game class (nullptr for none or another
// class).
template <class Object>
Object* instance_as(int designator) {
  object_basic* found = fetch_instance_by_int(designator);
  return found && found->object_index == Object::object ? static_cast<Object*>(found) : nullptr;
}

}  // namespace engine

namespace engine {
// For tests: dummy_0 and every member of the global-variable instance back to
// never-assigned (the game itself never resets them).
void reset_global_objects();
}  // namespace engine
