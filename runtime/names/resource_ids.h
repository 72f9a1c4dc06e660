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
