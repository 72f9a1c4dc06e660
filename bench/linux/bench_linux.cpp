// Prints what the Linux game costs under Xvfb with Mesa's software renderer:
// start-up to the first presented frame, the frame time (step, draw and
// present) of a room as large as the game's largest, CPU use over 10 s of
// paced idle play, and peak resident memory. Figures only; nothing is judged.
// This program carries its own resource block, like the game.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/input/input.h"
#include "engine/resources/block_reader.h"
#include "engine/loop/frame_pacing.h"
#include "engine/loop/screen_refresh.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/platform/x11/x11_synthetic.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "program/game_start.h"
#include "tests/linux/xvfb_display.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The packed game as its own process: from fork to its window being mapped.
double game_window_ms(const std::string& game) {
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  double mapped = -1;
  for (int i = 0; i < 5000 && mapped < 0; ++i) {
    if (engine::x11::count_top_windows() > 0) mapped = ms_since(start);
    else usleep(500);
  }
  engine::x11::request_close_of_top_windows();
  int status = 0;
  waitpid(pid, &status, 0);
  return mapped;
}

// A room of 3000 x 4000 with 9126 tiles in two depth layers and 357
// instances, drawn through view 0 as the game draws it: tiles culled to the
// view, every instance's sprite, the fps line.
struct Tile {
  int background, left, top, x, y;
};

struct LargeRoom {
  std::vector<Tile> tiles;
  std::vector<std::pair<double, double>> instances;
  std::vector<int> sprites;
  std::vector<int> backgrounds;

  LargeRoom() {
    for (int id = 0; id < engine::sprite_id_limit; ++id)
      if (engine::sprite_exists(id)) sprites.push_back(id);
    for (int id = 0; id < engine::background_id_limit; ++id)
      if (engine::find_background(id)) backgrounds.push_back(id);
    if (backgrounds.empty() || sprites.empty()) return;
    for (int i = 0; tiles.size() < 9126; ++i) {
      int cell = i % (94 * 125);
      int layer = i / (94 * 125);
      // Each layer's tiles come from a few sheets in runs, as maps lay them.
      tiles.push_back({backgrounds[static_cast<std::size_t>(layer * 3 + (cell / 94) / 40) %
                                   backgrounds.size()],
                       32 * (i % 8), 32 * ((i / 8) % 8), 32 * (cell % 94) + layer * 16,
                       32 * (cell / 94)});
    }
    for (int i = 0; i < 357; ++i)
      instances.push_back({(i * 733) % 3000, (i * 1291) % 4000});
  }

  void draw(double view_x, double view_y) {
    engine::Renderer& r = engine::platform().renderer();
    r.begin_view(0, 0, 500, 500, view_x, view_y, 500, 500);
    r.clear(engine::make_color_rgb(50, 33, 37));
    for (const Tile& t : tiles) {
      if (t.x + 32 < view_x || t.y + 32 < view_y || t.x > view_x + 500 || t.y > view_y + 500)
        continue;
      engine::draw_background_part(t.background, t.left, t.top, 32, 32, t.x, t.y);
    }
    // Instances cull themselves to the view, as the game's draw events do.
    for (std::size_t i = 0; i < instances.size(); ++i)
      if (instances[i].first > view_x - 64 && instances[i].first < view_x + 564 &&
          instances[i].second > view_y - 64 && instances[i].second < view_y + 564)
        engine::draw_sprite_ext(sprites[i % sprites.size()], 0, instances[i].first,
                              instances[i].second, 1, 1, 0, 0xFFFFFF, 1);
    engine::draw_text(view_x + 10, view_y + 10, "fps is: " + std::to_string(engine::fps));
  }
};

}  // namespace

int main() {
  tamberlow_test::XvfbDisplay display;
  if (!display.ok()) {
    std::printf("bench_linux: no Xvfb: %s\n", display.failure().c_str());
    return 1;
  }
  std::printf("bench_linux (Xvfb %s, Mesa software rendering)\n", display.name().c_str());

  // The game's own start-up, each stage timed, to the first frame shown.
  const Clock::time_point program_start = Clock::now();
  Clock::time_point mark = program_start;
  std::string stages;
  auto stage = [&](const char* name) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.1f, ", name, ms_since(mark));
    stages += text;
    mark = Clock::now();
  };
  engine::StartOptions start;
  start.load_pictures = [&] {
    stage("window, GL and event system");
    engine::load_resource_block();
    stage("resource block");
  };
  if (!engine::start_game(std::make_unique<engine::X11Platform>(), start)) return 1;
  stage("first room");
  engine::ENGINE_events();
  stage("first step");
  double first_frame = ms_since(program_start);
  stages.resize(stages.size() - 2);
  std::printf("  start-up to first presented frame: %.1f ms (%s ms)\n", first_frame,
              stages.c_str());

  // Frame cost of a large room: draw and present with the view moving.
  LargeRoom room;
  std::vector<double> frame_ms;
  double draw_total = 0;
  for (int f = 0; f < 400; ++f) {
    auto t = Clock::now();
    room.draw(100 + (f * 7) % 2300, 100 + (f * 11) % 3400);
    draw_total += ms_since(t);
    engine::screen_refresh();
    frame_ms.push_back(ms_since(t));
  }
  std::sort(frame_ms.begin(), frame_ms.end());
  double sum = 0;
  for (double v : frame_ms) sum += v;
  double mean = sum / static_cast<double>(frame_ms.size());
  std::printf("  large room frame (%zu tiles, %zu instances): mean %.2f ms, median %.2f, "
              "95th %.2f, max %.2f; mean is %.1f%% of 33.3 ms\n",
              room.tiles.size(), room.instances.size(), mean, frame_ms[frame_ms.size() / 2],
              frame_ms[frame_ms.size() * 95 / 100], frame_ms.back(), mean / 33.333 * 100);
  std::printf("    of which issuing the drawing calls %.2f ms, the rest is rendering and present\n",
              draw_total / static_cast<double>(frame_ms.size()));

  // The game's own step, drawing and present in a room of the largest size
  // and tile count (3000 x 4000, 9126 tiles in two layers), the view
  // scrolling; the room speed is set so high that the step never sleeps.
  {
    static std::vector<engine::TileRecord> records(room.tiles.size());
    for (std::size_t i = 0; i < room.tiles.size(); ++i) {
      const Tile& t = room.tiles[i];
      engine::TileRecord r = {static_cast<std::int32_t>(10000088 + i), t.background, t.left, t.top,
                              i < 94 * 125 / 2 ? 1000 : 0, 32, 32, t.x, t.y};
      std::copy(std::begin(r), std::end(r), records[i]);
    }
    static engine::roomstruct big[1];
    big[0].id = 23;
    big[0].name = "rm_bench";
    big[0].width = 3000;
    big[0].height = 4000;
    big[0].speed = 1'000'000;
    big[0].background_color = engine::make_color_rgb(50, 33, 37);
    big[0].views[0] = {-1, 0, 0, 500, 500, 0, 0, 500, 500, -1, 10000, 10000, -1, -1};
    big[0].tile_count = static_cast<int>(records.size());
    big[0].tiles = records.data();
    engine::set_room_table(big, 1);
    engine::room_goto(23);
    std::vector<double> step_ms;
    for (int f = 0; f < 300; ++f) {
      engine::room_state().views[0].xview = (f * 7) % 2500;
      engine::room_state().views[0].yview = (f * 11) % 3500;
      auto t = Clock::now();
      engine::ENGINE_events();
      step_ms.push_back(ms_since(t));
    }
    std::sort(step_ms.begin(), step_ms.end());
    double total = 0;
    for (double v : step_ms) total += v;
    std::printf("  the game's step in a %zu-tile room (step, screen_redraw, present): mean %.2f ms, "
                "median %.2f, 95th %.2f; mean is %.1f%% of 33.3 ms\n",
                records.size(), total / 300, step_ms[150], step_ms[285], total / 300 / 33.333 * 100);

    // The pointer and caption upkeep a step makes: once after each of the
    // ten phases and once after the present.
    std::vector<double> upkeep_ms;
    for (int f = 0; f < 300; ++f) {
      auto t = Clock::now();
      for (int phase = 0; phase < 11; ++phase) engine::update_globals();
      upkeep_ms.push_back(ms_since(t));
    }
    std::sort(upkeep_ms.begin(), upkeep_ms.end());
    std::printf("  pointer and caption upkeep, 11 times a step: median %.1f us, 95th %.1f\n",
                upkeep_ms[150] * 1000, upkeep_ms[285] * 1000);
  }

  // What a frame costs with nothing drawn: clearing and presenting alone.
  {
    std::vector<double> bare;
    for (int f = 0; f < 200; ++f) {
      auto t = Clock::now();
      engine::platform().renderer().begin_view(0, 0, 500, 500, 0, 0, 500, 500);
      engine::platform().renderer().clear(0);
      engine::screen_refresh();
      bare.push_back(ms_since(t));
    }
    std::sort(bare.begin(), bare.end());
    std::printf("  clear and present alone: median %.2f ms\n", bare[bare.size() / 2]);
  }

  // Paced idle play: the game's menu at 30 steps a second.
  engine::rooms_load();
  engine::game_start();
  double cpu0 = cpu_seconds();
  auto t0 = Clock::now();
  int steps = 0;
  while (ms_since(t0) < 10'000) {
    engine::ENGINE_events();
    ++steps;
  }
  double wall = ms_since(t0) / 1000;
  std::printf("  idle play for %.1f s: %d steps (%.1f a second), fps figure %d, CPU %.1f%% of one "
              "core\n",
              wall, steps, steps / wall, engine::fps, (cpu_seconds() - cpu0) / wall * 100);

  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::printf("  peak resident memory: %.1f MB\n", u.ru_maxrss / 1024.0);
  engine::game_ending();
  engine::platform().close_window();

  std::printf("  the packed game from fork to its window mapped: %.1f ms\n",
              game_window_ms(TAMBERLOW_PACKED_GAME));
  return 0;
}
