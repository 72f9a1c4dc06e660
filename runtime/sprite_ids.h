// Sprite ids by name, from the sprite table.
#pragma once

namespace engine {

enum class sprite_id : int {
#define TAMBERLOW_SPRITE(id, name) name = id,
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
};

}  // namespace engine
