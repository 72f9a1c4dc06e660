#include "tests/soak/soak_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_chp2_3_get_staff_of_orrimond.h"
#include "runtime/objects/obj_next_area.h"
#include "runtime/objects/obj_next_area_no_enemies.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_room_chp1.h"
#include "runtime/objects/obj_room_chp1_challenge.h"
#include "runtime/objects/obj_room_chp2.h"
#include "runtime/objects/obj_room_chp2_challenge.h"
#include "runtime/objects/obj_room_menu.h"
#include "runtime/objects/obj_room_menu_credits.h"
#include "runtime/objects/obj_room_menu_play.h"
#include "runtime/objects/obj_room_menu_play_challenge.h"
#include "runtime/objects/obj_room_menu_start.h"

namespace soak {

namespace {

using namespace engine;

constexpr int space = 32, escape = 27, up = 38, down = 40;
constexpr int left_arrow = 37, right_arrow = 39;
constexpr int key_w = 87, key_a = 65, key_s = 83, key_d = 68;

// The twenty areas by mode (plain, challenge), chapter and area.
constexpr int areas[2][2][5] = {{{rm_chp1_1, rm_chp1_2, rm_chp1_3, rm_chp1_4, rm_chp1_5},
                                 {rm_chp2_1, rm_chp2_2, rm_chp2_3, rm_chp2_4, rm_chp2_5}},
                                {{rm_chp1_1_challenge, rm_chp1_2_challenge, rm_chp1_3_challenge,
                                  rm_chp1_4_challenge, rm_chp1_5_challenge},
                                 {rm_chp2_1_challenge, rm_chp2_2_challenge, rm_chp2_3_challenge,
                                  rm_chp2_4_challenge, rm_chp2_5_challenge}}};

bool is_area(int room) {
  for (const auto& mode : areas)
    for (const auto& chapter : mode)
      for (int r : chapter)
        if (r == room) return true;
  return false;
}

// The menu on screen: which one, its highlighted item, whether Space acts.
struct MenuOnScreen {
  int object = -1;
  int selected = 0, count = 1;
  bool ready = false;
};

// Leaves `out` untouched and returns false when no such menu exists, so menu_on_screen can chain
// the calls with || and stop at the first one found.
template <class Menu>
bool read_menu(MenuOnScreen& out) {
  Menu* menu = instance_as<Menu>(Menu::object);
  if (!menu) return false;
  out.object = Menu::object;
  out.selected = menu->menu_selected.to_int();
  out.count = std::max(1, menu->menu_count.to_int());
  out.ready = menu->ready == variant(1);
  return true;
}

MenuOnScreen menu_on_screen() {
  MenuOnScreen m;
  read_menu<OBJ_obj_room_menu_start>(m) || read_menu<OBJ_obj_room_menu>(m) ||
      read_menu<OBJ_obj_room_menu_play>(m) || read_menu<OBJ_obj_room_menu_play_challenge>(m) ||
      read_menu<OBJ_obj_room_chp1>(m) || read_menu<OBJ_obj_room_chp1_challenge>(m) ||
      read_menu<OBJ_obj_room_chp2>(m) || read_menu<OBJ_obj_room_chp2_challenge>(m) ||
      read_menu<OBJ_obj_room_menu_credits>(m);
  return m;
}

// Null when no wizard is live; once he has been seen in a room, play_level takes that for his
// death.
OBJ_obj_player* wizard() {
  Link* entry = first_live(instances().objects[OBJ_obj_player::object]);
  return entry ? static_cast<OBJ_obj_player*>(entry->instance) : nullptr;
}

// Registered units alive on the other side, as the dormant exits count them.
// The registry is read only where it exists: reading a missing list would
// make one.
std::vector<object_locals*> enemies() {
  std::vector<object_locals*> found;
  const int registry = ENGINE_global_instance().unit_list.to_int();
  if (!ds_list_exists(registry)) return found;
  for (int k = 0; k < ds_list_size(registry); ++k) {
    const int unit = ds_list_find_value(registry, k).to_int();
    if (!instance_exists(unit) || varaccess_team(unit) == variant(0)) continue;
    found.push_back(&glaccess(unit));
  }
  return found;
}

// Where the way on stands: the staff or the exit, and with `dormant` also
// the place where a dormant exit will wake.
bool way_on(double& x, double& y, bool dormant) {
  // The first object found in this order wins, and -1 stands for a dormant exit that was not asked
  // for. x and y stay unchanged when nothing is found.
  for (int object : {OBJ_obj_chp2_3_get_staff_of_orrimond::object, OBJ_obj_next_area::object,
                     dormant ? OBJ_obj_next_area_no_enemies::object : -1}) {
    if (object < 0) continue;
    Link* entry = first_live(instances().objects[object]);
    if (!entry) continue;
    const auto& it = static_cast<const object_locals&>(*entry->instance);
    x = it.x;
    y = it.y;
    return true;
  }
  return false;
}

}  // namespace

// The script is borrowed: nothing here closes it, so it must stay open for as long as steps are
// played.
SoakPlayer::SoakPlayer(std::uint64_t seed, std::FILE* script) : random_(seed), script_(script) {}

SoakPlayer::~SoakPlayer() = default;

// The step number goes in front of the arguments, and printf ignores those the format does not
// use: at step 7, "%d up %d" with 32 writes "7 up 32".
void SoakPlayer::note(const char* format, int a, int b, int c) {
  if (script_) std::fprintf(script_, format, step_, a, b, c);
}

// Makes the held keys exactly `keys`, sending only the differences: with 37 and 38 held and 38 and
// 39 wanted, 37 goes up and 39 goes down. Tapped keys are not in held_; taps_owed_ keeps them.
void SoakPlayer::want_keys(const std::set<int>& keys) {
  for (int k : held_)
    if (!keys.count(k)) {
      platform_->queue({WindowEventKind::key_up, k});
      note("%d up %d\n", k);
    }
  for (int k : keys)
    if (!held_.count(k)) {
      platform_->queue({WindowEventKind::key_down, k});
      note("%d down %d\n", k);
    }
  held_ = keys;
}

// The key goes down now and before_step lets it up on a later step, so at least one game pass runs
// while it is down.
void SoakPlayer::tap(int code) {
  if (held_.count(code) || taps_owed_[0] >= 0) return;  // one tap at a time, none of a held key
  platform_->queue({WindowEventKind::key_down, code});
  note("%d down %d\n", code);
  taps_owed_[0] = code;
  taps_owed_[1] = step_;
}

void SoakPlayer::button(int which, bool is_down) {
  bool& held = buttons_[which];
  if (held == is_down) return;
  held = is_down;
  platform_->queue({is_down ? WindowEventKind::button_down : WindowEventKind::button_up, which});
  if (script_)
    std::fprintf(script_, "%d %s %s\n", step_, is_down ? "press" : "release",
                 which == 1 ? "left" : "right");
}

void SoakPlayer::pointer(int x, int y) {
  platform_->place_pointer(x, y);
  note("%d mouse %d %d\n", x, y);
}

// The window pixel over a room place, through view 0.
void SoakPlayer::pointer_at_room(double x, double y) {
  const View& v = view(0);
  // With xview 100, wview 320, wport 640 and xport 0, room x 260 becomes (260 - 100) * 640 / 320 =
  // 320. A view without width or height would divide by zero, so the room place is then used as it
  // is.
  const double wx = v.wview > 0 ? (x - v.xview) * v.wport / v.wview + v.xport : x;
  const double wy = v.hview > 0 ? (y - v.yview) * v.hport / v.hview + v.yport : y;
  // Clamped before the cast, since converting a double beyond the range of int is undefined.
  pointer(static_cast<int>(std::clamp(wx, -100000.0, 100000.0)),
          static_cast<int>(std::clamp(wy, -100000.0, 100000.0)));
}

void SoakPlayer::before_step(int step, ScriptedPlatform& platform) {
  step_ = step;
  platform_ = &platform;
  // Done before any routine plays, so that this step's tap is not refused on account of the last
  // one.
  if (taps_owed_[0] >= 0 && taps_owed_[1] < step) {
    platform.queue({WindowEventKind::key_up, taps_owed_[0]});
    note("%d up %d\n", taps_owed_[0]);
    taps_owed_[0] = -1;
  }
  // True on the first step alone: after_step counts room changes, and the starting room is not
  // one.
  if (room_ < 0) ++counts_.room_entries[room()];
  if (room() != room_) enter(room());
  ++room_steps_;
  // The two cut-scene rooms are areas as well, so they must be tested before level_.
  if (room_ == rm_menu)
    play_menu();
  else if (room_ == rm_chp2_4 || room_ == rm_chp2_4_challenge)
    play_cut_scene();
  else if (room_ == rm_victory)
    play_victory();
  else if (level_)
    play_level();
}

void SoakPlayer::after_step() {
  const int now = room();
  if (now == room_) return;
  ++counts_.room_entries[now];
  // level_ and room_ still belong to the room left, as enter runs at the next before_step. Leaving
  // for the menu counts as an escape, leaving for any other room as the way on.
  if (level_ || room_ == rm_victory) {
    if (now == rm_menu)
      ++counts_.escapes;
    else
      ++counts_.exits, ++counts_.ways_on_taken[room_];
  }
  // A chain begins when the menu leads straight to a first area, and it lasts while area follows
  // area. The victory room completes it; any other room that is no area ends it.
  if (room_ == rm_menu)
    chain_mode_ = now == areas[0][0][0] ? 0 : now == areas[1][0][0] ? 1 : -1;
  else if (now == rm_victory && chain_mode_ >= 0)
    ++counts_.whole_chains[chain_mode_];
  else if (!is_area(now))
    chain_mode_ = -1;
  // Kept for enter, which by then has replaced level_ and can no longer tell where the wizard came
  // from.
  entered_by_way_on_ = level_ && is_area(now);
}

// A new room: every key and button let go (a room change counts them up
// anyway), and a plan for it.
void SoakPlayer::enter(int room) {
  want_keys({});
  for (int b : {1, 2}) button(b, false);
  room_ = room;
  room_steps_ = 0;
  level_ = is_area(room);
  escape_pressed_at_ = -1;
  wizard_seen_ = death_counted_ = false;
  fight_steps_ = 0;
  still_steps_ = shake_until_ = 0;
  // Far enough back that steer_to aims the grid anew on its first call, even if the target lies
  // close to the last room's.
  aimed_at_ = -1000;
  grid_ = nullptr;
  if (room == rm_menu) {
    last_menu_tap_ = -10;
    to_credits_ = one_in(8);
    detour_ = one_in(8);
    credits_steps_ = 0;
    if (!to_credits_) {
      // The deck holds the numbers 0 to 19, and each is drawn once before the next shuffle.
      if (deck_left_ == 0) {
        for (int k = 0; k < 20; ++k) deck_[k] = k;
        std::shuffle(deck_, deck_ + 20, random_);
        deck_left_ = 20;
      }
      // Now and then a whole chain from its first area, the two modes in
      // turn; else the deck.
      whole_chain_ = one_in(3);
      // Starts at 1 and is flipped before use, so the first whole chain is a plain one.
      if (whole_chain_) next_chain_mode_ = 1 - next_chain_mode_;
      int pick = whole_chain_ ? 10 * next_chain_mode_ : deck_[--deck_left_];
      // Half the other times, an area whose way on has not been taken yet,
      // played along its chain.
      std::vector<int> untaken;
      for (int k = 0; k < 20; ++k)
        if (!counts_.ways_on_taken.count(areas[k / 10][k % 10 / 5][k % 5])) untaken.push_back(k);
      if (!whole_chain_ && !untaken.empty() && one_in(2)) {
        pick = untaken[static_cast<std::size_t>(chance(static_cast<int>(untaken.size())))];
        whole_chain_ = true;
      }
      // A pick is 10 * mode + 5 * chapter + area: 17 gives mode 1, chapter 1, area 2, which is
      // rm_chp2_3_challenge.
      mode_ = pick / 10;
      chapter_ = pick % 10 / 5;
      area_ = pick % 5;
    }
  }
  if (level_) {
    // Along a chain the plan mostly stays.
    const bool keep = entered_by_way_on_ ? plan_ == Plan::chain && !one_in(15) : whole_chain_;
    // Of the rolls 0 to 9, six play the chain, two wander and two die; keeping the plan is a roll
    // of 0.
    const int roll = keep ? 0 : chance(10);
    plan_ = roll < 6 ? Plan::chain : roll < 8 ? Plan::wander : Plan::die;
    leave_at_ = plan_ == Plan::wander ? 300 + chance(1200) : 6000;
  }
}

// --- The menus ---------------------------------------------------------------

void SoakPlayer::play_menu() {
  const MenuOnScreen m = menu_on_screen();
  // A tapped key goes up on the following step, so two steps must pass between menu taps.
  if (m.object < 0 || step_ - last_menu_tap_ < 2) return;
  const bool plain = mode_ == 0;
  // The item to reach in the menu on screen. 2 in a chapter menu and 5 in an area menu are the
  // items after the chapters and areas, wished for when the target is not below that menu. A
  // detour enters the other mode first and is dropped at its chapter menu.
  int wish = 0;
  switch (m.object) {
    case OBJ_obj_room_menu::object: wish = to_credits_ ? 2 : detour_ ? 1 - mode_ : mode_; break;
    case OBJ_obj_room_menu_play::object: wish = plain && !detour_ ? chapter_ : 2; break;
    case OBJ_obj_room_menu_play_challenge::object: wish = !plain && !detour_ ? chapter_ : 2; break;
    case OBJ_obj_room_chp1::object: wish = plain && chapter_ == 0 ? area_ : 5; break;
    case OBJ_obj_room_chp1_challenge::object: wish = !plain && chapter_ == 0 ? area_ : 5; break;
    case OBJ_obj_room_chp2::object: wish = plain && chapter_ == 1 ? area_ : 5; break;
    case OBJ_obj_room_chp2_challenge::object: wish = !plain && chapter_ == 1 ? area_ : 5; break;
    case OBJ_obj_room_menu_credits::object:
      // Scroll through the text with held keys, then Back.
      ++credits_steps_;
      // In each 90 steps Down is held for 60 and Up for 30. last_menu_tap_ is not touched
      // meanwhile, so this runs on every step.
      if (credits_steps_ < 200) {
        want_keys(credits_steps_ % 90 < 60 ? std::set<int>{down} : std::set<int>{up});
        return;
      }
      want_keys({});
      wish = 0;
      break;
    default: wish = 0;
  }
  last_menu_tap_ = step_;
  if (one_in(25)) {
    // A stray key; Space and Escape are kept for the menus' own use.
    const int code = chance(255);
    if (code != space && code != escape) tap(code);
    return;
  }
  // The highlight is read afresh before each tap, so a move in either direction or a stray key
  // needs no bookkeeping.
  if (m.selected != wish) {
    tap(one_in(2) ? down : up);
  } else if (m.ready) {
    if (m.object == OBJ_obj_room_menu_credits::object) {
      // From here obj_room_menu leads to the area already held in mode_, chapter_ and area_.
      to_credits_ = false;
      ++counts_.credits;
    }
    if (detour_ && (m.object == OBJ_obj_room_menu_play::object ||
                    m.object == OBJ_obj_room_menu_play_challenge::object))
      detour_ = false;
    tap(space);
  }
}

// --- The areas ---------------------------------------------------------------

void SoakPlayer::escape_now() {
  // Callers ask on every step; a press at room step 3001 is repeated at 3021 if the room is still
  // there. The repeat also covers a tap refused because another key was tapped in the same step.
  if (escape_pressed_at_ >= 0 && room_steps_ - escape_pressed_at_ < 20) return;
  want_keys({});
  escape_pressed_at_ = room_steps_;
  tap(escape);
}

void SoakPlayer::play_level() {
  OBJ_obj_player* me = wizard();
  if (me) wizard_seen_ = true;
  // Counted once, then Escape follows after 30 to 199 steps, so the game also runs for a while
  // without the wizard.
  if (!me && wizard_seen_) {
    if (!death_counted_) {
      death_counted_ = true;
      ++counts_.deaths;
      death_step_ = room_steps_ + 30 + chance(170);
      for (int b : {1, 2}) button(b, false);
      want_keys({});
    }
    if (room_steps_ >= death_step_) escape_now();
    return;
  }
  if (!me || room_steps_ >= leave_at_) {
    escape_now();
    return;
  }
  if (one_in(90)) {
    const int code = chance(255);
    if (code != escape) tap(code);
  }
  if (!grid_) {
    // Built on the first visit with a wizard and used again on later ones. grids_ owns it; grid_
    // is a plain pointer that enter clears.
    auto& grid = grids_[room_];
    if (!grid) grid = std::make_unique<WalkGrid>(*me);
    grid_ = grid.get();
  }
  switch (plan_) {
    case Plan::wander: wander(); break;
    case Plan::chain: fight_or_walk(true); break;
    case Plan::die: fight_or_walk(false); break;
  }
}

void SoakPlayer::wander() {
  // Input stays as it is for 5 to 64 steps. The same key may be drawn twice, which the set makes
  // one.
  if (step_ >= wander_change_at_) {
    wander_change_at_ = step_ + 5 + chance(60);
    static const int moves[] = {left_arrow, up, right_arrow, down, key_w, key_a, key_s, key_d};
    wander_keys_.clear();
    for (int n = chance(3); n > 0; --n) wander_keys_.insert(moves[chance(8)]);
    want_keys(wander_keys_);
    // One roll in ten puts the pointer far out, with x from -100000 to -1001 or from 1000 to
    // 99999.
    const int roll = chance(10);
    if (roll == 0)
      pointer(chance(2) ? -100000 + chance(99000) : 1000 + chance(99000), chance(200000) - 100000);
    else
      pointer(chance(500), chance(500));
    button(1, one_in(3));
    button(2, one_in(4));
    if (one_in(3)) tap('0' + chance(10));
  }
}

// Toward the nearest enemy, casting at it when near (or, unarmed, into it);
// with none left, or an open way on to take, along the way on, casting at
// whatever comes near.
void SoakPlayer::fight_or_walk(bool may_cast) {
  OBJ_obj_player& me = *wizard();
  const auto foes = enemies();
  const object_locals* nearest = nullptr;
  double gap = 1e18;
  for (const object_locals* foe : foes) {
    const double d = std::hypot(foe->x - me.x, foe->y - me.y);
    if (d < gap) gap = d, nearest = foe;
  }
  double x = 0, y = 0;
  const bool open_way = may_cast && way_on(x, y, false);
  if (open_way) {
    const bool in_reach = nearest && gap < 260;
    if (in_reach) pointer_at_room(nearest->x, nearest->y - 16);
    button(1, in_reach && !one_in(6));
    button(2, false);
    if (!in_reach) pointer_at_room(x, y);
    steer_to(x, y);
    return;
  }
  if (nearest) {
    ++fight_steps_;
    if (fight_steps_ > 300 && !script_) {
      // Ten seconds of fighting are enough: the rest are struck down.
      for (object_locals* foe : foes)
        if (instance_exists(foe->id)) {
          instance_destroy(foe);
          ++counts_.struck_down;
        }
      fight_steps_ = 0;
      return;
    }
    if (may_cast) {
      pointer_at_room(nearest->x, nearest->y - 16);
      const bool in_reach = gap < 260;
      button(1, in_reach && !one_in(6));
      button(2, in_reach && one_in(5));
      if (one_in(40)) tap('1' + chance(3));
      if (in_reach && gap < 200) {
        // Too near: back away while casting, unless a wall is behind.
        std::set<int> away;
        if (nearest->x > me.x + 8) away.insert(left_arrow);
        if (nearest->x < me.x - 8) away.insert(right_arrow);
        if (nearest->y > me.y + 8) away.insert(up);
        if (nearest->y < me.y - 8) away.insert(down);
        const bool moved = std::hypot(me.x - last_x_, me.y - last_y_) > 0.5;
        last_x_ = me.x;
        last_y_ = me.y;
        if (!moved && !held_.empty())
          away = {one_in(2) ? left_arrow : right_arrow, one_in(2) ? up : down};
        want_keys(gap < 120 ? away : std::set<int>{});
        return;
      }
    }
    steer_to(nearest->x, nearest->y);
    return;
  }
  for (int b : {1, 2}) button(b, false);
  if (!way_on(x, y, true)) {
    wander();
    return;
  }
  pointer_at_room(x, y);
  steer_to(x, y);
}

void SoakPlayer::steer_to(double x, double y) {
  OBJ_obj_player& me = *wizard();
  if (room_steps_ < shake_until_) {
    want_keys(shake_keys_);
    return;
  }
  // Stuck against something that moves: shaken loose with random keys.
  const bool moved = std::hypot(me.x - last_x_, me.y - last_y_) > 0.5;
  last_x_ = me.x;
  last_y_ = me.y;
  still_steps_ = moved || held_.empty() ? 0 : still_steps_ + 1;
  if (still_steps_ > 30) {
    still_steps_ = 0;
    shake_until_ = room_steps_ + 10 + chance(20);
    static const int moves[] = {left_arrow, up, right_arrow, down};
    shake_keys_ = {moves[chance(4)], moves[chance(4)]};
    return;
  }
  if (std::hypot(x - aim_x_, y - aim_y_) > 48 || room_steps_ - aimed_at_ > 90) {
    aim_x_ = x;
    aim_y_ = y;
    aimed_at_ = room_steps_;
    grid_->aim_at(x, y);
  }
  double to_x = x, to_y = y;
  if (grid_->distance(me.x, me.y) > 0) grid_->next_place(me.x, me.y, to_x, to_y);
  std::set<int> keys;
  const double dx = to_x - me.x, dy = to_y - me.y;
  if (dx > 2) keys.insert(one_in(2) ? right_arrow : key_d);
  if (dx < -2) keys.insert(one_in(2) ? left_arrow : key_a);
  if (dy > 2) keys.insert(one_in(2) ? down : key_s);
  if (dy < -2) keys.insert(one_in(2) ? up : key_w);
  // Either key of a direction will do; keep the one held.
  std::set<int> kept;
  for (int k : keys) {
    const int twin = k == right_arrow  ? key_d
                     : k == key_d      ? right_arrow
                     : k == left_arrow ? key_a
                     : k == key_a      ? left_arrow
                     : k == down       ? key_s
                     : k == key_s      ? down
                     : k == up         ? key_w
                                       : up;
    kept.insert(held_.count(twin) ? twin : k);
  }
  want_keys(kept);
}

// --- The cut-scene and the victory room ------------------------------------------

void SoakPlayer::play_cut_scene() {
  if (one_in(15)) tap(space);
  if (room_steps_ > 3000) escape_now();
}

void SoakPlayer::play_victory() {
  // enter sets room_steps_ to 0 and before_step raises it before this call, so the leaving time,
  // 100 to 599, is drawn once per visit.
  if (room_steps_ == 1) leave_at_ = 100 + chance(500);
  if (one_in(30)) {
    const int code = one_in(2) ? space : chance(255);
    // Escape is left out so that the room is not left before leave_at_.
    if (code != escape) tap(code);
  }
  if (room_steps_ >= leave_at_) escape_now();
}

}  // namespace soak
