// Steps of the game's own rooms, headless, with the game's pictures (this
// program carries the resource block, so every box is the real one): the
// largest chapter 1 area with every skeleton chasing the wizard, the
// busiest chapter 2 area with every placed monster awake, once early and
// once when its circles' waves are full, and the boss fight of chapter 2
// area 5 (the wizard beside the lich lord, the cups' skeletons against the
// friendly circles' slimes), each next to the same room with no units at
// all, and to the same fight in the plain step (instance_store.h: no awake
// set, the whole draw order sorted, every tile tested, the planner asking
// the grid each time). The units keep the teams the rooms' creation code
// gives them; the wizard's and the lich lord's health are topped up between
// chunks, so the fight never ends. The cases take turns, round after round,
// so the ratios hold on a shared machine. Prints microseconds per step (the
// median and the best chunk) for each, and the share of that time spent
// drawing (the frame's draw events and what they ask of the drawing layer,
// from the first view's start to the frame's end). A last case empties
// rm_chp2_2_challenge of its units and spreads skeletons of two sides over
// it, every one kept alive, and also prints the step per unit: how the step
// grows with a crowd.
//   bench_rooms [rounds [room name]] [--skeletons N]   (default 1000)
// (a room name runs that room alone, for a profiler; a name that starts the
// skeleton case's title, such as "skeletons", runs it alone)
// The fight's measured steps run inside step_fight_chunk alone, so a
// profiler can count them and nothing else (12 chunks of 100 steps), e.g.
// valgrind --tool=callgrind --collect-atstart=no
//   --toggle-collect='*step_fight_chunk*' bench_rooms 1 rm_chp2_5
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/headless/headless_platform.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/error_report.h"
#include "engine/render/renderer.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_obstacle_low.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_skeleton.h"

namespace {

constexpr int obj_unit = 10;
constexpr int chunks = 12, chunk_steps = 100;

struct Room {
  std::string title;
  int id;
  int warm_up_steps = 150;
  // Where the wizard is put on entry; negative: where the room puts him.
  double wizard_x = -1, wizard_y = -1;
  // More than 0: the room's units go and this many skeletons come instead.
  int skeletons = 0;
};
// A circle's third wave comes 1550 steps after its first (13 slots, five a
// wave, 775 steps apart).
const Room room_cases[] = {
    {"rm_chp1_4_challenge (largest chapter 1 area, 14 skeletons)", engine::rm_chp1_4_challenge},
    {"rm_chp2_2_challenge (busiest chapter 2 area, slimes and their circles)",
     engine::rm_chp2_2_challenge},
    {"rm_chp2_2_challenge after 1700 steps (its four circles' waves full)",
     engine::rm_chp2_2_challenge, 1700},
    {"rm_chp2_5 after 900 steps (the boss fight: lich lord, cups, frost symbols, friendly circles)",
     engine::rm_chp2_5, 900, 2300, 3000},
};

// The block is read once; every later start copies what it gave.
void load_own_block() {
  static const engine::ResourceStore loaded = [] {
    engine::ResourceStore store;
    engine::block::read_file("/proc/self/exe", store,
                             [](const std::string& message) { engine::report_error(message); });
    return store;
  }();
  engine::resources() = loaded;
}

using Clock = std::chrono::steady_clock;

// Draws nothing and shows nothing, as the headless game's renderer, and
// clocks the drawing of each frame.
class ClockedRenderer final : public engine::Renderer {
 public:
  double drawing_us = 0;  // every frame so far

  int create_texture(int width, int height, const std::uint8_t*) override {
    return width > 0 && height > 0 ? next_texture_++ : -1;
  }
  bool reads_pixels() const override { return false; }
  bool shows_drawing() const override { return false; }
  void begin_view(int, int, int, int, double, double, double, double) override {
    if (drawing_) return;
    drawing_ = true;
    started_ = Clock::now();
  }
  void end_frame() override {
    if (!drawing_) return;
    drawing_ = false;
    drawing_us += std::chrono::duration<double, std::micro>(Clock::now() - started_).count();
  }
  void clear(engine::Colour) override {}
  void set_blend_mode(int) override {}
  void draw_quad(int, const engine::TexturedQuad&, engine::Colour, double) override {}
  void draw_rectangle(double, double, double, double, engine::Colour, double) override {}
  void draw_line(double, double, double, double, engine::Colour, double) override {}
  void draw_point(double, double, engine::Colour, double) override {}
  void draw_circle(double, double, double, engine::Colour, engine::Colour, double) override {}

 private:
  int next_texture_ = 0;
  bool drawing_ = false;
  Clock::time_point started_;
};

// A fresh game in the room, the wizard where the fight is; without units,
// every unit gone (the wizard too). Returns the game's renderer.
ClockedRenderer& enter(const Room& room, bool units) {
  engine::StartOptions options;
  options.seed = 21;
  options.load_pictures = &load_own_block;
  auto owned = std::make_unique<ClockedRenderer>();
  ClockedRenderer& renderer = *owned;
  engine::start_game(std::make_unique<engine::HeadlessPlatform>(std::move(owned)), options);
  engine::room_by_id(room.id)->gotome();
  if (room.wizard_x >= 0) {
    engine::object_locals& wizard = engine::glaccess(engine::OBJ_obj_player::object);
    wizard.x = room.wizard_x;
    wizard.y = room.wizard_y;
  }
  if (!units || room.skeletons > 0) engine::with(obj_unit, [] { engine::instance_destroy(); });
  return renderer;
}

// Skeletons at places drawn from a fixed seed, each where it meets no
// obstacle, of teams 0 and 1 in turn, so that every one finds an enemy.
void spread_skeletons(int count) {
  std::mt19937 places(7);
  std::uniform_real_distribution<double> across(32, engine::room_width() - 32),
      down(32, engine::room_height() - 32);
  for (int k = 0; k < count; ++k) {
    const int id = engine::instance_create(0, 0, engine::OBJ_obj_skeleton::object);
    engine::object_locals& skeleton = engine::glaccess(id);
    for (int attempt = 0; attempt < 100; ++attempt) {
      skeleton.x = std::floor(across(places));
      skeleton.y = std::floor(down(places));
      if (!engine::place_meeting(skeleton, skeleton.x, skeleton.y,
                                 engine::OBJ_obj_obstacle_low::object))
        break;
    }
    engine::varaccess_team(skeleton) = engine::variant(k % 2);
  }
}

void keep_the_fight_going() {
  for (const int object : {engine::OBJ_obj_player::object, engine::OBJ_obj_lichlord::object,
                           engine::OBJ_obj_skeleton::object})
    engine::with(object, [] { engine::varaccess_health_current(-1) = engine::variant(1e9); });
}

int units_now() { return engine::instance_number(obj_unit); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What a run steps: the fight, the room alone, the fight in the plain step.
enum Variant { fight, alone, plain_fight, variant_count };

struct Figures {
  std::vector<double> per_step;            // one per chunk, all rounds
  double stepping_us = 0, drawing_us = 0;  // of every chunk
  int instances = 0, units = 0;
};

[[gnu::noinline]] void step_chunk() {
  for (int k = 0; k < chunk_steps; ++k) engine::run_game_pass();
}
// Kept apart (never inlined, no tail call) so that a profiler can pick the
// fight's steps out.
[[gnu::noinline]] void step_fight_chunk() {
  step_chunk();
  asm volatile("");
}

void run(const Room& room, Variant variant, Figures& figures) {
  ClockedRenderer& renderer = enter(room, variant != alone);
  if (variant != alone) spread_skeletons(room.skeletons);
  engine::instances().plain_step = variant == plain_fight;
  for (int k = 0; k < room.warm_up_steps; ++k) {
    if (k % chunk_steps == 0) keep_the_fight_going();
    engine::run_game_pass();
  }
  for (int c = 0; c < chunks; ++c) {
    keep_the_fight_going();
    const double drawn_before = renderer.drawing_us;
    const auto start = Clock::now();
    variant == fight ? step_fight_chunk() : step_chunk();
    const auto end = Clock::now();
    const double took = std::chrono::duration<double, std::micro>(end - start).count();
    figures.per_step.push_back(took / chunk_steps);
    figures.stepping_us += took;
    figures.drawing_us += renderer.drawing_us - drawn_before;
  }
  figures.instances = engine::instances().all.count();
  figures.units = units_now();
  engine::instances().plain_step = false;
  engine::end_game();
}

void print(const char* name, const Figures& f) {
  std::printf(
      "  %-12s %3d instances, %2d units at the end: %6.2f us/step median, %6.2f best, %2.0f%% "
      "drawing\n",
      name, f.instances, f.units, median(f.per_step),
      *std::min_element(f.per_step.begin(), f.per_step.end()), 100 * f.drawing_us / f.stepping_us);
}

// The crowd's step per unit, beyond the room's own step without units.
void print_per_unit(const Figures& crowd, const Figures& alone) {
  if (crowd.units <= 0) return;
  const double step = median(crowd.per_step), room = median(alone.per_step);
  std::printf("  per unit:    %6.3f us/step median (%6.3f beyond the room without units)\n",
              step / crowd.units, (step - room) / crowd.units);
}

}  // namespace

int main(int argc, char** argv) {
  int skeletons = 1000;
  std::vector<std::string> plain;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--skeletons") == 0 && k + 1 < argc) {
      skeletons = std::max(1, std::atoi(argv[++k]));
    } else {
      plain.emplace_back(argv[k]);
    }
  }
  const int rounds = !plain.empty() ? std::max(1, std::atoi(plain[0].c_str())) : 3;
  const std::string only = plain.size() > 1 ? plain[1] : "";
  std::vector<Room> rooms(std::begin(room_cases), std::end(room_cases));
  Room crowd{std::to_string(skeletons) + " skeletons of two sides over rm_chp2_2_challenge",
             engine::rm_chp2_2_challenge};
  crowd.skeletons = skeletons;
  rooms.push_back(crowd);
  const int room_count = static_cast<int>(rooms.size());
  auto chosen = [&](int k) {
    return only.empty() || rooms[k].title.find(only) == 0 ||
           (rooms[k].skeletons > 0 && only == "skeletons");
  };
  std::vector<std::array<Figures, variant_count>> figures(rooms.size());
  for (int r = 0; r < rounds; ++r)
    for (int k = 0; k < room_count; ++k)
      if (chosen(k))
        for (const Variant v : {fight, alone, plain_fight}) run(rooms[k], v, figures[k][v]);
  for (int k = 0; k < room_count; ++k) {
    if (!chosen(k)) continue;
    std::printf("bench_rooms: %s\n", rooms[k].title.c_str());
    print("with units:", figures[k][fight]);
    print("no units:", figures[k][alone]);
    print("plain step:", figures[k][plain_fight]);
    if (rooms[k].skeletons > 0) print_per_unit(figures[k][fight], figures[k][alone]);
  }
  return 0;
}
