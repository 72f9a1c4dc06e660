// Text helpers of the game's code.
#pragma once

#include <string_view>

namespace engine {

// Length in bytes (a UTF-8 character outside ASCII counts each byte).
int string_length(std::string_view text);

}  // namespace engine
