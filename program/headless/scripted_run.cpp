/*
 * Runs a scripted game from its command line to its exit status. The options are parsed, then the
 * room name, input script and resource file are checked into one Prepared value before a platform
 * is even made, so a fault there ends the run with nothing started. The platform is then handed to
 * the game's start-up, while a reference kept here feeds it the script before each pass. Reports
 * are printed while the instances still exist, and shutdown comes last.
 */
#include "program/headless/scripted_run.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "engine/headless/input_script.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/resources/block_format.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_settings.h"
#include "program/command_line/command_line.h"
#include "program/command_line/quoted_word.h"
#include "program/command_line/resources_file.h"
#include "program/game_start.h"
#include "program/headless/input_file.h"
#include "program/headless/options.h"
#include "program/headless/state_report.h"

namespace engine {

namespace {

using namespace command_line;

bool ends_with_block_marker(const char* path) {
  // Opened at its end, so tellg gives the file's size. A file shorter than the trailer is turned
  // away before the seek, which would otherwise land before its start.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() < static_cast<std::streamoff>(block::trailer_size)) return false;
  file.seekg(-static_cast<std::streamoff>(block::trailer_size), std::ios::end);
  char marker[4] = {};
  file.read(marker, sizeof marker);
  // A failed seek or a short read leaves the stream false, so the marker is compared only when all
  // four bytes arrived.
  return file && std::memcmp(marker, block::trailer_marker, sizeof marker) == 0;
}

// The program's own block: a windowed platform knows its program file; the
// headless one reads it only when a block is appended, and otherwise runs
// without pictures. Its problems are the game's: reported, and play goes on.
void load_own_pictures() {
  const auto report = [](const std::string& message) { report_error(message); };
  if (!platform().executable_path().empty()) {
    load_resource_block();
  } else if (ends_with_block_marker("/proc/self/exe")) {
    block::read_file("/proc/self/exe", resources(), report);
  }
}

// The id of the room named `name`; -1 with `problem` set when there is none.
int room_named(const std::string& name, std::string& problem) {
  // Gathers the names passed over, so that when no room matches the message can list them all.
  std::string names;
  for (const RoomSettings& room : room_settings_table) {
    if (room.name == name) return room.id;
    names += " " + std::string(room.name);
  }
  problem = "no room is named " + quoted_word(name) + " (the rooms:" + names + ")";
  return -1;
}

// Everything the command line names, read and checked before the game
// starts: "" or the first fault.
struct Prepared {
  // Stays -1 when no --room is given, which later means the first room is kept.
  int room = -1;
  InputScript input;
  std::optional<ResourceStore> pictures;  // of --resources FILE
};

// Checks the room, then the input file, then the resource file, and stops at the first fault. On
// success `problem` is still empty at the end.
std::string prepare(const HeadlessOptions& options, Prepared& prepared) {
  std::string problem;
  if (options.room && (prepared.room = room_named(*options.room, problem)) < 0) return problem;
  if (options.input) {
    auto script = read_input_file(*options.input, problem);
    if (!script) return problem;
    prepared.input = std::move(*script);
  }
  if (options.resources) {
    // Created before reading, since its mere presence later makes the game take these pictures
    // instead of its own.
    prepared.pictures.emplace();
    problem = read_resources_file(*options.resources, *prepared.pictures);
  }
  return problem;
}

// Steps count from 1, as in the script. Input is delivered before the pass so that the step sees
// it, and the trace counts the instances left after it. With --steps 0 nothing runs, but a dump or
// hash still shows the state after start-up.
void run_steps(const HeadlessOptions& options, const InputScript& input,
               ScriptedPlatform& scripted) {
  for (int step = 1; step <= options.steps; ++step) {
    input.deliver(step, scripted);
    run_game_pass();
    if (options.trace) {
      int count = 0;
      with_instances(-3, [&count](object_basic&) { ++count; });
      std::printf("step %d room %d instances %d\n", step, engine::room(), count);
    }
  }
}

}  // namespace

int run_scripted_game(int argc, const char* const* argv, const char* program, const char* usage,
                      const std::function<std::unique_ptr<ScriptedPlatform>()>& make_platform) {
  keep_standard_output_taken();
  std::string problem;
  const auto options = parse_headless_options(argc, argv, problem);
  if (!options) return refuse(program, problem);
  if (options->help) {
    std::fputs(usage, stdout);
    std::fputs(scripted_options_usage, stdout);
    return finish_output(program);
  }
  Prepared prepared;
  problem = prepare(*options, prepared);
  if (!problem.empty()) return refuse(program, problem);

  auto made = make_platform();
  // Taken before the pointer is moved into start_game. The move hands over ownership but leaves
  // the object where it is, so the reference still reaches the game's platform.
  ScriptedPlatform& scripted = *made;
  StartOptions start;
  start.seed = options->seed;
  // Captures `prepared` by reference, so that has to outlive start_game. The store is moved out,
  // which makes this good for one call only.
  start.load_pictures = [&prepared] {
    if (prepared.pictures)
      resources() = std::move(*prepared.pictures);
    else
      load_own_pictures();
  };
  if (!start_game(std::move(made), start)) return 1;
  if (prepared.room >= 0) room_goto(prepared.room);
  run_steps(*options, prepared.input, scripted);
  // Both reports have to come before end_game, which deletes the instances they describe.
  if (options->dump) std::fputs(state_dump(options->steps).c_str(), stdout);
  if (options->hash) std::fputs(state_hash().c_str(), stdout);
  end_game();
  return finish_output(program);
}

}  // namespace engine
