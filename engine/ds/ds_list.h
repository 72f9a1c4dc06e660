// Lists of values by integer handle. Adding to, measuring or reading a
// handle that names no list first makes an empty list under it, so the
// unit registry (list 0) exists from its first use in a room.
#pragma once

#include <vector>

#include "engine/value/variant.h"

namespace engine {

int ds_list_create();
void ds_list_destroy(int handle);  // a handle without a list: nothing
void ds_list_add(int handle, const variant& value);
int ds_list_size(int handle);
// The entry at index; an index outside the list gives a never-assigned value.
variant ds_list_find_value(int handle, int index);
bool ds_list_exists(int handle);
// Every entry, for a walk that reads them in order (made empty under a
// handle with no list, as ds_list_size does). Valid until the list is
// destroyed; adding to it may move the entries.
const std::vector<variant>& ds_list_entries(int handle);

// Every list gone (between tests; the game never does this).
void ds_lists_reset();

// Grows whenever a list is destroyed (or all are): lists otherwise only
// grow at their end, so a reader that keeps what it learnt from a list's
// first entries can tell that they still stand while this is unchanged.
unsigned ds_lists_generation();

}  // namespace engine
