// The missiles monsters shoot: the ghost's bolt, the green slime's shot and
// a homing bolt that nothing fires yet. The shooter makes one at its own
// place and then gives it its team and direction; it flies straight (the
// homing one re-aims every 11 steps), hits every touching unit of another
// side once in the collision phase and is gone, or dies of age. The slime
// shot also ends at high scenery.
#include "appearance/character/character_drawing.h"
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_seeking_bolt.h"
#include "runtime/objects/obj_shot_slime.h"
#include "runtime/objects/obj_simple_bolt.h"
#include "spells/spell_objects.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

struct MissileFacts {
  double lifetime;  // steps, copied into alarm 0
  double damage;
  double speed;
};

constexpr MissileFacts simple_bolt{90, 30, 6};
constexpr MissileFacts shot_slime{90, 20, 6};
constexpr MissileFacts seeking_bolt{180, 90, 4};

constexpr Colour bolt_green = 0x008000;
constexpr Colour bolt_grey = 0x808080;

template <class Missile>
void missile_create(Missile& self, const MissileFacts& facts) {
  self.lifetime = variant(facts.lifetime);
  self.alarm[0] = self.lifetime.real();
  self.damage = variant(facts.damage);
  self.set_speed(facts.speed);
}

// Once for every unit touched, `other` being that unit. Its own end does not
// stop the dispatch: every enemy touched in this step is hit, each once.
template <class Missile>
variant missile_hit(Missile& self) {
  if (varaccess_team(-2) == self.team.value()) return 0;
  scr_deal_damage(-2, self.damage);
  instance_destroy();
  return 0;
}

// A glowing bolt 20 pixels above the point that collides, along its flight.
template <class Missile>
variant bolt_draw(Missile& self, Colour colour) {
  draw_set_blend_mode(1);
  draw_sprite_ext(static_cast<int>(sprite_id::spr_bolt), 0, self.x, self.y - 20, 0.3, 0.3,
                  self.direction(), colour, 1);
  draw_set_blend_mode(0);
  return 0;
}

}  // namespace

// What every missile does alike: depth by its height on the screen, death of
// age, the hit.
variant OBJ_obj_simple_bolt::myevent_step() { return draw_by_height(*this); }
variant OBJ_obj_simple_bolt::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_simple_bolt::myevent_collision_10() { return missile_hit(*this); }

variant OBJ_obj_shot_slime::myevent_step() { return draw_by_height(*this); }
variant OBJ_obj_shot_slime::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_shot_slime::myevent_collision_10() { return missile_hit(*this); }

variant OBJ_obj_seeking_bolt::myevent_step() { return draw_by_height(*this); }
variant OBJ_obj_seeking_bolt::myevent_alarm_0() { return end_of_life(); }
variant OBJ_obj_seeking_bolt::myevent_collision_10() { return missile_hit(*this); }

variant OBJ_obj_simple_bolt::myevent_create() {
  missile_create(*this, simple_bolt);
  return 0;
}

variant OBJ_obj_simple_bolt::myevent_draw_body() { return bolt_draw(*this, bolt_green); }

variant OBJ_obj_shot_slime::myevent_create() {
  missile_create(*this, shot_slime);
  return 0;
}

// High scenery stops the shot; a unit touched in the same step was already
// hit, since units are dispatched first.
variant OBJ_obj_shot_slime::myevent_collision_62() { return end_of_life(); }

variant OBJ_obj_shot_slime::myevent_draw_body() {
  if (!scr_drawing_is_inside_view(*this, 64)) return 0;
  draw_sprite_ext(static_cast<int>(sprite_id::spr_orb_tiny), 0, x, y - 20, 1, 1, 0, bolt_green, 1);
  return 0;
}

// Re-aims from its second alarm phase on, then every 11 steps.
variant OBJ_obj_seeking_bolt::myevent_create() {
  missile_create(*this, seeking_bolt);
  target = variant(-1);
  alarm[1] = 1;
  return 0;
}

// Within 15 degrees either side of the nearest enemy; with none, on as it
// flies.
variant OBJ_obj_seeking_bolt::myevent_alarm_1() {
  target = scr_find_nearest_enemy(*this, x.get(), y.get(), team);
  if (is_alive(target)) {
    const object_locals& enemy = glaccess(target.to_int());
    set_direction(point_direction(x, y, enemy.x, enemy.y) + 15 - random(30));
  }
  alarm[1] = 10;
  return 0;
}

variant OBJ_obj_seeking_bolt::myevent_draw_body() { return bolt_draw(*this, bolt_grey); }

}  // namespace engine
