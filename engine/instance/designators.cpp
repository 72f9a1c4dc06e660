/*
 * Resolves a designator number to one instance or null: negative codes name a role, and an object
 * index gives the first live entry of that object's list.
 */
#include "engine/instance/instance_store.h"

namespace engine {

object_basic* global_instance_hook = nullptr;

object_basic* fetch_instance_by_other_designator(int designator) {
  InstanceStore& store = instances();
  if (designator == -1 || designator == -7) return store.current;
  if (designator == -2) return store.other;
  if (designator == -3) return first_live(store.all) ? first_live(store.all)->instance : nullptr;
  if (designator == -5) return global_instance_hook;
  if (designator >= 0 && designator < object_index_limit) {
    Link* first = first_live(store.objects[designator]);
    return first ? first->instance : nullptr;
  }
  // Reached by -4, for example, or an index at the limit.
  return nullptr;
}

}  // namespace engine
