// The game without a window: the game's start-up and main loop on the
// headless platform, a number of steps through a renderer that draws
// nothing. Prints nothing unless asked (--trace), apart from error lines.
//
// The pictures come from the resource block of --resources FILE (a built
// game program), else from this program's own block when one is appended;
// without either the game runs without pictures.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/headless/headless_platform.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/render/renderer.h"
#include "engine/resources/block_format.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "program/game_start.h"
#include "program/headless/options.h"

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
  engine::StartOptions start;
  start.seed = options->seed;
  start.load_pictures = [&options] { load_pictures(options->resources); };
  engine::start_game(std::make_unique<engine::HeadlessPlatform>(), start);
  for (int step = 1; step <= options->steps; ++step) {
    engine::run_game_pass();
    if (options->trace) {
      int count = 0;
      engine::with_instances(-3, [&count](engine::object_basic&) { ++count; });
      std::printf("step %d room %d instances %d\n", step, engine::room(), count);
    }
  }
  engine::end_game();
  return 0;
}
