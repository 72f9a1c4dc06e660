// Prints what the Linux game costs under Xvfb with Mesa's software renderer,
// once for each number of llvmpipe threads (LP_NUM_THREADS), every figure
// beside its baseline from the same run and the aim it answers to:
// start-up to the first frame (the game's own process, and the stages inside
// it), the frame of the largest rooms against an empty frame, CPU at 30 steps
// a second (the title menu and the boss room, against empty frames paced
// alike), peak memory against the window alone and the pictures held
// against all decoded. Each column is a fresh process of this program
// (which carries the game's resource block); figures only, nothing judged.
//   bench_linux [--player]    --player: the player's column (LP_NUM_THREADS
//                             unset) alone
//   bench_linux --frame-hashes   a hash of the pixels of frames of every
//                                room, the game seeded alike, one line a
//                                room: builds that print the same show the
//                                same pixels
//   bench_linux --child <fork time>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/linux/frame_hashes.h"
#include "bench/linux/window_figures.h"
#include "engine/platform/x11/x11_synthetic.h"
#include "tests/support/xvfb_display.h"

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

struct Threads {
  std::string title;
  std::optional<std::string> value;  // LP_NUM_THREADS, unset when empty
};

using Figures = std::map<std::string, double>;

// Starts a program with the given LP_NUM_THREADS and, when `output` is a
// descriptor, its standard output there.
pid_t start_process(const char* program, const std::vector<std::string>& args,
                    const Threads& threads, int output = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (output >= 0) dup2(output, STDOUT_FILENO);
  if (threads.value)
    setenv("LP_NUM_THREADS", threads.value->c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program, argv.data());
  _exit(127);
}

// This program again as a child, its "figure <key> <value>" lines gathered.
Figures child_figures(const Threads& threads) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid =
      start_process("/proc/self/exe", {"--child", std::to_string(now_ns())}, threads, out[1]);
  close(out[1]);
  Figures figures;
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  waitpid(pid, nullptr, 0);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    char key[128];
    double value = 0;
    if (std::sscanf(line.c_str(), "figure %127s %lf", key, &value) == 2)
      figures[key] = value;
    else if (!line.empty())
      std::fprintf(stderr, "  (%s) %s\n", threads.title.c_str(), line.c_str());
    at = end + 1;
  }
  return figures;
}

// The packed game as the player starts it: from fork to its window mapped,
// and to the first frame it presents over a mark painted on that window.
void game_start_up(const Threads& threads, Figures& figures) {
  const std::int64_t forked_at = now_ns();
  const pid_t pid = start_process(TAMBERLOW_PACKED_GAME, {}, threads);
  unsigned long window = 0;
  for (int i = 0; i < 10000 && !window; ++i) {
    for (const auto& w : engine::x11::top_windows())
      if (w.pid == pid) window = w.id;
    if (!window) usleep(500);
  }
  if (window) {
    figures["game.window_mapped_ms"] = (now_ns() - forked_at) / 1e6;
    if (engine::x11::wait_for_next_frame(window, 5000))
      figures["game.first_frame_ms"] = (now_ns() - forked_at) / 1e6;
  }
  engine::x11::request_close_of_top_windows();
  waitpid(pid, nullptr, 0);
}

struct Row {
  std::string key, what, aim;
};

std::vector<Row> rows() {
  std::vector<Row> r = {
      {"game.window_mapped_ms", "the game: fork to its window mapped, ms", ""},
      {"game.first_frame_ms", "the game: fork to its first frame shown, ms", "<= 300"},
      {"startup.first_frame_ms", "in this program: fork to the first frame, ms", "<= 300"},
      {"startup.exec_ms", "  of which fork and exec to main", ""},
      {"startup.window_ms", "  window, GL context and event system", ""},
      {"startup.block_ms", "  resource block (checked, kept packed)", ""},
      {"startup.first_room_ms", "  rooms and the first room", ""},
      {"startup.first_pass_ms", "  the first pass (step, draw, present)", ""},
      {"startup.title_ms", "fork to the title screen shown, ms", ""},
  };
  // Each large room's rows after the one that names it, keyed after the room.
  const Row of_each_room[] = {
      {".p95_ms", "  95th percentile, ms", ""},
      {".empty_ms", "  an empty frame (clear, present) after each, ms", "baseline"},
      {".times_empty", "  frame / empty frame (medians)", "<= 3"},
      {".pass_median_ms", "  the pass before it (events, step, frame), ms", ""},
      {".first_ms", "  the room's first pass and frame, ms", ""},
      {".placed_first_ms", "    of which pictures let go placed again, ms", ""},
      {".placed_ms", "  pictures placed again over all the frames, ms", ""},
      {".rss_mb", "  resident after these frames, MB", ""},
      {".hwm_mb", "  peak resident so far, MB", ""},
      {".draws", "  runs of drawing in the frame (median)", ""},
      {".draw_calls", "  glDrawArrays calls in the frame (median)", ""},
      {".texture_binds", "  texture binds in the frame (median)", ""},
      {".program_quads", "  quads through the picture program (median)", ""},
      {".opaque_views", "  pictures filled opaque, views (median)", ""},
      {".blended_views", "  pictures blended, views (median)", ""},
  };
  for (const bench_linux::LargeRoom& room : bench_linux::large_rooms) {
    const std::string key = std::string("frame.") + room.key;
    r.push_back({key + ".median_ms", std::string("frame in ") + room.title + ", median ms", ""});
    for (const Row& row : of_each_room) r.push_back({key + row.key, row.what, row.aim});
  }
  const std::vector<Row> rest = {
      {"empty.cpu_pct", "CPU, empty frames at 30 a second, % of a core", "baseline"},
      {"empty.main_thread_cpu_pct", "  of which the main thread", ""},
      {"menu.cpu_pct", "CPU, title menu at 30 steps a second, %", "<= 10"},
      {"menu.main_thread_cpu_pct", "  of which the game's own thread", ""},
      {"menu.steps_a_second", "  steps a second", "30"},
      {"menu.rss_mb", "  resident after the menu, MB", ""},
      {"menu.hwm_mb", "  peak resident so far, MB", ""},
      {"rm_chp2_5.cpu_pct", "CPU, rm_chp2_5 at 30 steps a second, %", "<= 10"},
      {"rm_chp2_5.main_thread_cpu_pct", "  of which the game's own thread", ""},
      {"rm_chp2_5.steps_a_second", "  steps a second", "30"},
      {"memory.window_rss_mb", "resident with the window alone, MB", "baseline"},
      {"memory.block_rss_mb", "  after the resource block, MB", ""},
      {"memory.peak_mb", "peak resident after the rooms above, MB", "< 150"},
      {"memory.rss_mb", "  resident at the end, MB", ""},
      {"memory.heap_in_use_mb", "  of which the heap in use, MB", ""},
      {"memory.heap_free_mb", "  and the heap kept free, MB", ""},
      {"memory.texture_pages", "  texture pages at the end", ""},
      {"memory.page_fill_pct", "  of their texels taken by pictures, %", ""},
      {"memory.own_textures", "  pictures with a texture of their own at the end", ""},
      {"memory.pictures_held_mb", "decoded pictures held at the end, MB", ""},
      {"memory.pictures_decoded_mb", "  all pictures decoded, MB", ""},
      {"memory.pictures_uploaded_mb", "pictures uploaded, MB", ""},
      {"memory.pictures_uploaded_padded_mb", "  padded to powers of two, MB", ""},
  };
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child")
    return bench_linux::run_window_figures(std::atoll(argv[2]));
  // --player: the player's column alone, for runs side by side.
  const bool player_only = argc == 2 && std::string(argv[1]) == "--player";
  const bool hashes = argc == 2 && std::string(argv[1]) == "--frame-hashes";
  if (argc > 1 && !player_only && !hashes) {
    std::fprintf(stderr, "usage: bench_linux [--player | --frame-hashes]\n");
    return 2;
  }

  tamberlow_test::XvfbDisplay display;
  if (!display.ok()) {
    std::printf("bench_linux: no Xvfb: %s\n", display.failure().c_str());
    return 1;
  }
  if (hashes) return bench_linux::print_frame_hashes();
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::string a_thread_a_core = std::to_string(cores);
  std::vector<Threads> columns = {
      {"unset", std::nullopt},
      {a_thread_a_core, a_thread_a_core},
      {"4", "4"},
      {"2", "2"},
      {"0", "0"},
  };
  if (player_only) columns.resize(1);
  std::printf(
      "bench_linux (Xvfb %s, Mesa software rendering, %u cores); columns: "
      "LP_NUM_THREADS (unset: as the game runs for a player, which then asks for one "
      "thread; %u: Mesa's own default of a thread a core; 0: drawing on the calling "
      "thread)\n",
      display.name().c_str(), cores, cores);
  std::vector<Figures> results;
  for (const Threads& t : columns) {
    Figures f = child_figures(t);
    game_start_up(t, f);
    results.push_back(std::move(f));
  }
  std::printf("  %-52s %-9s", "", "aim");
  for (const Threads& t : columns) std::printf(" %8s", t.title.c_str());
  std::printf("\n");
  for (const Row& row : rows()) {
    std::printf("  %-52s %-9s", row.what.c_str(), row.aim.c_str());
    for (const Figures& f : results) {
      const auto found = f.find(row.key);
      if (found == f.end())
        std::printf(" %8s", "-");
      else
        std::printf(" %8.2f", found->second);
    }
    std::printf("\n");
  }
  return 0;
}
