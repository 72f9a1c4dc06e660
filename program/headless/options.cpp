/*
 * Holds the help text and turns the argument list into a HeadlessOptions. Parsing goes through a
 * table that ties each switch to a field of one local struct, which is returned only if the whole
 * line was accepted. The text and the table are separate, so a new option has to be added to both.
 */
#include "program/headless/options.h"

#include "program/command_line/command_line.h"

namespace engine {

const char* const headless_usage =
    "usage: tamberlow-headless [option ...]\n"
    "The game without a window: its start-up, the first room, then a number of\n"
    "steps through a renderer that draws nothing.\n";

// The numbers here are typed by hand: 60 repeats the default of HeadlessOptions::steps and 4096
// repeats max_input_line_bytes, so a change to either has to be made here as well.
const char* const scripted_options_usage =
    "  --steps N         steps to run (60)\n"
    "  --seed N          seed of the random generator (default: from the clock)\n"
    "  --resources FILE  pictures from the resource block of FILE (default: this\n"
    "                    program's own block, if it carries one)\n"
    "  --room NAME       after game start, go to room NAME before the first step\n"
    "  --input FILE      scripted input (a regular file, lines of at most 4096\n"
    "                    bytes), one action a line, reaching the game just\n"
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
    "A bad option, input file or --resources file is reported on standard error\n"
    "and the program exits with status 2 before running; output that cannot be\n"
    "written ends it with status 1.\n";

std::optional<HeadlessOptions> parse_headless_options(int argc, const char* const* argv,
                                                      std::string& problem) {
  using namespace command_line;
  // Starts with the defaults of HeadlessOptions; a switch that is not given leaves its field as it
  // was.
  HeadlessOptions o;
  const Option options[] = {
      whole_number("--steps", o.steps, 0),
      whole_number("--seed", o.seed),
      text("--resources", o.resources),
      text("--room", o.room),
      text("--input", o.input),
      flag("--trace", o.trace),
      flag("--dump", o.dump),
      flag("--hash", o.hash),
      flag("--help", o.help),
  };
  problem = read_options(argc, argv, options);
  // Fields filled before the fault are dropped with `o`, so a caller cannot run on half a command
  // line.
  if (!problem.empty()) return std::nullopt;
  return o;
}

}  // namespace engine
