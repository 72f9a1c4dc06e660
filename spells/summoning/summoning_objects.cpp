// The two ways new units enter a level. obj_summoning_spell, the circle, is
// a ring that drifts about, settles on a free spot, opens, calls up its
// monster, closes and vanishes; obj_summoning_slime, the token, is a small
// slime that drifts, settles, swells and turns into its slime at once. Both
// carry the summoning's side and the summoner whose slot it holds, hand
// both to the unit they create, and give the slot back if they end first.
// The creator fills in monster, team, master and the colour right after
// creating one.
#include <cmath>

#include "engine/collision/queries.h"
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "engine/room/room.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_obstacle_low.h"
#include "runtime/objects/obj_obstacle_low_real.h"
#include "runtime/objects/obj_obstacle_real.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/sprite_ids.h"
#include "units/model/damage.h"

namespace engine {

namespace {

constexpr int white = 16777215;

// What the circle and the token share of their create event, in its order
// around the parts that differ: first search 10 to 20 steps from now, a new
// course every 31, and off in a random direction at the wander speed.
template <class Summoning>
void start_wandering(Summoning& self, double wander_speed) {
  self.monster = variant(-1);
  self.alarm[0] = round(10 + random(10));
  self.alarm[1] = 30;
  self.state_wandering = variant(0);
  self.state_opening = variant(1);
  self.state = self.state_wandering.value();
  self.count = variant(0);
  self.duration_open = variant(30);
  self.target_x = variant(self.x);
  self.target_y = variant(self.y);
  self.sp = variant(wander_speed);
  self.set_speed(self.sp.real());
  self.set_direction(random(360));
  self.master = variant(-1);
  self.summoning_done = variant(0);
}

// The search: nothing of the obstacle tree under it (units, scenery, other
// summoning objects) and it opens; otherwise it tries again 11 to 20 steps
// later.
template <class Summoning>
variant search_for_a_place(Summoning& self) {
  if (self.state != self.state_wandering.value()) return 0;
  if (place_meeting(self, self.x, self.y, OBJ_obj_obstacle_low::object)) {
    self.alarm[0] = random(10) + 10;
  } else {
    self.state = self.state_opening.value();
    self.count = self.duration_open.value();
  }
  return 0;
}

// A new course toward a random point of the room, in every phase; it only
// tells while wandering, when the object moves.
template <class Summoning>
variant change_course(Summoning& self) {
  self.alarm[1] = 30;
  self.target_x = variant(random(room_width()));
  self.target_y = variant(random(room_height()));
  self.set_direction(point_direction(self.x, self.y, self.target_x.real(), self.target_y.real()));
  return 0;
}

// Once for each touching piece of low or high scenery: back the way it came
// when it ran into it. One that was already inside where it came from
// drifts on until it is out, rather than being put back inside for good.
template <class Summoning>
variant bounce_off(Summoning& self, int scenery) {
  if (!place_meeting(self, self.x, self.y, scenery)) return 0;
  if (place_meeting(self, self.xprevious, self.yprevious, scenery)) return 0;
  self.set_hspeed(-self.hspeed());
  self.set_vspeed(-self.vspeed());
  self.x = self.xprevious;
  self.y = self.yprevious;
  return 0;
}

// The countdown of the phase in progress; it stops at 0.
template <class Summoning>
void count_down(Summoning& self) {
  if (self.count > variant(0)) {
    self.count -= 1;
  } else {
    self.count = variant(0);
  }
}

// The monster at its own whole-pixel position, of its side and its
// summoner, whether or not that summoner still exists.
template <class Summoning>
void call_up(Summoning& self) {
  if (self.monster == variant(-1)) return;
  self.a = variant(instance_create(to_int(self.x), to_int(self.y), self.monster.to_int()));
  const int unit = self.a.to_int();
  varaccess_team(unit) = self.team.value();
  varaccess_master(unit) = self.master.value();
  self.summoning_done = variant(1);
}

// Ended before it summoned: the slot goes back to a summoner that still
// exists.
template <class Summoning>
variant give_back_unused_slot(Summoning& self) {
  if (self.summoning_done == variant(0)) give_back_summon_slot(self);
  return 0;
}

}  // namespace

// What the circle and the token do alike: the search, the course, the
// bounce off low and high scenery, the slot given back.
variant OBJ_obj_summoning_spell::myevent_alarm_0() { return search_for_a_place(*this); }
variant OBJ_obj_summoning_spell::myevent_alarm_1() { return change_course(*this); }
variant OBJ_obj_summoning_spell::myevent_collision_61() {
  return bounce_off(*this, OBJ_obj_obstacle_low_real::object);
}
variant OBJ_obj_summoning_spell::myevent_collision_62() {
  return bounce_off(*this, OBJ_obj_obstacle_real::object);
}
variant OBJ_obj_summoning_spell::myevent_destroy() { return give_back_unused_slot(*this); }

variant OBJ_obj_summoning_slime::myevent_alarm_0() { return search_for_a_place(*this); }
variant OBJ_obj_summoning_slime::myevent_alarm_1() { return change_course(*this); }
variant OBJ_obj_summoning_slime::myevent_collision_61() {
  return bounce_off(*this, OBJ_obj_obstacle_low_real::object);
}
variant OBJ_obj_summoning_slime::myevent_collision_62() {
  return bounce_off(*this, OBJ_obj_obstacle_real::object);
}
variant OBJ_obj_summoning_slime::myevent_destroy() { return give_back_unused_slot(*this); }

// --- the circle ---

variant OBJ_obj_summoning_spell::myevent_create() {
  rotation = variant(0);
  state_summoning = variant(2);
  state_closing = variant(3);
  start_wandering(*this, 3);
  duration_summon = variant(30);
  duration_close = variant(60);
  summoning_color = variant(white);
  return 0;
}

// Opening 30 steps, summoning 30 (the monster comes halfway), closing 60.
// The phase is the one the step began in: a change made here tells from the
// next step on. Once it has summoned it has no box, so nobody meets it.
variant OBJ_obj_summoning_spell::myevent_step() {
  count_down(*this);
  rotation += 1.5;
  const variant phase = state.value();
  if (phase == state_opening.value()) {
    set_speed(0);
    if (count < variant(1)) {
      state = state_summoning.value();
      count = duration_summon.value();
    }
  } else if (phase == state_summoning.value()) {
    if (count < variant(1) && mask_index == -1) {
      state = state_closing.value();
      count = duration_close.value();
    }
    if ((count < duration_summon / variant(2) || count < variant(1)) && mask_index != -1) {
      call_up(*this);
      mask_index = -1;
    }
  } else if (phase == state_closing.value()) {
    if (count < variant(1)) instance_destroy();
  }
  return 0;
}

// The ring turned first and then flattened along the screen's axes, so it
// spins as an ellipse twice as wide as high: small and faint while it
// wanders, growing and brightening while it opens, whole while it summons,
// shrinking and fading while it closes.
variant OBJ_obj_summoning_spell::myevent_draw_body() {
  scale = variant(0.25);
  scale_min = variant(0.5);
  alpha_min = variant(0.2);
  double width = scale.real(), shown = 1;
  if (state == state_wandering.value()) {
    width = (scale_min * scale).real();
    shown = alpha_min.real();
  } else if (state == state_opening.value()) {
    const variant grown = variant(1) - count / duration_open;
    scale_current = scale_min + grown * (variant(1) - scale_min);
    width = (scale_current * scale).real();
    alpha = alpha_min + grown * (variant(1) - alpha_min);
    shown = alpha.real();
  } else if (state == state_closing.value()) {
    scale_current = count / duration_close;
    width = (scale_current * scale).real();
    alpha = count / duration_close;
    shown = alpha.real();
  }
  draw_sprite_ext_rotscale(static_cast<int>(sprite_id::spr_summoning_circle_1), 0, x, y, width,
                           width / 2, rotation.real(),
                           static_cast<Colour>(summoning_color.to_int()), shown);
  return 0;
}

// --- the token ---

variant OBJ_obj_summoning_slime::myevent_create() {
  start_wandering(*this, 2);
  slime_color = variant(white);
  return 0;
}

// Opened, it stands still and becomes its slime 29 steps later.
variant OBJ_obj_summoning_slime::myevent_step() {
  count_down(*this);
  if (state == state_opening.value()) {
    set_speed(0);
    if (count < variant(1)) {
      call_up(*this);
      instance_destroy();
    }
  }
  return 0;
}

// From a fifth of a slime's size while it wanders to a whole slime.
variant OBJ_obj_summoning_slime::myevent_draw_body() {
  scale_min = variant(0.2);
  scale = scale_min.value();
  if (state == state_opening.value())
    scale = scale_min + (variant(1) - count / duration_open) * (variant(1) - scale_min);
  draw_sprite_ext_rotscale(static_cast<int>(sprite_id::spr_slime_right), 0, x, y, scale.real(),
                           scale.real(), 0, static_cast<Colour>(slime_color.to_int()), 1);
  return 0;
}

}  // namespace engine
