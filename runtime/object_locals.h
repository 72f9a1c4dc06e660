// The two layers every game class stands on: event_parent (the event slots
// that the engine root does not declare, and the defaults of every slot) and
// object_locals (the alarm table, the dispatch helpers and the constructor
// that every generated class shares).
#pragma once

#include <cmath>
#include <vector>

#include "engine/collision/queries.h"
#include "engine/input/input.h"
#include "engine/instance/instance.h"
#include "engine/instance/instance_store.h"
#include "engine/value/var.h"

namespace engine {

class event_parent : public object_collisions {
 public:
  event_parent(int id, int object_index) : object_collisions(id, object_index) {}

  // Default draw: the sprite as set, while visible.
  variant myevent_draw() override;

  // Slots 11 to 21.
  virtual void myevent_alarm() {}
  // Default begin step: previous position and the frame clock.
  virtual variant myevent_beginstep();
  virtual void myevent_collision() {}
  virtual variant myevent_endstep() { return 0; }
  virtual variant myevent_globalleftbutton() { return 0; }
  virtual variant myevent_globalrightbutton() { return 0; }
  virtual void myevent_keyboard() {}
  virtual void myevent_keypress() {}
  // Default motion: friction, gravity, then the move.
  virtual variant myevent_localsweep();
  virtual variant myevent_roomstart() { return 0; }
  virtual variant myevent_step() { return 0; }
};

// The twelve alarm counters; an index outside 0..11 reaches a scratch value.
class alarm_table {
 public:
  alarm_table() {
    for (double& v : value_) v = -1;
  }
  double& operator[](int n) { return n >= 0 && n < 12 ? value_[n] : scratch_; }
  double operator[](int n) const { return n >= 0 && n < 12 ? value_[n] : -1; }
  double& operator[](const variant& n) { return (*this)[n.to_int()]; }

 private:
  double value_[12];
  double scratch_ = -1;
};

class object_locals : public event_parent {
 public:
  // The construction every game class shares: alarms off, the designed
  // sprite, mask, visibility and depth, then the instance list at the id's
  // place, the per-object lists of the object and its ancestors, the event
  // lists of its kinds plus begin step and motion, and the position.
  object_locals(int x, int y, int id, const ObjectFacts& facts);
  // An unlinked instance (the placeholder and the global-variable instance).
  object_locals(int id, int object_index);

  alarm_table alarm;

 protected:
  // The alarm rule: truncate; -1 is off; otherwise count down and say whether
  // the value taken was 0. Inline: every unit asks for each of its alarms
  // every step, and most are off.
  bool alarm_due(int n) {
    double& counter = alarm[n];
    if (counter == -1) return false;  // off, as the rule below leaves it
    const double taken = std::trunc(std::isnan(counter) ? 0.0 : counter);
    if (taken == -1) {
      counter = taken;
      return false;
    }
    counter = taken - 1;
    return taken == 0;
  }
  // The collision rule for one partner: if any instance of the partner's
  // tree meets this one, the list is taken once and body() runs for each
  // with `other` set to it.
  template <class Body>
  void collide(int partner, Body&& body);
};

namespace detail {
// Collision lists by nesting depth, reused from step to step.
std::vector<object_collisions*>& collision_buffer(int depth);
extern int collision_depth;
}  // namespace detail

template <class Body>
void object_locals::collide(int partner, Body&& body) {
  if (instance_number(partner) <= 0) return;
  // The list of every meeting instance, taken once (empty: nothing happens).
  std::vector<object_collisions*>& found = detail::collision_buffer(detail::collision_depth++);
  place_meeting_inst_all(*this, x, y, partner, found);
  const unsigned epoch = instances().room_epoch;
  // A body that changed the room ends the dispatch: the rest of the list
  // belongs to the room that was left.
  for (std::size_t k = 0; k < found.size() && instances().room_epoch == epoch; ++k) {
    object_collisions* touched = found[k];
    instances().other = touched;
    if (solid || touched->solid) {
      x = xprevious;
      y = yprevious;
    }
    body();
  }
  --detail::collision_depth;
}

}  // namespace engine
