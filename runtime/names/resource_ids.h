// Resource ids by name, checked at compile time: object_index_of("obj_camera")
// is 2. An unknown name gives -1 (and fails a constexpr use that expects an id).
#pragma once

#include <string_view>

namespace engine {

constexpr int object_index_of(std::string_view name) {
#define TAMBERLOW_OBJECT(index, object_name) \
  if (name == #object_name) return index;
#include "runtime/object_index.def"
#undef TAMBERLOW_OBJECT
  return -1;
}

// The index of a named object, for code in a layer below the one that owns
// the object's class (the spells name the slimes their circles call up, the
// levels the wizard): a name the index lacks does not compile.
consteval int object_id(std::string_view name) {
  const int index = object_index_of(name);
  if (index < 0) throw "no object of that name in runtime/object_index.def";
  return index;
}

constexpr int sprite_index_of(std::string_view name) {
#define TAMBERLOW_SPRITE(id, sprite_name) \
  if (name == #sprite_name) return id;
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
  return -1;
}

constexpr int background_index_of(std::string_view name) {
#define TAMBERLOW_BACKGROUND(id, background_name) \
  if (name == #background_name) return id;
#include "runtime/background_index.def"
#undef TAMBERLOW_BACKGROUND
  return -1;
}

}  // namespace engine
