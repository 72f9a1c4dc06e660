// The goal of the story in chapter 2 area 3: the staff of Orrimond hovering
// with a red glow over its cup, and the trigger beside them that hands it to
// the wizard (his thoughts in a dialogue box, the slime spell on key 3, the
// help for it and the way on). The cup also stands in the victory garden;
// wherever it is, it gives off a red puff every step.
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_chp2_3_get_staff_of_orrimond.h"
#include "runtime/objects/obj_floating_text.h"
#include "runtime/objects/obj_help.h"
#include "runtime/objects/obj_magic_smoke.h"
#include "runtime/objects/obj_next_area.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/objects/obj_staff_of_orrimond.h"
#include "runtime/objects/obj_vessary_cup.h"
#include "runtime/sprite_ids.h"

namespace engine {
namespace {

const char* const staff_thoughts =
    "Old, but it still seems to be in a good state. Amazing. Now... I think I know how to use it "
    "in a limited way...summoning and controlling slimes? But... I should not stay here. It isn't "
    "safe. I will have plenty of time to study this when I get back.";

// Where the pick-up puts the slime help and the exit: fixed places of the
// area's floor, whatever the trigger's own.
constexpr int slime_help_x = 672, slime_help_y = 1024;
constexpr int exit_x = 608, exit_y = 1024;
constexpr int slime_slot = 3;

const Colour wizard_colour = make_color_rgb(128, 128, 255);
constexpr Colour glow_red = 255, black = 0;

}  // namespace

// Sorted as if it stood 64 pixels lower, so it covers the cup it hovers over;
// the bob leaves the depth alone.
variant OBJ_obj_staff_of_orrimond::myevent_create() {
  set_depth(-y - 64);
  float_y = variant(y.get());
  float_range = variant(4);
  count = variant(0);
  float_delta = variant(2);
  return 0;
}

// Up and down by float_range once every 180 steps; the angle runs 2 .. 360,
// then 2 again.
variant OBJ_obj_staff_of_orrimond::myevent_step() {
  count = count + float_delta;
  if (count > variant(360)) count = count - variant(360);
  y = (float_y + variant(dsin(count.real())) * float_range).real();
  return 0;
}

variant OBJ_obj_staff_of_orrimond::myevent_draw_body() {
  draw_sprite(static_cast<int>(sprite_id::spr_staff), 0, x, y);
  draw_set_blend_mode(1);
  draw_circle_color(x + 10, y - 10, 24, glow_red, black, false);
  draw_set_blend_mode(0);
  return 0;
}

variant OBJ_obj_vessary_cup::myevent_create() {
  set_depth(-y);
  return 0;
}

// A puff of red smoke just above the cup's rim, drawn just in front of it.
variant OBJ_obj_vessary_cup::myevent_step() {
  const double r1 = random(8);
  const double r2 = random(16);
  a = variant(instance_create(static_cast<int>(std::trunc(x + r2 - 8)),
                              static_cast<int>(std::trunc(y - 25 + r1 - 4)),
                              OBJ_obj_magic_smoke::object));
  const int puff = a.to_int();
  varaccess_smoke_color(puff) = variant(glow_red);
  varaccess_time_current(puff) = variant(30);
  varaccess_time_start(puff) = variant(30);
  with(puff, [&](object_locals& it) { it.set_depth(-1 - y); });
  return 0;
}

// The wizard takes the staff. Any open box closes first, so his thoughts
// are the only one; the exit appears only now.
variant OBJ_obj_chp2_3_get_staff_of_orrimond::myevent_collision_0() {
  with(OBJ_obj_floating_text::object, [] { instance_destroy(); });

  a = variant(instance_create(to_int(x), to_int(y), OBJ_obj_floating_text::object));
  varaccess_text(a.to_int()) = variant(staff_thoughts);
  varaccess_text_color(a.to_int()) = variant(wizard_colour);

  with(OBJ_obj_staff_of_orrimond::object, [] { instance_destroy(); });

  a = variant(instance_create(slime_help_x, slime_help_y, OBJ_obj_help::object));
  varaccess_help_sprite(a.to_int()) = variant(static_cast<int>(sprite_id::spr_keys_slimes));

  varaccess_myspells(OBJ_obj_spells::object)[slime_slot] =
      ENGINE_global_instance().spell_slimes.value();

  a = variant(instance_create(exit_x, exit_y, OBJ_obj_next_area::object));
  varaccess_next_room(a.to_int()) = next_room.value();

  instance_destroy(this);
  return 0;
}

}  // namespace engine
