#include "program/command_line/quoted_word.h"

#include <cstdio>

namespace engine::command_line {

namespace {

// The text with every byte outside printable ASCII as \xHH and, inside
// quotes, the quote and the backslash after a backslash.
std::string escape(std::string_view text, bool in_quotes) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (in_quotes && (c == '"' || c == '\\')) {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte > 0x7e) {
      char escaped_byte[5];
      std::snprintf(escaped_byte, sizeof escaped_byte, "\\x%02x", byte);
      out += escaped_byte;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string escaped(std::string_view text) { return escape(text, false); }

std::string quoted_word(std::string_view word) {
  std::string out = "\"" + escape(word.substr(0, max_quoted_bytes), true) + "\"";
  if (word.size() > max_quoted_bytes) out += "... (" + std::to_string(word.size()) + " bytes)";
  return out;
}

}  // namespace engine::command_line
