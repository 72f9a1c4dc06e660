// Maps from value to value by integer handle, a handle space of their own.
// Keys are compared as values: strings by their text, numbers by number.
#pragma once

#include "engine/value/variant.h"

namespace engine {

int ds_map_create();
void ds_map_destroy(int handle);
// Adds the pair; a key already present keeps its first value.
void ds_map_add(int handle, const variant& key, const variant& value);
bool ds_map_exists(int handle, const variant& key);
// The stored value; a missing key or map gives a never-assigned value.
variant ds_map_find_value(int handle, const variant& key);
int ds_map_size(int handle);

void ds_maps_reset();

}  // namespace engine
