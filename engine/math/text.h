// Text helpers of the game's code.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Length in bytes (a UTF-8 character outside ASCII counts each byte).
int string_length(std::string_view text);
// A number's text in the shortest general "%g" form: 3, 12, 0.5.
std::string number_to_text(double value);

}  // namespace engine
