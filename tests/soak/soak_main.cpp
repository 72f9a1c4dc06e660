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
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/headless/headless_platform.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "levels/rooms/room_settings.h"
#include "program/command_line/command_line.h"
#include "program/command_line/quoted_word.h"
#include "program/command_line/resources_file.h"
#include "program/game_start.h"
#include "program/headless/state_report.h"
#include "tests/soak/memory_figures.h"
#include "tests/soak/soak_player.h"

namespace {

constexpr int instance_bound = 3000;
constexpr std::int64_t memory_slack = 1024 * 1024;
constexpr int menu_room_instances = 2;  // the parchment and one menu
constexpr const char* program = "tamberlow-soak";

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
    "  --memory-trace     print the live bytes at every visit of the menu room\n"
    "  --help             this text\n"
    "A bad option or --resources file is reported on standard error and the\n"
    "program exits with status 2 before running; a failed check, or output that\n"
    "cannot be written, ends it with status 1.\n";

struct Options {
  int steps = 108000;
  std::uint64_t seed = 3;
  std::optional<std::string> resources, write_input;
  bool every_room = false, hash = false, memory_trace = false, trace = false, help = false;
};

std::string read_command_line(int argc, char** argv, Options& o) {
  using namespace engine::command_line;
  const Option options[] = {
      whole_number("--steps", o.steps, 1),
      whole_number("--seed", o.seed),
      text("--resources", o.resources),
      text("--write-input", o.write_input),
      flag("--every-room", o.every_room),
      flag("--hash", o.hash),
      flag("--trace", o.trace),
      flag("--memory-trace", o.memory_trace),
      flag("--help", o.help),
  };
  return read_options(argc, argv, options);
}

double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::string room_name(int id) {
  for (const engine::RoomSettings& room : engine::room_settings_table)
    if (room.id == id) return std::string(room.name);
  return "?";
}

int live_instances() { return static_cast<int>(engine::instances().by_id.size()); }

// One soak: the game started, played step by step under its checks, then
// its figures.
class Soak {
 public:
  Soak(const Options& options, std::optional<engine::ResourceStore>& pictures, std::FILE* script)
      : options_(options), began_(std::chrono::steady_clock::now()), player_(options.seed, script) {
    auto made = std::make_unique<engine::HeadlessPlatform>();
    platform_ = made.get();
    engine::StartOptions start;
    start.seed = options.seed;
    start.load_pictures = [&pictures] {
      if (pictures) {
        engine::resources() = std::move(*pictures);
        return;
      }
      engine::block::read_file("/proc/self/exe", engine::resources(),
                               [](const std::string& message) { engine::report_error(message); });
    };
    engine::start_game(std::move(made), start);
    previous_room_ = engine::room();
  }

  void play() {
    for (int step = 1; step <= options_.steps && !stopped_; ++step) {
      player_.before_step(step, *platform_);
      engine::run_game_pass();
      player_.after_step();
      after_step(step);
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    if (options_.hash) std::fputs(engine::state_hash().c_str(), stdout);
    engine::end_game();
  }

  // Prints the figures and the checks of the whole run; whether all held.
  bool report() {
    print_counts();
    print_memory();
    if (options_.every_room) check_every_room();
    std::puts(failed_ ? "soak: failed" : "soak: passed");
    return !failed_;
  }

 private:
  void after_step(int step) {
    const int room = engine::room();
    const int live = live_instances();
    if (live > most_instances_) most_instances_ = live, most_room_ = room;
    if (live > instance_bound) {
      std::printf("step %d: %d instances live in %s, more than %d\n", step, live,
                  room_name(room).c_str(), instance_bound);
      failed_ = stopped_ = true;
      return;
    }
    if (options_.trace && room != previous_room_)
      std::printf("step %d %s -> %s\n", step, room_name(previous_room_).c_str(),
                  room_name(room).c_str());
    // The first step in the menu room, after a room left behind.
    if (room == engine::rm_menu && previous_room_ != engine::rm_menu) visit_menu(step, live);
    previous_room_ = room;
  }

  void visit_menu(int step, int live) {
    ++menu_visits_;
    if (live != menu_room_instances) {
      std::printf("step %d: the menu room holds %d instances, not %d\n", step, live,
                  menu_room_instances);
      failed_ = true;
    }
    const soak::MemoryFigures now = soak::memory_now();
    if (options_.memory_trace)
      std::printf("step %d: %" PRId64 " bytes live in the menu room, after %s\n", step,
                  now.live_bytes, room_name(previous_room_).c_str());
    if (!warm_ && step >= options_.steps / 4) {
      warm_ = true;
      at_warm_up_ = now;
      warm_step_ = step;
    }
    if (!warm_) return;
    at_end_ = now;
    if (now.live_bytes > most_.live_bytes) most_ = now;
    if (now.live_bytes > at_warm_up_.live_bytes + memory_slack) {
      std::printf("step %d: %.2f MB live in the menu room, %.2f MB at warm-up (step %d)\n", step,
                  megabytes(now.live_bytes), megabytes(at_warm_up_.live_bytes), warm_step_);
      failed_ = true;
    }
  }

  void print_counts() const {
    const soak::SoakCounts& counts = player_.counts();
    std::printf("soak: %d steps, seed %" PRIu64 ", %.1f s\n", options_.steps, options_.seed,
                seconds_);
    std::string entered;
    for (const engine::RoomSettings& room : engine::room_settings_table)
      entered += " " + std::string(room.name) + " " + std::to_string(times_entered(room.id));
    std::printf("rooms entered:%s\n", entered.c_str());
    std::printf(
        "wizard deaths %d, areas left by Escape %d and by their way on %d, enemies struck down "
        "%d, credits read %d\n",
        counts.deaths, counts.escapes, counts.exits, counts.struck_down, counts.credits);
    std::printf("whole chains from area 1.1 to the victory room: %d plain, %d challenge\n",
                counts.whole_chains[0], counts.whole_chains[1]);
    std::printf("instances: at most %d live (in %s), %d in the menu room at each of %d visits\n",
                most_instances_, room_name(most_room_).c_str(), menu_room_instances, menu_visits_);
  }

  void print_memory() const {
    if (!warm_) {
      std::printf("memory: no visit of the menu room after warm-up (step %d)\n",
                  options_.steps / 4);
      return;
    }
    std::printf(
        "memory in the menu room: %.2f MB live, %.1f MB resident at warm-up (step %d); "
        "%.2f MB live, %.1f MB resident at the end; at most %.2f MB live\n",
        megabytes(at_warm_up_.live_bytes), megabytes(at_warm_up_.resident_bytes), warm_step_,
        megabytes(at_end_.live_bytes), megabytes(at_end_.resident_bytes),
        megabytes(most_.live_bytes));
  }

  void check_every_room() {
    std::string missing, not_left;
    for (const engine::RoomSettings& room : engine::room_settings_table) {
      if (!times_entered(room.id)) missing += " " + std::string(room.name);
      if (room.id != engine::rm_init && room.id != engine::rm_menu &&
          room.id != engine::rm_victory && !player_.counts().ways_on_taken.count(room.id))
        not_left += " " + std::string(room.name);
    }
    if (!missing.empty()) std::printf("rooms never entered:%s\n", missing.c_str());
    if (!not_left.empty()) std::printf("areas never left by their way on:%s\n", not_left.c_str());
    failed_ = failed_ || !missing.empty() || !not_left.empty();
  }

  int times_entered(int room) const {
    const auto& entries = player_.counts().room_entries;
    const auto found = entries.find(room);
    return found == entries.end() ? 0 : found->second;
  }

  const Options& options_;
  const std::chrono::steady_clock::time_point began_;  // the start-up counts
  soak::SoakPlayer player_;
  engine::HeadlessPlatform* platform_ = nullptr;
  double seconds_ = 0;
  bool failed_ = false, stopped_ = false;
  bool warm_ = false;
  soak::MemoryFigures at_warm_up_, at_end_, most_{};
  int warm_step_ = 0;
  int most_instances_ = 0, most_room_ = -1, menu_visits_ = 0;
  int previous_room_ = -1;
};

// The --write-input file, closed: false, after a line on standard error,
// when any of it was lost.
bool close_script(std::FILE* script, const std::string& path) {
  const bool written = !std::ferror(script);
  errno = 0;
  const bool closed = std::fclose(script) == 0;
  if (written && closed) return true;
  std::fprintf(stderr, "%s: --write-input %s: cannot be written%s%s%s\n", program,
               engine::command_line::quoted_word(path).c_str(), errno ? " (" : "",
               errno ? std::strerror(errno) : "", errno ? ")" : "");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace engine::command_line;
  keep_standard_output_taken();
  Options options;
  std::string problem = read_command_line(argc, argv, options);
  if (!problem.empty()) return refuse(program, problem);
  if (options.help) {
    std::fputs(usage, stdout);
    return finish_output(program);
  }
  std::optional<engine::ResourceStore> pictures;
  if (options.resources) {
    pictures.emplace();
    problem = read_resources_file(*options.resources, *pictures);
    if (!problem.empty()) return refuse(program, problem);
  }
  std::FILE* script = nullptr;
  if (options.write_input && !(script = std::fopen(options.write_input->c_str(), "w")))
    return refuse(program, "--write-input " + quoted_word(*options.write_input) +
                               ": cannot be written (" + std::strerror(errno) + ")");

  Soak soak(options, pictures, script);
  soak.play();
  bool passed = soak.report();
  if (script) passed = close_script(script, *options.write_input) && passed;
  return finish_output(program) != 0 || !passed ? 1 : 0;
}
