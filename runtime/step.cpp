// One step of the game, in its fixed order.
#include "engine/input/input.h"
#include "engine/instance/awake_set.h"
#include "engine/loop/frame_pacing.h"
#include "engine/loop/screen_refresh.h"
#include "engine/room/room.h"
#include "runtime/objects.h"

namespace engine {

namespace {

// Calls one handler, given as a member pointer, on each instance in the list, then runs
// update_globals once after the whole walk, not once per instance.
template <class Event>
void phase(InstanceList& list, Event event) {
  walk_list(list, [&](object_basic& instance) { (static_cast<event_parent&>(instance).*event)(); });
  update_globals();
}

// Begin step and motion serve the awake instances only: the others would
// not change (awake_set.h).
void begin_step_phase() {
  walk_awake(ev_beginstep, [](object_collisions& instance) {
    static_cast<event_parent&>(instance).myevent_beginstep();
  });
  update_globals();
}

void motion_phase() {
  walk_awake(ev_localsweep, [](object_collisions& instance) {
    static_cast<event_parent&>(instance).myevent_localsweep();
    // Asked after the sweep, so the instance has already made this step's move when it may be put
    // to rest.
    rest_if_still(instance);
  });
  update_globals();
}

}  // namespace

int ENGINE_events() {
  begin_step_phase();
  phase(event_alarm, &event_parent::myevent_alarm);
  phase(event_keyboard, &event_parent::myevent_keyboard);
  phase(event_keypress, &event_parent::myevent_keypress);
  // With the button up the walk is skipped but update_globals still runs, as it would at the end
  // of phase.
  if (mouse_check_button(1))
    phase(event_globalleftbutton, &event_parent::myevent_globalleftbutton);
  else
    update_globals();
  if (mouse_check_button(2))
    phase(event_globalrightbutton, &event_parent::myevent_globalrightbutton);
  else
    update_globals();
  phase(event_step, &event_parent::myevent_step);
  motion_phase();
  // Follows motion, so collision handlers work with the positions this step's sweep has produced.
  phase(event_collision, &event_parent::myevent_collision);
  phase(event_endstep, &event_parent::myevent_endstep);
  screen_redraw();
  screen_refresh();
  update_globals();
  // Disposal waits until every phase and the redraw are over, when no walk of this step is still
  // running.
  dispose_destroyed_instances();
  sleep_for_framerate(room_state().room_speed);
  return 0;
}

}  // namespace engine
