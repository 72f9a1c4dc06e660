// The two orbs of the energy orb spell. They home on the mouse pointer and
// hurt every enemy unit they touch: obj_energy_orb deals one heavy blow and
// is gone, obj_energy_orb_fire burns in every step of contact, drops sparks
// and flies on. One body per event serves both; a row of facts tells them
// apart.
#include "engine/draw/draw.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_energy_orb.h"
#include "runtime/objects/obj_energy_orb_fire.h"
#include "runtime/objects/obj_fire1.h"
#include "runtime/sprite_ids.h"
#include "spells/spell_objects.h"
#include "units/model/damage.h"

namespace engine {

namespace {

struct OrbFacts {
  double lifetime;   // steps, copied into alarm 0
  double speed_cap;  // applied in each begin step, before the pull
  double blow;       // health taken from each enemy touched
  bool spent_by_a_hit;
  bool sparks;  // an obj_fire1 with chance 1 in 5 per enemy touched
  var ENGINE_global_structure::*glow;
};

constexpr OrbFacts energy_orb{120, 5, 50, true, false, &ENGINE_global_structure::c_teal_little_red};
constexpr OrbFacts fire_orb{180,   2,    1.6,
                            false, true, &ENGINE_global_structure::c_red_little_greenblue};

// The player's side, whoever casts it; gravity is the homing pull, pointing
// straight down until the first begin step.
template <class Orb>
variant orb_create(Orb& self, const OrbFacts& facts) {
  self.team = variant(0);
  self.lifetime = variant(facts.lifetime);
  self.alarm[0] = self.lifetime.real();
  self.gravity = 1;
  return 0;
}

template <class Orb>
variant orb_begin_step(Orb& self, const OrbFacts& facts) {
  self.gravity_direction = point_direction(self.x, self.y, mouse_x(), mouse_y());
  if (self.speed() > facts.speed_cap) self.set_speed(facts.speed_cap);
  return 0;
}

// Once for every unit the orb touches, `other` being that unit. The orb's
// own end does not stop the dispatch: every enemy touched in the step is hit.
template <class Orb>
variant orb_hit(Orb& self, const OrbFacts& facts) {
  if (varaccess_team(-2) == self.team.value()) return 0;
  with(-2, [&] { lower_health(-1, facts.blow); });
  if (facts.spent_by_a_hit) instance_destroy();
  if (facts.sparks && random(5) < 1)
    instance_create(to_int(self.x), to_int(self.y), OBJ_obj_fire1::object);
  return 0;
}

// An additive glow floating 20 pixels above the point that collides.
template <class Orb>
variant orb_draw(const Orb& self, const OrbFacts& facts) {
  const int colour = (ENGINE_global_instance().*facts.glow).to_int();
  draw_set_blend_mode(1);
  draw_sprite_ext(static_cast<int>(sprite_id::spr_energy_orb), 0, self.x, self.y - 20, 1, 1, 0,
                  static_cast<Colour>(colour), 1);
  draw_set_blend_mode(0);
  return 0;
}

}  // namespace

// Each orb's events: the shared bodies with its own row of facts.
variant OBJ_obj_energy_orb::myevent_create() { return orb_create(*this, energy_orb); }
variant OBJ_obj_energy_orb::myevent_beginstep_body() { return orb_begin_step(*this, energy_orb); }
variant OBJ_obj_energy_orb::myevent_step() { return draw_by_height(*this); }
variant OBJ_obj_energy_orb::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_energy_orb::myevent_collision_10() { return orb_hit(*this, energy_orb); }
variant OBJ_obj_energy_orb::myevent_draw_body() { return orb_draw(*this, energy_orb); }

variant OBJ_obj_energy_orb_fire::myevent_create() { return orb_create(*this, fire_orb); }
variant OBJ_obj_energy_orb_fire::myevent_beginstep_body() {
  return orb_begin_step(*this, fire_orb);
}
variant OBJ_obj_energy_orb_fire::myevent_step() { return draw_by_height(*this); }
variant OBJ_obj_energy_orb_fire::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_energy_orb_fire::myevent_collision_10() { return orb_hit(*this, fire_orb); }
variant OBJ_obj_energy_orb_fire::myevent_draw_body() { return orb_draw(*this, fire_orb); }

}  // namespace engine
