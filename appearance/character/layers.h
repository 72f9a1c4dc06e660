// The eight layer slots of a character, in their one order: the argument
// order of the initialising scripts and the drawing order, back to front.
#pragma once

#include <array>

#include "engine/value/var.h"

namespace engine {

inline constexpr int layer_count = 8;

// The caller's [row, direction] sprite tables, body first, hands last.
template <class Self>
std::array<var*, layer_count> layer_tables(Self& self) {
  return {&self.ani_body, &self.ani_feet, &self.ani_torso, &self.ani_legs,
          &self.ani_head, &self.ani_belt, &self.ani_eyes,  &self.ani_hands};
}

// The blend colour of each slot (the two lich lord objects only).
template <class Self>
std::array<var*, layer_count> layer_colours(Self& self) {
  return {&self.ani_body_color, &self.ani_feet_color, &self.ani_torso_color, &self.ani_legs_color,
          &self.ani_head_color, &self.ani_belt_color, &self.ani_eyes_color,  &self.ani_hands_color};
}

}  // namespace engine
