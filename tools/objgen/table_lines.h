// Reading the object tables line by line. Every fault names the file and
// the line it stands on and ends the generator with status 1, so a bad table
// stops the build with one clear line instead of an abort or a quiet pass.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace objgen {

// Where a line of a table stands.
struct Place {
  std::string path;
  int line = 0;
  // "<path>:<line>" (the path alone for line 0).
  std::string text() const;
};

[[noreturn]] void fail(const std::string& message);
[[noreturn]] void fail_at(const Place& place, const std::string& message);

std::string trim(const std::string& s);
std::vector<std::string> words(const std::string& s);
bool starts_with(const std::string& s, const std::string& prefix);

// A whole number written in decimal digits only, not above `limit`; false
// for a sign, other characters, an empty text or a value past the limit
// (however many digits it has).
bool whole_number(const std::string& digits, int limit, int& value);
// A number as the generated code can hold it ("-10000", "0.5").
bool real_number(const std::string& text);

// Calls line(text, place) for each line of the file.
template <class Line>
void for_each_line(const std::string& path, Line&& line) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  Place place{path, 0};
  for (std::string text; std::getline(in, text);) {
    ++place.line;
    line(text, place);
  }
}

}  // namespace objgen
