#include "program/command_line/quoted_word.h"

#include <cstdio>

namespace engine::command_line {

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte > 0x7e) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

std::string quoted_word(std::string_view word) {
  std::string out = "\"" + escaped(word.substr(0, max_quoted_bytes)) + "\"";
  if (word.size() > max_quoted_bytes) out += "... (" + std::to_string(word.size()) + " bytes)";
  return out;
}

}  // namespace engine::command_line
