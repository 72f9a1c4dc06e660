/*
 * Times the game's start-up, its large rooms and its paced CPU use, then its memory, all in one
 * process, and writes the results to standard output. The order is part of the measurement: the
 * game starts once, the menu is measured while it is still the current room, and the large rooms
 * follow, so the closing memory figures include what those rooms loaded. The helpers that draw,
 * step or count pictures work on that one running game, so they belong between start_game and
 * end_game. Figures taken from GL counters are left out when the renderer is of another kind.
 */
#include "bench/linux/window_figures.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/linux/wizard.h"
#include "engine/loop/frame_pacing.h"
#include "engine/loop/screen_refresh.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "program/game_start.h"

namespace bench_linux {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock counts from the same origin in every process on Linux, so a time the parent
// took before its fork can be subtracted from one taken here.
std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

double ms_between(std::int64_t from_ns, std::int64_t to_ns) { return (to_ns - from_ns) / 1e6; }

// The parent reads the key with %127s, so it must hold no spaces and stay under 128 characters.
// Flushing each line gets it into the pipe even if a later stage ends the process early.
void figure(const std::string& key, double value) {
  std::printf("figure %s %.3f\n", key.c_str(), value);
  std::fflush(stdout);
}

// User plus system time: RUSAGE_SELF covers all threads of the process, RUSAGE_THREAD the calling
// one alone.
double cpu_seconds(int who) {
  rusage u{};
  getrusage(who, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status in megabytes (VmRSS, VmHWM).
double status_mb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  // The colon must follow the name directly, so a longer field with the same start does not match.
  // The value is in kB and stod stops at the unit: "VmRSS: 153600 kB" gives 150. A field that is
  // not found gives -1.
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return std::stod(line.substr(n + 1)) / 1024.0;
  return -1;
}

struct Spread {
  double median = 0, p95 = 0;
};

// Sorts its own copy, so the caller's samples keep their order. The list must not be empty. With
// the 192 samples of a 12 by 16 grid the median is element 96 and the 95th percentile element 182.
Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[v.size() * 95 / 100]};
}

// Process and main-thread CPU over `seconds` of passes at the room's own
// speed, as a percentage of one core.
void paced_cpu(const std::string& key, double seconds, void (*pass)()) {
  const double process0 = cpu_seconds(RUSAGE_SELF), thread0 = cpu_seconds(RUSAGE_THREAD);
  const std::int64_t start = now_ns();
  int passes = 0;
  while (ms_between(start, now_ns()) < seconds * 1000) {
    pass();
    ++passes;
  }
  // The last pass may run beyond the time asked for, so the rates divide by the time really spent.
  // Process CPU can exceed 100 % when several threads work at once.
  const double wall = ms_between(start, now_ns()) / 1000;
  figure(key + ".steps_a_second", passes / wall);
  figure(key + ".cpu_pct", (cpu_seconds(RUSAGE_SELF) - process0) / wall * 100);
  figure(key + ".main_thread_cpu_pct", (cpu_seconds(RUSAGE_THREAD) - thread0) / wall * 100);
}

void game_pass() { engine::run_game_pass(); }

// Clearing and presenting alone: what any frame costs before it draws.
void empty_frame() {
  engine::Renderer& renderer = engine::platform().renderer();
  renderer.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  renderer.clear(0);
  engine::screen_refresh();
}

void paced_empty_frame() {
  empty_frame();
  engine::sleep_for_framerate(30);
}

// The game's OpenGL renderer, for what its frames cost GL.
const engine::GlRenderer* gl_renderer() {
  return dynamic_cast<const engine::GlRenderer*>(&engine::platform().renderer());
}

// The frame (the game's drawing of every view, then the present) of a room
// with its units awake, the wizard put on each point of a grid over the
// room in turn, so the view crosses all of it. Steps run unpaced between
// the frames, and an empty frame follows each, so the baseline sees the
// same load as the frame it is compared with.
void room_frames(const LargeRoom& room) {
  const engine::GlRenderer* gl = gl_renderer();
  // The counter is a running total, so the room's share is the difference from this reading.
  const double placed_before = gl ? gl->placing_again_ms() : 0;
  double placed_first = 0, first_pass_ms = 0;
  engine::room_goto(room.id);
  engine::room_state().room_speed = 1'000'000;  // no pacing sleep
  constexpr WizardGrid grid{12, 16, 150};
  std::vector<double> frames, passes, empties, draws, calls, binds, programmed, blended, opaque;
  for (int k = 0; k < grid.points(); ++k) {
    put_the_wizard_on(grid, k);
    const std::int64_t pass_start = now_ns();
    engine::run_game_pass();
    const std::int64_t frame_start = now_ns();
    engine::screen_redraw();
    engine::screen_refresh();
    // This one reading ends the frame and starts the empty frame, so the little bookkeeping in
    // between is counted with the empty frame.
    const std::int64_t empty_start = now_ns();
    if (k == 0) {
      first_pass_ms = ms_between(pass_start, empty_start);
      if (gl) placed_first = gl->placing_again_ms() - placed_before;
    }
    // Read before empty_frame, which presents a frame of its own, so that the counts belong to the
    // room's frame.
    if (gl) {
      draws.push_back(gl->last_frame().draws);
      calls.push_back(gl->last_frame().draw_calls);
      binds.push_back(gl->last_frame().texture_binds);
      programmed.push_back(gl->last_frame().program_quads);
      // Pixels become whole views of 500 x 500: 500000 blended pixels count as 2.
      const double port = 500.0 * 500.0;
      blended.push_back(gl->last_frame().blended_pixels / port);
      opaque.push_back(gl->last_frame().opaque_pixels / port);
    }
    empty_frame();
    const std::int64_t end = now_ns();
    passes.push_back(ms_between(pass_start, frame_start));
    frames.push_back(ms_between(frame_start, empty_start));
    empties.push_back(ms_between(empty_start, end));
  }
  const Spread f = spread(frames), p = spread(passes), e = spread(empties);
  const std::string key = std::string("frame.") + room.key;
  figure(key + ".median_ms", f.median);
  figure(key + ".p95_ms", f.p95);
  figure(key + ".empty_ms", e.median);
  // A ratio of two medians, not the median of the ratios frame by frame.
  figure(key + ".times_empty", f.median / e.median);
  figure(key + ".pass_median_ms", p.median);
  figure(key + ".first_ms", first_pass_ms);
  if (gl) {
    figure(key + ".placed_first_ms", placed_first);
    figure(key + ".placed_ms", gl->placing_again_ms() - placed_before);
  }
  figure(key + ".rss_mb", status_mb("VmRSS"));
  figure(key + ".hwm_mb", status_mb("VmHWM"));
  // The lists are empty without a GL renderer, and spread cannot take an empty one.
  if (!draws.empty()) {
    figure(key + ".draws", spread(draws).median);
    figure(key + ".draw_calls", spread(calls).median);
    figure(key + ".texture_binds", spread(binds).median);
    figure(key + ".program_quads", spread(programmed).median);
    figure(key + ".opaque_views", spread(opaque).median);
    figure(key + ".blended_views", spread(blended).median);
  }
}

struct PictureBytes {
  double held = 0, all = 0, uploaded = 0, uploaded_padded = 0;
};

// The smallest power of two not below v: 300 gives 512, while 256 stays 256.
int power_of_two_above(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

PictureBytes picture_megabytes() {
  PictureBytes b;
  // Held counts the pixel bytes now in memory, all what every picture would take decoded, and
  // uploaded just those with a texture. An uploaded 300 x 200 picture adds 240000 bytes, or 524288
  // padded to 512 x 256.
  auto add = [&](const engine::Picture& p) {
    b.held += static_cast<double>(p.rgba.size());
    b.all += 4.0 * p.width * p.height;
    if (p.texture >= 0) {
      b.uploaded += 4.0 * p.width * p.height;
      b.uploaded_padded += 4.0 * power_of_two_above(p.width) * power_of_two_above(p.height);
    }
  };
  for (const engine::Sprite& s : engine::resources().sprites)
    for (const engine::Picture& p : s.frames) add(p);
  for (const engine::Background& g : engine::resources().backgrounds)
    if (g.exists) add(g.picture);
  for (const engine::Font& f : engine::resources().fonts)
    if (f.exists) add(f.atlas);
  b.uploaded /= 1 << 20;
  b.uploaded_padded /= 1 << 20;
  b.held /= 1 << 20;
  b.all /= 1 << 20;
  return b;
}

}  // namespace

// The three of 3000 x 4000 that hold the most (the boss fight, the busiest
// area) and the largest of each other size.
const LargeRoom large_rooms[4] = {
    {"rm_chp2_5", engine::rm_chp2_5, "rm_chp2_5 (3000 x 4000, the boss)"},
    {"rm_chp2_2_challenge", engine::rm_chp2_2_challenge, "rm_chp2_2_challenge (3000 x 4000)"},
    {"rm_chp2_1_challenge", engine::rm_chp2_1_challenge, "rm_chp2_1_challenge (2000 x 3000)"},
    {"rm_chp1_4_challenge", engine::rm_chp1_4_challenge, "rm_chp1_4_challenge (2000 x 2000)"},
};

int run_window_figures(std::int64_t forked_at_ns) {
  const std::int64_t at_main = now_ns();
  figure("startup.exec_ms", ms_between(forked_at_ns, at_main));

  // The game's own start-up, each stage timed, to the first frame shown.
  std::int64_t mark = at_main;
  // Each stage starts where the one before it ended. The mark is taken before printing, so the
  // printing and any memory reading after it fall into the next stage.
  auto stage = [&](const char* key) {
    const std::int64_t t = now_ns();
    figure(std::string("startup.") + key, ms_between(mark, t));
    mark = t;
  };
  engine::StartOptions start;
  // start_game calls this once its window is up, which splits its time into the window before, the
  // block inside and the first room after.
  start.load_pictures = [&] {
    stage("window_ms");
    figure("memory.window_rss_mb", status_mb("VmRSS"));
    engine::load_resource_block();
    stage("block_ms");
    figure("memory.block_rss_mb", status_mb("VmRSS"));
  };
  if (!engine::start_game(std::make_unique<engine::X11Platform>(), start)) return 1;
  stage("first_room_ms");
  engine::run_game_pass();
  stage("first_pass_ms");
  figure("startup.first_frame_ms", ms_between(forked_at_ns, now_ns()));
  while (engine::room() != engine::rm_menu) engine::run_game_pass();
  // One more pass after the room has changed, so the title figure includes a full pass in the
  // menu.
  engine::run_game_pass();
  figure("startup.title_ms", ms_between(forked_at_ns, now_ns()));

  paced_cpu("menu", 5, &game_pass);
  figure("menu.rss_mb", status_mb("VmRSS"));
  figure("menu.hwm_mb", status_mb("VmHWM"));

  paced_cpu("empty", 5, &paced_empty_frame);
  for (const LargeRoom& room : large_rooms) room_frames(room);

  // The boss room at its own speed, the wizard beside the lich lord's place.
  engine::room_goto(engine::rm_chp2_5);
  place_the_wizard(2300, 3000);
  // Health is restored before each pass, so the wizard outlasts the whole measurement. The lambda
  // captures nothing, which lets it convert to the plain function pointer paced_cpu takes.
  paced_cpu("rm_chp2_5", 5, [] {
    keep_the_wizard_alive();
    engine::run_game_pass();
  });

  const PictureBytes pictures = picture_megabytes();
  figure("memory.pictures_held_mb", pictures.held);
  figure("memory.pictures_decoded_mb", pictures.all);
  figure("memory.pictures_uploaded_mb", pictures.uploaded);
  figure("memory.pictures_uploaded_padded_mb", pictures.uploaded_padded);
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the
  // two are added.
  figure("memory.heap_in_use_mb", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
  figure("memory.heap_free_mb", static_cast<double>(heap.fordblks) / (1 << 20));
  figure("memory.rss_mb", status_mb("VmRSS"));
  if (const engine::GlRenderer* gl = gl_renderer()) {
    figure("memory.texture_pages", gl->page_count());
    figure("memory.page_fill_pct", gl->page_fill() * 100);
    figure("memory.own_textures", gl->own_texture_count());
  }
  // VmHWM never falls while the process runs, so this peak covers start-up and every room before
  // it.
  figure("memory.peak_mb", status_mb("VmHWM"));
  engine::end_game();
  return 0;
}

}  // namespace bench_linux
