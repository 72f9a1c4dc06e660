/*
 * Turns an argument list into typed variables through a table of options, and handles the exit
 * statuses and standard output around it. The factories bind each option to a caller's variable by
 * reference, and read_options finds the matching entry and lets its function check and store the
 * value. Faults travel back as text, where an empty string means success, so nothing here throws
 * or exits by itself.
 */
#include "program/command_line/command_line.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "program/command_line/quoted_word.h"

namespace engine::command_line {

namespace {

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads `text` into `out` when it is a whole number from least to most; the
// fault otherwise, in words that name the option.
template <class Number>
std::string read_number(std::string_view name, const char* value, Number least, Number most,
                        Number& out) {
  const std::string_view text(value);
  const std::string range = std::to_string(least) + " or more";
  // Digits are checked first because from_chars would accept a minus sign for int and stop quietly
  // at trailing text such as the "x" in "12x".
  if (!all_digits(text))
    return std::string(name) + " needs a whole number of " + range + ", not " + quoted_word(text);
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // On overflow from_chars leaves number at 0, so this test must precede the one against least, or
  // a huge value would be reported as not a whole number.
  if (error == std::errc::result_out_of_range || number > most)
    return std::string(name) + " " + quoted_word(text) + " is too large; the largest allowed is " +
           std::to_string(most);
  if (error != std::errc() || end != text.data() + text.size() || number < least)
    return std::string(name) + " needs a whole number of " + range + ", not " + quoted_word(text);
  out = number;
  return "";
}

}  // namespace

Option flag(std::string_view name, bool& set) {
  // The closure keeps a reference, so the variable must outlive the table.
  return {name, false, [&set](const char*) {
            set = true;
            return std::string();
          }};
}

Option text(std::string_view name, std::optional<std::string>& out) {
  return {name, true, [&out](const char* value) {
            out = value;
            return std::string();
          }};
}

Option whole_number(std::string_view name, int& out, int least, int most) {
  return {name, true, [name, &out, least, most](const char* value) {
            return read_number(name, value, least, most, out);
          }};
}

Option whole_number(std::string_view name, std::uint64_t& out) {
  return {name, true, [name, &out](const char* value) {
            return read_number<std::uint64_t>(name, value, 0,
                                              std::numeric_limits<std::uint64_t>::max(), out);
          }};
}

Option whole_number(std::string_view name, std::optional<std::uint64_t>& out) {
  return {name, true, [name, &out](const char* value) {
            std::uint64_t number = 0;
            std::string fault = read_number<std::uint64_t>(
                name, value, 0, std::numeric_limits<std::uint64_t>::max(), number);
            // Assigned only on success, so an absent or faulty option stays distinguishable from a
            // given 0.
            if (fault.empty()) out = number;
            return fault;
          }};
}

std::string read_options(int argc, const char* const* argv, std::span<const Option> options) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg(argv[k]);
    const Option* option = nullptr;
    for (const Option& candidate : options)
      if (candidate.name == arg) option = &candidate;
    if (!option) return "unknown option " + quoted_word(arg) + " (see --help)";
    if (option->has_value && k + 1 >= argc) return std::string(arg) + " needs a value (see --help)";
    // The value is taken whatever it looks like: in "--steps --trace" the second word goes to
    // --steps. Options before a fault have already been stored.
    std::string fault = option->take(option->has_value ? argv[++k] : nullptr);
    if (!fault.empty()) return fault;
  }
  return "";
}

int refuse(const char* program, const std::string& problem) {
  std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
  return 2;
}

void keep_standard_output_taken() {
#ifndef _WIN32
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  int taken = -1;
  do {
    // open returns the lowest free descriptor: with 0 and 1 both closed, the first pass gets 0 and
    // the second gets 1, which ends the loop.
    taken = open("/dev/null", O_RDONLY);  // a closed standard input is taken on the way
  } while (taken >= 0 && taken < STDOUT_FILENO);
  if (taken > STDOUT_FILENO) {
    dup2(taken, STDOUT_FILENO);
    close(taken);
  }
#endif
}

int finish_output(const char* program) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  // Saved at once, since later library calls may change errno.
  const int reason = errno;
  // ferror also catches a write that failed earlier, even when this last flush succeeds; its cause
  // is then no longer known.
  if (flushed && !std::ferror(stdout)) return 0;
  if (!flushed && reason != 0)
    std::fprintf(stderr, "%s: standard output cannot be written (%s)\n", program,
                 std::strerror(reason));
  else
    std::fprintf(stderr, "%s: standard output cannot be written\n", program);
  return 1;
}

}  // namespace engine::command_line
