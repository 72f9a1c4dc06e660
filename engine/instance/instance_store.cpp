/*
 * Holds the one instance store and the operations on it as a whole: filling the ancestry table,
 * deleting queued instances, emptying everything, and saving and restoring current and other
 * around a with-block. Destroyed instances stay allocated in a queue until they are disposed of or
 * the store is shut down.
 */
#include "engine/instance/instance_store.h"

#include "engine/collision/spatial_index.h"
#include "engine/instance/draw_order.h"

namespace engine {

InstanceStore instance_store;

void set_object_parents(const int (&parent)[object_index_limit]) {
  InstanceStore& store = instances();
  for (int object = 0; object < object_index_limit; ++object) {
    for (int a = 0; a < object_index_limit; ++a) store.is_a[object][a] = false;
    int at = object;
    // The guard ends the climb if the parents form a loop, such as 4 to 7 and back to 4; a parent
    // of -1 ends it normally.
    for (int guard = 0; at >= 0 && at < object_index_limit && guard < object_index_limit; ++guard) {
      store.is_a[object][at] = true;
      at = parent[at];
    }
  }
}

void dispose_destroyed_instances() {
  InstanceStore& store = instances();
  // Deleting runs no event, so nothing can join the set meanwhile.
  std::vector<object_basic*> doomed;
  doomed.swap(store.destroyed);
  for (object_basic* instance : doomed) {
    if (store.other == instance) store.other = nullptr;
    if (store.current == instance) store.current = nullptr;
    delete instance;
  }
  doomed.clear();
  store.destroyed.swap(doomed);  // keep the capacity for the next step
}

void shutdown_instances() {
  InstanceStore& store = instances();
  for (Link* entry = store.all.first(); entry;) {
    object_basic* instance = entry->instance;
    // The link lies inside the instance, so the next one is read before the delete.
    entry = entry->next;
    instance->deactivate();
    delete instance;
  }
  // Queued instances left the lists when they were unlinked, so the loop above did not meet them
  // and none is deleted twice.
  for (object_basic* instance : store.destroyed) delete instance;
  store.destroyed.clear();
  store.current = store.other = nullptr;
  store.has_current = false;
}

void instances_reset() {
  shutdown_instances();
  InstanceStore& store = instances();
  store.all.clear();
  store.awake.clear();
  for (auto& list : store.objects) list.clear();
  for (auto& list : store.events) list.clear();
  store.by_id.clear();
  store.next_link_order = 1;
  store.next_depth_order = 1;
  store.room_epoch = 0;
  store.maxid = first_runtime_id;
  spatial_index().clear();
  draw_order().clear();
}

namespace detail {
WithScope::WithScope()
    : saved_current(instances().current),
      saved_other(instances().other),
      saved_has(instances().has_current),
      epoch(instances().room_epoch) {
  // Inside the block, other is the instance that opened it, so with_instances resolves -2 through
  // saved_other.
  instances().other = saved_current;
}
WithScope::~WithScope() {
  instances().current = saved_current;
  instances().other = saved_other;
  instances().has_current = saved_has;
}
}  // namespace detail

}  // namespace engine
