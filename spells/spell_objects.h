// Event bodies that many of the spell objects share to the letter.
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/value/variant.h"

namespace engine {

// A step that keeps the object drawn by its height on the screen: the
// lower it stands, the later it draws.
template <class Self>
variant draw_by_height(Self& self) {
  self.set_depth(-self.y);
  return 0;
}

// The end of the object: its lifetime alarm, or what stops it.
inline variant end_of_life() {
  instance_destroy();
  return 0;
}

}  // namespace engine
