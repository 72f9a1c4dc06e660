/*
 * Runs the game for a set number of steps from a command line. The options, the room name and the
 * input file are all checked before the platform is made, so a bad line ends with status 2 and no
 * window. Then start_game brings the game up, loading pictures through the callback given here,
 * and the loop delivers a step's input before running its pass. Reports are printed last, before
 * end_game deletes the instances they read.
 */
#include "program/headless/scripted_run.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/headless/input_script.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/resources/block_format.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_settings.h"
#include "program/game_start.h"
#include "program/headless/input_file.h"
#include "program/headless/options.h"
#include "program/headless/state_report.h"

namespace engine {

namespace {

bool ends_with_block_marker(const char* path) {
  // Opening at the end makes tellg the file size. A file shorter than the trailer is refused
  // first, since the seek back would go past its start.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() < static_cast<std::streamoff>(block::trailer_size)) return false;
  file.seekg(-static_cast<std::streamoff>(block::trailer_size), std::ios::end);
  char marker[4] = {};
  file.read(marker, sizeof marker);
  return file && std::memcmp(marker, block::trailer_marker, sizeof marker) == 0;
}

// The pictures of --resources FILE, else the program's own block: a
// windowed platform knows its program file; the headless one reads it only
// when a block is appended, and otherwise runs without pictures.
void load_pictures(const std::string& requested) {
  const auto report = [](const std::string& message) { report_error(message); };
  if (!requested.empty()) {
    block::read_file(requested, resources(), report);
  } else if (!platform().executable_path().empty()) {
    load_resource_block();
  } else if (ends_with_block_marker("/proc/self/exe")) {
    block::read_file("/proc/self/exe", resources(), report);
  }
}

// The id of the room named `name`; -1 with `problem` set when there is none.
int room_named(const std::string& name, std::string& problem) {
  // Collects the names passed over, so a failed search can list all rooms.
  std::string names;
  for (const RoomSettings& room : room_settings_table) {
    if (room.name == name) return room.id;
    names += " " + std::string(room.name);
  }
  problem = "no room is named " + name + " (the rooms:" + names + ")";
  return -1;
}

}  // namespace

int run_scripted_game(int argc, const char* const* argv, const char* program, const char* usage,
                      const std::function<std::unique_ptr<ScriptedPlatform>()>& make_platform) {
  std::string problem;
  const auto bad_line = [&] {
    std::printf("%s: %s\n", program, problem.c_str());
    return 2;
  };
  const auto options = parse_headless_options(argc, argv, problem);
  if (!options) return bad_line();
  if (options->help) {
    std::fputs(usage, stdout);
    std::fputs(scripted_options_usage, stdout);
    return 0;
  }
  // -1 stands both for no --room and for an unknown name; `problem` tells them apart.
  const int room = options->room.empty() ? -1 : room_named(options->room, problem);
  if (!problem.empty()) return bad_line();
  InputScript input;
  if (!options->input.empty()) {
    auto script = read_input_file(options->input, problem);
    if (!script) return bad_line();
    input = std::move(*script);
  }

  auto made = make_platform();
  // Taken before `made` is moved into start_game: the move leaves that pointer empty, but the
  // platform object stays where it is.
  ScriptedPlatform& scripted = *made;
  StartOptions start;
  start.seed = options->seed;
  // options may be captured by reference because start_game calls this before it returns.
  start.load_pictures = [&options] { load_pictures(options->resources); };
  if (!start_game(std::move(made), start)) return 1;
  if (room >= 0) room_goto(room);
  for (int step = 1; step <= options->steps; ++step) {
    input.deliver(step, scripted);
    run_game_pass();
    if (options->trace) {
      int count = 0;
      with_instances(-3, [&count](object_basic&) { ++count; });
      std::printf("step %d room %d instances %d\n", step, engine::room(), count);
    }
  }
  if (options->dump) std::fputs(state_dump(options->steps).c_str(), stdout);
  if (options->hash) std::fputs(state_hash().c_str(), stdout);
  end_game();
  return 0;
}

}  // namespace engine
