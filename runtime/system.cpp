// Start-up and close of the object runtime.
#include "engine/loop/error_report.h"
#include "runtime/objects.h"

namespace engine {

namespace {
// Gives the object and instance an error is reported against: -5 twice when nothing is current, -4
// twice when has_current is set but the pointer is null.
ErrorSubject current_subject() {
  const InstanceStore& store = instances();
  if (!store.has_current) return {-5, -5};
  if (!store.current) return {-4, -4};
  return {store.current->object_index, store.current->id};
}
}  // namespace

int event_system_initialize() {
  // Runs before the factory and parents are set, so those go onto the freshly reset store.
  instances_reset();
  InstanceStore& store = instances();
  store.factory = &construct_object;
  set_object_parents(object_parent);
  global_instance_hook = &ENGINE_global_instance();
  ldummy();
  dummy_0();
  set_error_subject_source(&current_subject);
  set_error_abort_hook(&ABORT_ON_ALL_ERRORS);
  return 0;
}

int game_ending() {
  shutdown_instances();
  return 0;
}

}  // namespace engine
