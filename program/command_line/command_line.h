// The command lines of the project's own programs (tamberlow-headless, the
// replay programs, the soak), read one way. Each program lists its options
// in a table; every value is checked as it is read, and the first fault is
// the whole answer. A program refuses a bad command line, input file or
// resource file before it runs anything: one line on standard error,
// status 2 (refuse). Output that could not be written ends it with status 1
// and a line on standard error (finish_output).
//
//   bool trace = false;
//   int steps = 60;
//   const Option options[] = {flag("--trace", trace), whole_number("--steps", steps, 0)};
//   if (const std::string problem = read_options(argc, argv, options); !problem.empty())
//     return refuse("tamberlow-headless", problem);
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::command_line {

struct Option {
  std::string_view name;  // "--steps"
  bool has_value = true;
  // Takes the value (nullptr for a flag); "" or what is wrong with it.
  std::function<std::string(const char* value)> take;
};

Option flag(std::string_view name, bool& set);
// Any text, the empty one too: what it names is checked once it is known.
Option text(std::string_view name, std::optional<std::string>& out);
// A whole number in decimal digits from `least` to `most`.
Option whole_number(std::string_view name, int& out, int least,
                    int most = std::numeric_limits<int>::max());
Option whole_number(std::string_view name, std::uint64_t& out);
Option whole_number(std::string_view name, std::optional<std::uint64_t>& out);

// Reads argv[1..] against the table: "" or the first fault (an unknown
// option, one without its value, a bad value).
std::string read_options(int argc, const char* const* argv, std::span<const Option> options);

// Prints "<program>: <problem>" on standard error; returns 2.
int refuse(const char* program, const std::string& problem);

// A closed standard output is taken by a descriptor that refuses writes, so
// nothing the program opens later (an input file, the window system's
// connection) can receive what it prints, and the loss shows at the end.
void keep_standard_output_taken();

// Flushes standard output: 0, or 1 after a line on standard error when
// anything written to it was lost (a full disk, a closed stream).
int finish_output(const char* program);

}  // namespace engine::command_line
