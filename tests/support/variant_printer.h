// Game values in test failures as the game writes them: a number, a quoted
// string, or "never assigned".
#pragma once

#include <ostream>

#include "engine/value/variant.h"

namespace engine {

inline void PrintTo(const variant& value, std::ostream* out) {
  if (value.is_unassigned())
    *out << "never assigned";
  else if (value.is_string())
    *out << '"' << toString(value) << '"';
  else
    *out << toString(value);
}

}  // namespace engine
