// The wizard as the levels reach him. They stand below the fighters and may
// not include his class, so they name his object by its index; as a
// designator it is his first instance.
#pragma once

#include "runtime/names/resource_ids.h"

namespace engine {

constexpr int player_object = object_id("obj_player");

}  // namespace engine
