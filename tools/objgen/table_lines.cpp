/*
 * Holds the text helpers and the two ways to stop that the table readers share. Faults go through
 * fail_at to fail, which prints to stderr and exits, so neither returns to its caller.
 */
#include "tools/objgen/table_lines.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace objgen {

std::string Place::text() const { return line > 0 ? path + ":" + std::to_string(line) : path; }

void fail(const std::string& message) {
  std::cerr << "objgen: " << message << "\n";
  std::exit(1);
}

void fail_at(const Place& place, const std::string& message) {
  fail(place.text() + ": " + message);
}

std::string trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

bool whole_number(const std::string& digits, int limit, int& value) {
  if (digits.empty()) return false;
  long long total = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    total = total * 10 + (c - '0');
    // Checked at each digit, so total never exceeds the int limit before the next multiplication.
    // With limit 11, "12" goes 1, then 12, and fails; value is written only on success.
    if (total > limit) return false;  // stops before any overflow
  }
  value = static_cast<int>(total);
  return true;
}

bool real_number(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The end check refuses trailing text such as "1x"; isfinite refuses "inf", "nan" and overflow
  // such as "1e999".
  return *end == '\0' && std::isfinite(value);
}

}  // namespace objgen
