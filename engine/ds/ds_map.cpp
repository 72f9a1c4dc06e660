/*
 * Keeps maps in a single store, each ordered by a Key built from a variant. Adding and looking up
 * build their keys the same way, so they agree on which values are equal. The lookups treat an
 * absent map as an empty one.
 */
#include "engine/ds/ds_map.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/ds/handle_store.h"

namespace engine {

namespace {

// A key by value: its kind, then its number or its text (NaN counts as 0,
// which keeps the ordering sound).
struct Key {
  variant::Kind kind;
  double number;
  std::string text;

  // The half that does not apply gets a fixed value, so equal strings give equal keys. The number
  // 1 becomes (1, "") and the string "1" becomes (0, "1"), which never match.
  explicit Key(const variant& v)
      : kind(v.kind()),
        number(v.is_string() || std::isnan(v.real()) ? 0 : v.real()),
        text(v.is_string() ? v.text() : "") {}
  bool operator<(const Key& other) const {
    return std::tie(kind, number, text) < std::tie(other.kind, other.number, other.text);
  }
};

using Map = std::map<Key, variant>;

HandleStore<Map>& maps() {
  static HandleStore<Map> store;
  return store;
}

}  // namespace

int ds_map_create() { return maps().create(); }

void ds_map_destroy(int handle) { maps().destroy(handle); }

void ds_map_add(int handle, const variant& key, const variant& value) {
  // emplace leaves a pair that is already there untouched, which is how the first value stays.
  maps().get_or_create(handle).emplace(Key(key), value);
}

bool ds_map_exists(int handle, const variant& key) {
  // Uses find and not get_or_create, so a query never brings a map into being.
  const Map* map = maps().find(handle);
  return map != nullptr && map->count(Key(key)) != 0;
}

variant ds_map_find_value(int handle, const variant& key) {
  const Map* map = maps().find(handle);
  if (map == nullptr) return variant{};
  const auto found = map->find(Key(key));
  return found == map->end() ? variant{} : found->second;
}

int ds_map_size(int handle) {
  const Map* map = maps().find(handle);
  return map == nullptr ? 0 : static_cast<int>(map->size());
}

void ds_maps_reset() { maps().clear(); }

}  // namespace engine
