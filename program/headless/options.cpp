/*
 * Holds the help texts and turns the command line into a HeadlessOptions. The parser walks the
 * arguments once from left to right: switches set a flag, while options with a value also consume
 * the next argument. Numbers are checked here, but room names and file paths are stored as they
 * come and left to the caller. The first bad argument ends the parse with no result and a message
 * in `problem`.
 */
#include "program/headless/options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace engine {

const char* const headless_usage =
    "usage: tamberlow-headless [option ...]\n"
    "The game without a window: its start-up, the first room, then a number of\n"
    "steps through a renderer that draws nothing.\n";

// The 60 given here for --steps repeats the default of HeadlessOptions::steps, so the two must
// change together.
const char* const scripted_options_usage =
    "  --steps N         steps to run (60)\n"
    "  --seed N          seed of the random generator (default: from the clock)\n"
    "  --resources FILE  pictures from the resource block of FILE (default: this\n"
    "                    program's own block, if it carries one)\n"
    "  --room NAME       after game start, go to room NAME before the first step\n"
    "  --input FILE      scripted input, one action a line, reaching the game just\n"
    "                    before its step runs: <step> down <key code>,\n"
    "                    <step> up <key code>, <step> mouse <x> <y> (window pixels),\n"
    "                    <step> press left|right, <step> release left|right;\n"
    "                    # starts a comment\n"
    "  --trace           one line per step: step <n> room <id> instances <count>\n"
    "  --dump            after the last step, one line per live instance in id\n"
    "                    order: <id> <object> x=<x> y=<y> and every assigned local,\n"
    "                    then room <name> step <n>\n"
    "  --hash            after the last step: state <16 hex digits>, a hash of the\n"
    "                    room and every live instance\n"
    "  --help            this text\n"
    "A bad option or input line is reported and the program exits with status 2\n"
    "before running.\n";

namespace {

// Accepts the text when from_chars consumes it all and the value fits Number. With an unsigned
// Number a minus sign is refused, so "--seed -1" is an error, whereas -1 parses as an int and
// needs the caller's own range test.
template <class Number>
bool parse_number(const char* text, Number& out) {
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), out);
  return error == std::errc() && end == view.data() + view.size();
}

}  // namespace

std::optional<HeadlessOptions> parse_headless_options(int argc, const char* const* argv,
                                                      std::string& problem) {
  HeadlessOptions options;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg(argv[k]);
    // False for the last argument, so a closing "--steps" fails its branch and ends up in the
    // final else as incomplete.
    const bool has_value = k + 1 < argc;
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--hash") {
      options.hash = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--steps" && has_value) {
      // ++k moves to the value before the test, so argv[k] in the message is the rejected text
      // and, when the value is accepted, the loop resumes after it.
      if (!parse_number(argv[++k], options.steps) || options.steps < 0) {
        problem = std::string("--steps needs a whole number of 0 or more, not ") + argv[k];
        return std::nullopt;
      }
    } else if (arg == "--seed" && has_value) {
      std::uint64_t seed = 0;
      if (!parse_number(argv[++k], seed)) {
        problem = std::string("--seed needs a whole number of 0 or more, not ") + argv[k];
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--resources" && has_value) {
      options.resources = argv[++k];
    } else if (arg == "--room" && has_value) {
      options.room = argv[++k];
    } else if (arg == "--input" && has_value) {
      options.input = argv[++k];
    } else {
      problem = "unknown or incomplete option " + std::string(arg) + " (see --help)";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace engine
