/*
 * Narrows the size to int, so the text's length must fit in one.
 */
#include "engine/math/text.h"

namespace engine {

int string_length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace engine
