// The game without a window: start-up as in the windowed game, the first
// room, then a number of steps through a renderer that draws nothing. Prints
// nothing unless asked (--trace), apart from error lines.
//
// The pictures come from the resource block of --resources FILE (a built
// game program), else from this program's own block when one is appended;
// without either the game runs without pictures.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/headless/headless_platform.h"
#include "engine/render/renderer.h"
#include "engine/input/input.h"
#include "engine/instance/instance_store.h"
#include "engine/random/random.h"
#include "engine/loop/error_report.h"
#include "engine/resources/block_format.h"
#include "engine/resources/block_reader.h"
#include "engine/room/room.h"
#include "runtime/headless/options.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"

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

}  // namespace

int main(int argc, char** argv) {
  std::string problem;
  const auto options = engine::parse_headless_options(argc, argv, problem);
  if (!options) {
    std::printf("tamberlow-headless: %s\n", problem.c_str());
    return 2;
  }
  engine::set_platform(std::make_unique<engine::HeadlessPlatform>());
  engine::platform().open_window(500, 500);
  engine::event_system_initialize();
  engine::input_reset();
  if (options->seed) {
    engine::random_seed(*options->seed);
  } else {
    engine::random_seed_from_clock();
  }
  load_pictures(options->resources);
  engine::rooms_load();
  engine::game_start();
  for (int step = 1; step <= options->steps; ++step) {
    engine::ENGINE_events();
    engine::input_end_step();
    if (options->trace) {
      int count = 0;
      engine::with_instances(-3, [&count](engine::object_basic&) { ++count; });
      std::printf("step %d room %d instances %d\n", step, engine::room(), count);
    }
  }
  engine::game_ending();
  return 0;
}
