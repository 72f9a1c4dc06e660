#include "engine/math/text.h"

#include <cstdio>

namespace engine {

int string_length(std::string_view text) { return static_cast<int>(text.size()); }

std::string number_to_text(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace engine
