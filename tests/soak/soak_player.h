// The soak's player: seeded random input that nonetheless gets round the
// whole game. It reads what the game shows (the room, the menu and its
// highlighted item, the wizard, the enemies, the way on) and answers with
// window input only: through the menus to an area drawn from a shuffled deck
// of all twenty, or to the credits; in an area it either plays on along the
// chain (fighting what it meets with the spell bar, then walking the way
// on), wanders with random keys, buttons and pointer places, or walks into
// the enemies until the wizard dies; Escape brings it back to the menus.
// Rare random keys of any code come on top. It never confirms Quit.
//
// One thing is not input: an area's enemies still standing after ten
// seconds of fighting are struck down (their own destroy events run, as at any
// death), so the dormant exits wake and both chains are played to the end.
// A player that writes its input down does not do that, so that its script
// replays the whole run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "engine/headless/scripted_platform.h"
#include "tests/soak/walk_grid.h"

namespace soak {

struct SoakCounts {
  std::map<int, int> room_entries;   // room id -> times entered
  int deaths = 0;                    // the wizard's
  int escapes = 0;                   // areas left with Escape
  int exits = 0;                     // areas left by their way on
  std::map<int, int> ways_on_taken;  // area id -> times left by its way on
  int struck_down = 0;               // enemies the soak removed
  int credits = 0;                   // visits of the credits
  int whole_chains[2] = {};  // plain, challenge: area 1.1 to the victory room by the ways on
};

class SoakPlayer {
 public:
  // `script`, when given, receives every input as a line of
  // tamberlow-headless --input, and then no enemy is struck down.
  SoakPlayer(std::uint64_t seed, std::FILE* script);
  ~SoakPlayer();

  // The input reaching the game before step `step` (the first is 1).
  void before_step(int step, engine::ScriptedPlatform& platform);
  // What the step changed: the room, the wizard's life.
  void after_step();

  const SoakCounts& counts() const { return counts_; }

 private:
  enum class Plan { chain, wander, die };

  void enter(int room);
  void play_menu();
  void play_level();
  void play_cut_scene();
  void play_victory();
  void fight_or_walk(bool may_cast);
  void wander();
  void escape_now();
  void steer_to(double x, double y);

  // Input, delivered at once and written to the script.
  void want_keys(const std::set<int>& keys);
  void tap(int code);
  void button(int button, bool down);
  void pointer(int x, int y);
  void pointer_at_room(double x, double y);
  void note(const char* format, int a, int b = 0, int c = 0);

  int chance(int below) { return static_cast<int>(random_() % static_cast<unsigned>(below)); }
  bool one_in(int n) { return chance(n) == 0; }

  std::mt19937_64 random_;
  std::FILE* script_;
  engine::ScriptedPlatform* platform_ = nullptr;
  int step_ = 0;
  SoakCounts counts_;

  int room_ = -1;
  int chain_mode_ = -1;  // the chain being played from its first area, -1 none
  int room_steps_ = 0;
  bool level_ = false;
  bool entered_by_way_on_ = false;
  Plan plan_ = Plan::chain;
  int leave_at_ = 0;
  int escape_pressed_at_ = -1;
  bool wizard_seen_ = false;
  bool death_counted_ = false;
  int death_step_ = 0;

  std::set<int> held_;
  int taps_owed_[2] = {-1, -1};  // a tapped key and its step, let go next step
  bool buttons_[3] = {};
  int last_menu_tap_ = -10;

  // Where the menus lead next: an area by mode, chapter and area index, or
  // the credits.
  int deck_[20] = {};
  int deck_left_ = 0;
  int mode_ = 0, chapter_ = 0, area_ = 0;
  bool to_credits_ = false;
  bool whole_chain_ = false;
  int next_chain_mode_ = 1;
  bool detour_ = false;
  int credits_steps_ = 0;

  std::map<int, std::unique_ptr<WalkGrid>> grids_;  // by room: the scenery never moves
  WalkGrid* grid_ = nullptr;
  double aim_x_ = -1e9, aim_y_ = -1e9;
  int aimed_at_ = -1000;
  int fight_steps_ = 0;
  double last_x_ = 0, last_y_ = 0;
  int still_steps_ = 0;
  int shake_until_ = 0;
  std::set<int> shake_keys_;
  int wander_change_at_ = 0;
  std::set<int> wander_keys_;
};

}  // namespace soak
