/*
 * Creates and destroys instances and answers whether, and how many, exist. Creation goes through
 * the installed factory, and instance_create then runs the create event with the new instance
 * current; instance_create_id runs no event here and leaves the id counter alone.
 */
#include "engine/instance/instance_store.h"

namespace engine {

namespace {
object_basic* construct(int x, int y, int object, int id) {
  InstanceStore& store = instances();
  if (!store.factory || object < 0 || object >= object_index_limit) return nullptr;
  return store.factory(object, x, y, id);
}
}  // namespace

int instance_create(int x, int y, int object) {
  InstanceStore& store = instances();
  // The id is spent even when construction fails: a failed first call returns -1, and the next
  // instance gets 270481.
  const int id = store.maxid++;
  object_basic* instance = construct(x, y, object, id);
  if (!instance) return -1;
  {
    CurrentScope scope(instance);
    instance->myevent_create();
  }
  return id;
}

object_basic* instance_create_id(int x, int y, int object, int id) {
  return construct(x, y, object, id);
}

void instance_destroy(object_basic* instance) {
  if (!instance || instance->destroy_started || !instance->in_lists) return;
  // Set before the event runs, so a destroy event that destroys its own instance returns at the
  // check above instead of recursing.
  instance->destroy_started = true;
  {
    CurrentScope scope(instance);
    instance->myevent_destroy();
  }
  instance->unlink();
}

void instance_destroy() { instance_destroy(current_instance()); }

bool instance_exists(int designator) {
  if (designator >= 0 && designator < object_index_limit)
    return instances().objects[designator].count() > 0;
  object_basic* found = fetch_instance_by_int(designator);
  return found && designator != -5;
}

int instance_number(int object) {
  if (object < 0 || object >= object_index_limit) return 0;
  return instances().objects[object].count();
}

}  // namespace engine
