// Every live instance and the lists that order them: the id-ordered list, one
// list per object index (descendants included), one list per event kind,
// the destroyed set freed after each step's drawing, and the current and
// other instance.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/instance/id_table.h"
#include "engine/instance/instance.h"

namespace engine {

// Builds the instance of an object index; nullptr when the index names no
// object. The game installs it (its class table).
using InstanceFactory = object_basic* (*)(int object, int x, int y, int id);

constexpr int first_runtime_id = 270480;

struct InstanceStore {
  InstanceList all;    // ascending id
  InstanceList awake;  // link order (awake_set.h)
  InstanceList objects[object_index_limit];
  InstanceList events[event_kind_count];
  std::vector<object_basic*> destroyed;
  IdTable by_id;
  std::uint64_t next_link_order = 1;
  std::uint64_t next_depth_order = 1;

  // The step without its shortcuts, the reference the fingerprint tests
  // compare the fast step against (the results are the same). It is read at
  // these sites only, each a single branch between the plain way and the
  // shortcut:
  //   instance/awake_set.h     walk_awake: the whole event list, not the awake set
  //   instance/awake_set.cpp   rest_if_still: no instance rests
  //   instance/draw_order.cpp  DrawOrder::sort: sorted whole
  //   room/screen_redraw.cpp   draw_tile_layer: every tile of the layer tested
  //   room/screen_redraw.cpp   next_entry: each instance read itself, none passed
  //   motion/planning.cpp      distance_for_step: measured exactly
  //   motion/planning.cpp      Neighbours: every test asks the grid itself (read
  //                            once when made; its constructor, meets and
  //                            meets_another each branch on it)
  bool plain_step = false;

  object_basic* current = nullptr;
  object_basic* other = nullptr;
  bool has_current = false;  // an event or with-iteration is running

  // Grows by one with every room entry; walks end when it changes.
  unsigned room_epoch = 0;
  int maxid = first_runtime_id;
  InstanceFactory factory = nullptr;
  // is_a[object][ancestor]: the object is the ancestor or descends from it.
  bool is_a[object_index_limit][object_index_limit] = {};
};

// The one store. A plain object rather than a function-local static: it is
// reached on every event call.
extern InstanceStore instance_store;
inline InstanceStore& instances() { return instance_store; }

// Forgets every instance (deleted without events) and starts the id counter
// again; lists, current and other are emptied. For start-up and tests.
void instances_reset();

// The parent of each object index (-1 none), for list membership tests.
void set_object_parents(const int (&parent)[object_index_limit]);

// The current instance (designator -1), or nullptr.
inline object_basic* current_instance() { return instances().current; }
inline object_basic* other_instance() { return instances().other; }

// Makes an instance current for a scope and restores the previous one.
class CurrentScope {
 public:
  explicit CurrentScope(object_basic* instance)
      : saved_(instances().current), saved_has_(instances().has_current) {
    instances().current = instance;
    instances().has_current = true;
  }
  ~CurrentScope() {
    instances().current = saved_;
    instances().has_current = saved_has_;
  }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  object_basic* saved_;
  bool saved_has_;
};

// The entry to serve after `entry`: its forward link, past entries whose
// instance has left its lists.
// (An instance leaves every list at once, so an entry still linked names a
// live instance.)
inline Link* next_live(Link* entry) {
  Link* next = entry->next;
  while (next && !next->linked) next = next->next;
  return next;
}
inline Link* first_live(const InstanceList& list) {
  Link* entry = list.first();
  while (entry && !entry->linked) entry = entry->next;
  return entry;
}

// Walks a list as a step phase does: each instance in turn is current; the
// walk moves on along the forward link after the call, skips instances
// destroyed before their turn, reaches instances appended meanwhile, and
// ends after an event that changed the room.
template <class Call>
void walk_list(InstanceList& list, Call&& call) {
  const unsigned epoch = instances().room_epoch;
  for (Link* entry = first_live(list); entry;) {
    // The next entry usually stays the next: fetch its instance early.
    if (entry->next) {
      const char* ahead = reinterpret_cast<const char*>(entry->next->instance);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 128);
      __builtin_prefetch(ahead + 256);
      if (entry->next->next) __builtin_prefetch(entry->next->next);
    }
    {
      CurrentScope scope(entry->instance);
      call(*entry->instance);
    }
    if (instances().room_epoch != epoch) return;
    entry = next_live(entry);
  }
}

// Runs body(instance) for every instance a with-block designator names:
// -1 current, -2 other, -3 every instance in id order, 0..98 the object's
// list, an id that instance. `other` is the instance that started the block
// for its duration; current and other are restored afterwards. A room change
// inside the body ends the block.
template <class Body>
void with_instances(int designator, Body&& body);

// The global-variable instance (designator -5), installed by the game.
extern object_basic* global_instance_hook;

// Instance lookup by designator (single instance), nullptr for none. An id,
// by far the most asked for, is looked up in place.
object_basic* fetch_instance_by_other_designator(int designator);
inline object_basic* fetch_instance_by_int(int designator) {
  if (designator >= 100000) return instances().by_id.find(designator);
  return fetch_instance_by_other_designator(designator);
}

// Frees every instance destroyed since the last call.
void dispose_destroyed_instances();

// Unlinks and deletes every instance in id order without events, then frees
// the destroyed set; nothing is left to dispose afterwards.
void shutdown_instances();

// The factory.
int instance_create(int x, int y, int object);
object_basic* instance_create_id(int x, int y, int object, int id);

// Destroys an instance: marks it, runs its destroy event with it current
// while it is still in every list, then takes it out of them. A second call
// does nothing.
void instance_destroy(object_basic* instance);
void instance_destroy();  // the current instance

bool instance_exists(int designator);
int instance_number(int object);

// Implementation of with_instances.
namespace detail {
struct WithScope {
  WithScope();
  ~WithScope();
  WithScope(const WithScope&) = delete;
  WithScope& operator=(const WithScope&) = delete;
  object_basic* saved_current;
  object_basic* saved_other;
  bool saved_has;
  unsigned epoch;
};
template <class Body>
void visit_one(WithScope& scope, object_basic* instance, Body& body) {
  if (!instance || !instance->in_lists) return;
  instances().current = instance;
  instances().has_current = true;
  body(*instance);
  (void)scope;
}
template <class Body>
void visit_list(WithScope& scope, InstanceList& list, Body& body) {
  for (Link* entry = first_live(list); entry;) {
    instances().current = entry->instance;
    instances().has_current = true;
    body(*entry->instance);
    if (instances().room_epoch != scope.epoch) return;
    entry = next_live(entry);
  }
}
}  // namespace detail

template <class Body>
void with_instances(int designator, Body&& body) {
  detail::WithScope scope;
  InstanceStore& store = instances();
  if (designator == -1 || designator == -7) {
    detail::visit_one(scope, scope.saved_current, body);
  } else if (designator == -2) {
    detail::visit_one(scope, scope.saved_other, body);
  } else if (designator == -3) {
    detail::visit_list(scope, store.all, body);
  } else if (designator >= 0 && designator < object_index_limit) {
    detail::visit_list(scope, store.objects[designator], body);
  } else if (designator >= 100000) {
    if (object_basic* found = store.by_id.find(designator)) detail::visit_one(scope, found, body);
  }
}

}  // namespace engine
