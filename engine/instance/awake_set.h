// The awake set: the instances that the begin-step and motion walks serve.
// An instance rests (leaves the set) when the default begin step and the
// default motion would change nothing of it: it stands where it stood at
// the last begin step, has no speed, gravity or friction, and its frame
// clock is still. A write to any field those two read wakes it (instance.h),
// as does a change of the pictures. So 340 obstacles that never move cost
// the two walks nothing, and the instances served are served in link order,
// exactly as the walk of the whole event list would serve them.
#pragma once

#include "engine/instance/instance_store.h"

namespace engine {

// The frame index the default begin step gives: (image_index + image_speed)
// modulo the current sprite's frame count, keeping the dividend's sign;
// image_index as it is without a sprite or frames.
double next_image_index(const object_graphics& instance);

// The default begin step: the previous position, then the frame clock.
void default_begin_step(object_graphics& instance);

// Whether neither the default begin step nor the default motion would
// change anything of the instance.
bool at_rest(const object_collisions& instance);

// Takes the instance out of the awake set when it is at rest (never in the
// plain step, never one whose class has a begin-step body).
void rest_if_still(object_collisions& instance);

// Every instance in the awake set again (the pictures changed).
void wake_all();

// Walks the begin-step or motion phase: the awake set in the plain walk's
// order (see walk_list). An instance that leaves the set during its own
// turn is followed by the first awake one linked after it, unless the
// plain walk would have stopped there (it was the last of the whole list
// when it left). In the plain step, the whole event list.
template <class Call>
void walk_awake(EventKind kind, Call&& call) {
  InstanceStore& store = instances();
  if (store.plain_step) {
    walk_list(store.events[kind], call);
    return;
  }
  const unsigned epoch = store.room_epoch;
  for (Link* entry = first_live(store.awake); entry;) {
    object_collisions& instance = *entry->instance;
    {
      CurrentScope scope(&instance);
      call(instance);
    }
    if (store.room_epoch != epoch) return;
    if (entry->linked) {
      entry = entry->next;
      continue;
    }
    if (!next_live(&instance.event_link(kind))) return;
    // The first linked entry after it: along its frozen links, else the
    // end; then back over entries that joined in between.
    Link* after = next_live(entry);
    if (!after) after = store.awake.last();
    if (!after || after->instance->link_order <= instance.link_order) return;
    while (after->prev && after->prev->instance->link_order > instance.link_order)
      after = after->prev;
    entry = after;
  }
}

}  // namespace engine
