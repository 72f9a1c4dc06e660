// tamberlow-soak: the game played headless for a long while by the soak's
// player (soak_player.h), from its own start like tamberlow-headless, with
// the pictures of the resource block appended to this program (or of
// --resources FILE). Built in the sanitizer tree too, where any
// AddressSanitizer or UndefinedBehaviorSanitizer report ends it with a
// failure. Besides that it checks, and exits 1 when one fails:
//   - nothing outlives its room: every visit of the menu room holds only the
//     menu room's own two instances;
//   - instance counts stay bounded: never more than instance_bound live;
//   - memory stays flat after warm-up: the live allocations at every visit
//     of the menu room after warm-up (the first quarter of the run, in which
//     the containers reach the sizes the biggest rooms ask of them) stay
//     within memory_slack of the first such visit;
//   - with --every-room, every room was entered and every area of both
//     chains was left by its way on (the next area, or the victory room).
// It prints its figures at the end. scripts/soak runs the hour-long form.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/headless/headless_platform.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "levels/rooms/room_settings.h"
#include "program/game_start.h"
#include "program/headless/state_report.h"
#include "tests/soak/memory_figures.h"
#include "tests/soak/soak_player.h"

namespace {

constexpr int instance_bound = 3000;
constexpr std::int64_t memory_slack = 1024 * 1024;
constexpr int menu_room_instances = 2;  // the parchment and one menu

const char* const usage =
    "usage: tamberlow-soak [option ...]\n"
    "The game played headless by seeded random input round every room.\n"
    "  --steps N          steps to run (108000, an hour of play)\n"
    "  --seed N           seed of the game's random generator and of the input (3)\n"
    "  --resources FILE   pictures from the resource block of FILE (default: this\n"
    "                     program's own block)\n"
    "  --write-input FILE the input as a tamberlow-headless --input file (no\n"
    "                     enemy is then struck down, so the file replays the run)\n"
    "  --every-room       fail unless every room was entered and every area of\n"
    "                     both chains was left by its way on\n"
    "  --hash             print the state hash after the last step\n"
    "  --trace            print every room change: step <n> <room> -> <room>\n"
    "  --memory-trace     print the live bytes at every visit of the menu room\n";

struct Options {
  long steps = 108000;
  std::uint64_t seed = 3;
  std::string resources, write_input;
  bool every_room = false, hash = false, memory_trace = false, trace = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    const bool has_value = k + 1 < argc;
    if (arg == "--steps" && has_value) {
      o.steps = std::strtol(argv[++k], nullptr, 10);
    } else if (arg == "--seed" && has_value) {
      o.seed = std::strtoull(argv[++k], nullptr, 10);
    } else if (arg == "--resources" && has_value) {
      o.resources = argv[++k];
    } else if (arg == "--write-input" && has_value) {
      o.write_input = argv[++k];
    } else if (arg == "--every-room") {
      o.every_room = true;
    } else if (arg == "--hash") {
      o.hash = true;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--memory-trace") {
      o.memory_trace = true;
    } else {
      return false;
    }
  }
  return o.steps > 0;
}

double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::string room_name(int id) {
  for (const engine::RoomSettings& room : engine::room_settings_table)
    if (room.id == id) return std::string(room.name);
  return "?";
}

int live_instances() { return static_cast<int>(engine::instances().by_id.size()); }

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs(usage, stdout);
    return 2;
  }
  std::FILE* script = nullptr;
  if (!options.write_input.empty() && !(script = std::fopen(options.write_input.c_str(), "w"))) {
    std::printf("tamberlow-soak: cannot write %s\n", options.write_input.c_str());
    return 2;
  }

  auto made = std::make_unique<engine::HeadlessPlatform>();
  engine::HeadlessPlatform& platform = *made;
  engine::StartOptions start;
  start.seed = options.seed;
  const std::string pictures = options.resources.empty() ? "/proc/self/exe" : options.resources;
  start.load_pictures = [&pictures] {
    engine::block::read_file(pictures, engine::resources(),
                             [](const std::string& message) { engine::report_error(message); });
  };
  const auto began = std::chrono::steady_clock::now();
  engine::start_game(std::move(made), start);
  soak::SoakPlayer player(options.seed, script);

  const long warm_up = options.steps / 4;
  bool failed = false;
  bool warm = false;
  soak::MemoryFigures at_warm_up, at_end, most{};
  long warm_step = 0;
  int most_instances = 0, most_room = -1, menu_visits = 0;
  int previous_room = engine::room();
  for (long step = 1; step <= options.steps; ++step) {
    player.before_step(static_cast<int>(step), platform);
    engine::run_game_pass();
    player.after_step();
    const int room = engine::room();
    const int live = live_instances();
    if (live > most_instances) most_instances = live, most_room = room;
    if (live > instance_bound) {
      std::printf("step %ld: %d instances live in %s, more than %d\n", step, live,
                  room_name(room).c_str(), instance_bound);
      failed = true;
      break;
    }
    if (options.trace && room != previous_room)
      std::printf("step %ld %s -> %s\n", step, room_name(previous_room).c_str(),
                  room_name(room).c_str());
    // The first step in the menu room, after a room left behind.
    if (room == engine::rm_menu && previous_room != engine::rm_menu) {
      ++menu_visits;
      if (live != menu_room_instances) {
        std::printf("step %ld: the menu room holds %d instances, not %d\n", step, live,
                    menu_room_instances);
        failed = true;
      }
      const soak::MemoryFigures now = soak::memory_now();
      if (options.memory_trace)
        std::printf("step %ld: %" PRId64 " bytes live in the menu room, after %s\n", step,
                    now.live_bytes, room_name(previous_room).c_str());
      if (!warm && step >= warm_up) {
        warm = true;
        at_warm_up = now;
        warm_step = step;
      }
      if (warm) {
        at_end = now;
        if (now.live_bytes > most.live_bytes) most = now;
        if (now.live_bytes > at_warm_up.live_bytes + memory_slack) {
          std::printf("step %ld: %.2f MB live in the menu room, %.2f MB at warm-up (step %ld)\n",
                      step, megabytes(now.live_bytes), megabytes(at_warm_up.live_bytes), warm_step);
          failed = true;
        }
      }
    }
    previous_room = room;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (options.hash) std::fputs(engine::state_hash().c_str(), stdout);
  engine::end_game();
  if (script) std::fclose(script);

  const soak::SoakCounts& counts = player.counts();
  std::printf("soak: %ld steps, seed %" PRIu64 ", %.1f s\n", options.steps, options.seed, seconds);
  std::string entered, missing;
  for (const engine::RoomSettings& room : engine::room_settings_table) {
    const auto found = counts.room_entries.find(room.id);
    const int times = found == counts.room_entries.end() ? 0 : found->second;
    entered += " " + std::string(room.name) + " " + std::to_string(times);
    if (!times) missing += " " + std::string(room.name);
  }
  std::printf("rooms entered:%s\n", entered.c_str());
  std::printf(
      "wizard deaths %d, areas left by Escape %d and by their way on %d, enemies struck down %d, "
      "credits read %d\n",
      counts.deaths, counts.escapes, counts.exits, counts.struck_down, counts.credits);
  std::printf("whole chains from area 1.1 to the victory room: %d plain, %d challenge\n",
              counts.whole_chains[0], counts.whole_chains[1]);
  std::printf("instances: at most %d live (in %s), %d in the menu room at each of %d visits\n",
              most_instances, room_name(most_room).c_str(), menu_room_instances, menu_visits);
  if (warm)
    std::printf(
        "memory in the menu room: %.2f MB live, %.1f MB resident at warm-up (step %ld); "
        "%.2f MB live, %.1f MB resident at the end; at most %.2f MB live\n",
        megabytes(at_warm_up.live_bytes), megabytes(at_warm_up.resident_bytes), warm_step,
        megabytes(at_end.live_bytes), megabytes(at_end.resident_bytes), megabytes(most.live_bytes));
  else
    std::printf("memory: no visit of the menu room after warm-up (step %ld)\n", warm_up);
  if (options.every_room && !missing.empty()) {
    std::printf("rooms never entered:%s\n", missing.c_str());
    failed = true;
  }
  std::string not_left;
  for (const engine::RoomSettings& room : engine::room_settings_table)
    if (room.id != engine::rm_init && room.id != engine::rm_menu && room.id != engine::rm_victory &&
        !counts.ways_on_taken.count(room.id))
      not_left += " " + std::string(room.name);
  if (options.every_room && !not_left.empty()) {
    std::printf("areas never left by their way on:%s\n", not_left.c_str());
    failed = true;
  }
  std::puts(failed ? "soak: failed" : "soak: passed");
  return failed ? 1 : 0;
}
