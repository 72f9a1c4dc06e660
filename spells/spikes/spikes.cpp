// The spikes spell. A glowing ball flies straight for up to 90 steps and
// stops at the first obstacle other than its caster; where it stops it
// turns into a spike field that lasts 150 steps, hurts every unit on it
// whatever its side (the caster too) and shows a spike sprouting at a random
// point every 5th step. The ice variant hurts less and slows. Balls and
// fields stay at depth 0, under everything standing.
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_spikes_ball.h"
#include "runtime/objects/obj_spikes_base.h"
#include "runtime/objects/obj_spikes_effect.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "runtime/objects/obj_spikes_ice_base.h"
#include "runtime/sprite_ids.h"
#include "spells/spell_objects.h"
#include "units/model/damage.h"
#include "units/model/vitals.h"

namespace engine {

namespace {

constexpr double blue = 16711680;

// The field a ball becomes, at its whole-pixel position.
template <class Ball>
void become_field(const Ball& self, int field) {
  instance_create(to_int(self.x), to_int(self.y), field);
}

template <class Ball>
variant ball_create(Ball& self) {
  self.alarm[0] = 90;
  self.owner = variant(-1);
  return 0;
}

// The flight is over (alarm 0): a field where the ball is.
template <class Ball>
variant ball_end(const Ball& self, int field) {
  become_field(self, field);
  instance_destroy();
  return 0;
}

// Once for every obstacle touched, `other` being it: anything but the
// caster stops the ball. The dispatch goes on after the ball has ended, so
// two obstacles met in one step make two fields on one spot.
template <class Ball>
variant ball_hit(Ball& self, int field) {
  if (self.owner == variant(-1) || glaccess(-2).id != self.owner.to_int()) {
    become_field(self, field);
    instance_destroy();
  }
  return 0;
}

// An additive glow in the ball's colour, 20 pixels above the point that flies.
inline variant ball_draw(double x, double y, double colour) {
  draw_set_blend_mode(1);
  draw_sprite_ext(static_cast<int>(sprite_id::spr_energy_orb), 0, x, y - 20, 1, 1, 0,
                  static_cast<Colour>(to_int(colour)), 1);
  draw_set_blend_mode(0);
  return 0;
}

template <class Field>
variant field_create(Field& self) {
  self.alarm[0] = 150;
  self.count = variant(0);
  self.effect_delay = variant(4);
  return 0;
}

// Every 5th step a spike within 21 pixels left or right and 30 up or down of
// the centre: the first draw places it vertically, the second horizontally.
// The spike's id, or -1 in the other steps.
template <class Field>
int sprout_spike(Field& self) {
  self.scatter_size = variant(60);
  self.scatter_ratio = variant(0.7);
  self.count += 1;
  if (!(self.count > self.effect_delay)) return -1;
  self.count = variant(0);
  const double size = self.scatter_size.real();
  const double r1 = random(size);
  const double r2 = random(size);
  return instance_create(to_int(self.x + self.scatter_ratio.real() * (r2 - size / 2)),
                         to_int(self.y - size / 2 + r1), OBJ_obj_spikes_effect::object);
}

// Once for every unit on the field, in its scope, whatever its side; the
// ice field also slows it for at least 100 more steps, after the blow and
// before a death.
inline variant hurt_unit(double amount, bool frost) {
  with(-2, [&] {
    lower_health(-1, amount, [&] {
      if (frost) slow_by_frost(-1, 100);
    });
  });
  return 0;
}

}  // namespace

// Each ball's events: the shared bodies with the field it becomes and its
// glow's colour.
variant OBJ_obj_spikes_ball::myevent_create() { return ball_create(*this); }
variant OBJ_obj_spikes_ball::myevent_alarm_0() {
  return ball_end(*this, OBJ_obj_spikes_base::object);
}
variant OBJ_obj_spikes_ball::myevent_collision_13() {
  return ball_hit(*this, OBJ_obj_spikes_base::object);
}
variant OBJ_obj_spikes_ball::myevent_draw_body() {
  return ball_draw(x, y, ENGINE_global_instance().c_brown.real());
}

variant OBJ_obj_spikes_ice_ball::myevent_create() { return ball_create(*this); }
variant OBJ_obj_spikes_ice_ball::myevent_alarm_0() {
  return ball_end(*this, OBJ_obj_spikes_ice_base::object);
}
variant OBJ_obj_spikes_ice_ball::myevent_collision_13() {
  return ball_hit(*this, OBJ_obj_spikes_ice_base::object);
}
variant OBJ_obj_spikes_ice_ball::myevent_draw_body() { return ball_draw(x, y, blue); }

// Each field's events: the shared bodies with its blow and frost.
variant OBJ_obj_spikes_base::myevent_create() { return field_create(*this); }
variant OBJ_obj_spikes_base::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_spikes_base::myevent_collision_10() { return hurt_unit(5, false); }

variant OBJ_obj_spikes_ice_base::myevent_create() { return field_create(*this); }
variant OBJ_obj_spikes_ice_base::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_spikes_ice_base::myevent_collision_10() { return hurt_unit(1, true); }

variant OBJ_obj_spikes_base::myevent_step() {
  sprout_spike(*this);
  return 0;
}

// Its spikes are the icy ones.
variant OBJ_obj_spikes_ice_base::myevent_step() {
  const int spike = sprout_spike(*this);
  if (spike == -1) return 0;
  a = variant(spike);
  glaccess(spike).sprite_index = static_cast<int>(sprite_id::spr_spikes1_ice);
  return 0;
}

// Fifteen steps at 0.6 frames a step: frames 0 to 9.
variant OBJ_obj_spikes_effect::myevent_create() {
  image_speed = 0.6;
  alarm[0] = 15;
  set_depth(-y);
  return 0;
}

variant OBJ_obj_spikes_effect::myevent_alarm_0() { return end_of_life(); }

}  // namespace engine
