// The game without a window: the game's start-up and main loop on the
// headless platform, a number of steps through a renderer that draws
// nothing. Prints nothing unless asked (--trace, --dump, --hash), apart from
// error lines; `--help` lists the options. The game's code is the same as in
// the windowed game: these options only drive it and look at it.
//
// The pictures come from the resource block of --resources FILE (a built
// game program), else from this program's own block when one is appended;
// without either the game runs without pictures.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/headless/headless_platform.h"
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

namespace {

bool ends_with_block_marker(const char* path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file || file.tellg() < static_cast<std::streamoff>(engine::block::trailer_size)) return false;
  file.seekg(-static_cast<std::streamoff>(engine::block::trailer_size), std::ios::end);
  char marker[4] = {};
  file.read(marker, sizeof marker);
  return file && std::memcmp(marker, engine::block::trailer_marker, sizeof marker) == 0;
}

void load_pictures(const std::string& requested) {
  const auto report = [](const std::string& message) { engine::report_error(message); };
  if (!requested.empty()) {
    engine::block::read_file(requested, engine::resources(), report);
  } else if (ends_with_block_marker("/proc/self/exe")) {
    engine::block::read_file("/proc/self/exe", engine::resources(), report);
  }
}

// The id of the room named `name`; -1 with `problem` set when there is none.
int room_named(const std::string& name, std::string& problem) {
  std::string names;
  for (const engine::RoomSettings& room : engine::room_settings_table) {
    if (room.name == name) return room.id;
    names += " " + std::string(room.name);
  }
  problem = "no room is named " + name + " (the rooms:" + names + ")";
  return -1;
}

int bad_line(const std::string& problem) {
  std::printf("tamberlow-headless: %s\n", problem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string problem;
  const auto options = engine::parse_headless_options(argc, argv, problem);
  if (!options) return bad_line(problem);
  if (options->help) {
    std::fputs(engine::headless_usage, stdout);
    return 0;
  }
  const int room = options->room.empty() ? -1 : room_named(options->room, problem);
  if (!problem.empty()) return bad_line(problem);
  engine::InputScript input;
  if (!options->input.empty()) {
    auto script = engine::read_input_file(options->input, problem);
    if (!script) return bad_line(problem);
    input = std::move(*script);
  }

  auto platform = std::make_unique<engine::HeadlessPlatform>();
  engine::HeadlessPlatform& headless = *platform;
  engine::StartOptions start;
  start.seed = options->seed;
  start.load_pictures = [&options] { load_pictures(options->resources); };
  engine::start_game(std::move(platform), start);
  if (room >= 0) engine::room_goto(room);
  for (int step = 1; step <= options->steps; ++step) {
    input.deliver(step, headless);
    engine::run_game_pass();
    if (options->trace) {
      int count = 0;
      engine::with_instances(-3, [&count](engine::object_basic&) { ++count; });
      std::printf("step %d room %d instances %d\n", step, engine::room(), count);
    }
  }
  if (options->dump) std::fputs(engine::state_dump(options->steps).c_str(), stdout);
  if (options->hash) std::fputs(engine::state_hash().c_str(), stdout);
  engine::end_game();
  return 0;
}
