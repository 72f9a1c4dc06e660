// Whether a held id still names a living instance.
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/value/variant.h"

namespace engine {

// target, attack_target and master hold an instance id or -1 for none; -1
// is never taken as the designator of the holder itself.
inline bool is_alive(const variant& id) {
  return id != variant(-1) && instance_exists(id.to_int());
}

}  // namespace engine
