/*
 * Keeps every list in one store, reached by integer handle. Adding, measuring and reading go
 * through get_or_create, so even a read can leave a new empty list behind, while ds_list_exists
 * creates nothing.
 */
#include "engine/ds/ds_list.h"

#include "engine/ds/handle_store.h"

namespace engine {

namespace {

HandleStore<std::vector<variant>>& lists() {
  static HandleStore<std::vector<variant>> store;
  return store;
}

unsigned generation = 0;

}  // namespace

int ds_list_create() { return lists().create(); }

void ds_list_destroy(int handle) {
  lists().destroy(handle);
  // A later create may reuse this handle, so the handle alone cannot show that the list changed;
  // the counter can. It rises even when no list was there.
  ++generation;
}

void ds_list_add(int handle, const variant& value) {
  lists().get_or_create(handle).push_back(value);
}

int ds_list_size(int handle) { return static_cast<int>(lists().get_or_create(handle).size()); }

variant ds_list_find_value(int handle, int index) {
  const auto& list = lists().get_or_create(handle);
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return variant{};
  return list[static_cast<std::size_t>(index)];
}

bool ds_list_exists(int handle) { return lists().exists(handle); }

const std::vector<variant>& ds_list_entries(int handle) { return lists().get_or_create(handle); }

void ds_lists_reset() {
  lists().clear();
  ++generation;
}

unsigned ds_lists_generation() { return generation; }

}  // namespace engine
