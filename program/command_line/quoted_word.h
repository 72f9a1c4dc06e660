// How an error line shows a word it rejects: in double quotes, at most
// max_quoted_bytes of it, every byte outside printable ASCII (and the quote
// and backslash) escaped, so a huge or binary word neither floods the
// terminal nor reaches it raw:
//   "6x"   "\x7fELF\x02"   "99999...9"... (20000000 bytes)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::command_line {

inline constexpr std::size_t max_quoted_bytes = 60;

std::string quoted_word(std::string_view word);

// The text whole and without quotes, its bytes outside printable ASCII
// escaped the same way (a file's name before its line number, a message of
// the resource block's reader).
std::string escaped(std::string_view text);

}  // namespace engine::command_line
