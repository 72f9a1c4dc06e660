// The burning cup and the green and red slime circles: unmoving units that
// hold a pool of summon slots and spend it in waves of up to five summoning
// objects, each of which walks off and calls up one monster of the
// summoner's side. One set of bodies serves all three; a row of facts tells
// them apart. They have no destroy event: slots owed to a dead summoner are
// lost with it.
#include <cmath>

#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/overlays/unit_count.h"
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_slime_circle_green.h"
#include "runtime/objects/obj_slime_circle_red.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/sprite_ids.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

struct SummonerFacts {
  int summoning_object;           // what every attempt of a wave creates
  int monster;                    // what that object calls up
  bool tints_tokens;              // the slime tokens take `colour` as slime_color
  int colour;                     // the tokens' colour, and the pool's tint
  int slots;                      // monsters_maximum
  double bar_length, bar_offset;  // scr_draw_health
  double count_dx, count_dy;      // scr_draw_unit_control_count
};

// clang-format off
constexpr SummonerFacts burning_cup{OBJ_obj_summoning_spell::object, OBJ_obj_skeleton::object,
                                    false, 0xFFFFFF, 10, 32, 20, 18, 14};
constexpr SummonerFacts green_circle{OBJ_obj_summoning_slime::object,
                                     OBJ_obj_slime_green::object, true, 0xFFFFFF, 13, 64, 46, 34, 40};
constexpr SummonerFacts red_circle{OBJ_obj_summoning_slime::object, OBJ_obj_slime_red::object,
                                   true, 255, 13, 64, 46, 34, 40};
// clang-format on

// The settings after scr_initialize_unit (and, for the cup, its frame speed):
// the first wave check 31 steps from now, and every 31 after.
template <class Summoner>
void start_summoner(Summoner& self, const SummonerFacts& facts) {
  self.summoning_cooldown = variant(750);
  self.summoning_delay = variant(30);
  self.alarm[1] = self.summoning_delay.real();
  self.summoning_ready = variant(1);
  self.wave_size = variant(5);
  self.monsters_maximum = variant(facts.slots);
  self.monsters_current = variant(0);
}

// A slime circle's create event: a unit of 1200 hit points that never
// moves, then the summoner's settings.
template <class Circle>
variant create_slime_circle(Circle& self, const SummonerFacts& facts) {
  scr_initialize_unit(self, 1200, 0);
  start_summoner(self, facts);
  return 0;
}

// The cooldown after a wave is over (alarm 0).
template <class Summoner>
variant become_ready(Summoner& self) {
  self.summoning_ready = variant(1);
  return 0;
}

// The wave check. A check that finds every slot taken leaves the summoner
// ready, so a wave starts at the first check after a slot comes back; a wave
// takes as many slots as are free, at most five, each at once, before
// anything has been called up.
template <class Summoner>
variant summon_wave(Summoner& self, const SummonerFacts& facts) {
  if (self.summoning_ready && self.monsters_current < self.monsters_maximum) {
    self.i = variant(0);
    while (self.i < self.wave_size) {
      if (self.monsters_current < self.monsters_maximum) {
        self.a = variant(instance_create(to_int(self.x), to_int(self.y), facts.summoning_object));
        const int made = self.a.to_int();
        varaccess_monster(made) = variant(facts.monster);
        varaccess_team(made) = self.team.value();
        varaccess_master(made) = variant(self.id);
        self.monsters_current += 1;
        if (facts.tints_tokens) varaccess_slime_color(made) = variant(facts.colour);
      }
      self.i += 1;
    }
    self.alarm[0] = self.summoning_cooldown.real();
    self.summoning_ready = variant(0);
  }
  self.alarm[1] = self.summoning_delay.real();
  return 0;
}

// The bars and the slot count over the picture; never culled to the view.
template <class Summoner>
void draw_summoner_overlays(Summoner& self, const SummonerFacts& facts) {
  scr_draw_health(self, facts.bar_length, facts.bar_offset, 1);
  scr_draw_unit_control_count(self, facts.count_dx, facts.count_dy, self.monsters_current.value(),
                              self.monsters_maximum.value());
}

// A slime pool: its picture, tinted, at depth 0 under everything standing.
template <class Circle>
variant draw_slime_circle(Circle& self, const SummonerFacts& facts) {
  scr_draw_team(self, 1);
  draw_sprite_ext(static_cast<int>(sprite_id::spr_slime_circle), 0, self.x, self.y, 1, 1, 0,
                  static_cast<Colour>(facts.colour), 1);
  draw_summoner_overlays(self, facts);
  return 0;
}

}  // namespace

variant OBJ_obj_burning_cup::myevent_create() {
  scr_initialize_unit(*this, 1200, 0);
  image_speed = 0.5;  // the flame's frames, half a frame a step
  start_summoner(*this, burning_cup);
  return 0;
}

variant OBJ_obj_burning_cup::myevent_step() {
  set_depth(-y);
  return 0;
}

// The cup, then its green flame added over it as a glow.
variant OBJ_obj_burning_cup::myevent_draw_body() {
  scr_draw_team(*this, 1);
  draw_sprite(static_cast<int>(sprite_id::spr_cup), 0, x, y);
  draw_set_blend_mode(1);
  draw_sprite_ext(static_cast<int>(sprite_id::spr_flame1), std::trunc(image_index), x, y - 8, 1, 1,
                  0, 32768, 1);
  draw_set_blend_mode(0);
  draw_summoner_overlays(*this, burning_cup);
  return 0;
}

// Each summoner's alarms: ready again after the cooldown, and the wave.
variant OBJ_obj_burning_cup::myevent_alarm_0() { return become_ready(*this); }
variant OBJ_obj_burning_cup::myevent_alarm_1() { return summon_wave(*this, burning_cup); }
variant OBJ_obj_slime_circle_green::myevent_alarm_0() { return become_ready(*this); }
variant OBJ_obj_slime_circle_green::myevent_alarm_1() { return summon_wave(*this, green_circle); }
variant OBJ_obj_slime_circle_red::myevent_alarm_0() { return become_ready(*this); }
variant OBJ_obj_slime_circle_red::myevent_alarm_1() { return summon_wave(*this, red_circle); }

// The slime circles are alike but for their row of facts.
variant OBJ_obj_slime_circle_green::myevent_create() {
  return create_slime_circle(*this, green_circle);
}
variant OBJ_obj_slime_circle_green::myevent_draw_body() {
  return draw_slime_circle(*this, green_circle);
}
variant OBJ_obj_slime_circle_red::myevent_create() {
  return create_slime_circle(*this, red_circle);
}
variant OBJ_obj_slime_circle_red::myevent_draw_body() {
  return draw_slime_circle(*this, red_circle);
}

}  // namespace engine
