// obj_player: the wizard the keyboard and mouse steer. It walks with the
// arrow keys or W, A, S, D, faces the mouse pointer, casts the spell chosen
// on the spell bar with either button, slides along whatever blocks, and
// counts as a unit of team 0 that enemies hunt and hurt.
#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/overlays/unit_count.h"
#include "appearance/tables/character_scripts.h"
#include "engine/collision/queries.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_obstacle_low.h"
#include "runtime/objects/obj_player.h"
#include "spells/casting/casting.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

// One unit in the last place below the double nearest to the square root of
// one half: the per-axis factor of a move with two or more keys held.
constexpr double diagonal_factor = 0.7071067811865475;

// A held move key raises its flag; the step reads and clears the flags.
variant hold_move_key(var& flag) {
  flag = variant(1);
  return 0;
}

}  // namespace

variant OBJ_obj_player::myevent_create() {
  team = variant(0);
  scr_initialize_unit(*this, 500, 4);
  scr_initialize_mana(*this, 500, 1);
  move_up = variant(0);
  move_down = variant(0);
  move_left = variant(0);
  move_right = variant(0);
  spellcasting_mod = variant(0.5);
  scr_initialize_state(*this);
  spellcasting_cooldown = variant(25);
  spellcasting_delay = variant(12);
  is_left = variant(1);
  spellcasting_ani = variant(0);
  // spellcasting_ready stays unassigned, which counts as ready.
  image_speed = ENGINE_global_instance().general_image_speed.real();
  scr_initialize_character_sprites(*this, "bodymalewhite", "shoes", "robe", "robepants", "hood",
                                   "beltrope");
  monsters_maximum = variant(5);
  monsters_current = variant(0);
  return 0;
}

// The arrows and W A S D.
variant OBJ_obj_player::myevent_keyboard_37() { return hold_move_key(move_left); }   // Left arrow
variant OBJ_obj_player::myevent_keyboard_38() { return hold_move_key(move_up); }     // Up arrow
variant OBJ_obj_player::myevent_keyboard_39() { return hold_move_key(move_right); }  // Right arrow
variant OBJ_obj_player::myevent_keyboard_40() { return hold_move_key(move_down); }   // Down arrow
variant OBJ_obj_player::myevent_keyboard_65() { return hold_move_key(move_left); }   // A
variant OBJ_obj_player::myevent_keyboard_68() { return hold_move_key(move_right); }  // D
variant OBJ_obj_player::myevent_keyboard_83() { return hold_move_key(move_down); }   // S
variant OBJ_obj_player::myevent_keyboard_87() { return hold_move_key(move_up); }     // W

// The left attempt comes first in a step: a cast it starts leaves the right
// one unready.
variant OBJ_obj_player::myevent_globalleftbutton() { return scr_spell_initial_casting(*this, 1); }
variant OBJ_obj_player::myevent_globalrightbutton() { return scr_spell_initial_casting(*this, 0); }

// The release, 13 steps after the press.
variant OBJ_obj_player::myevent_alarm_1() {
  return scr_spell_casting(*this, casting_spell, is_left);
}

// Ready again 26 steps after the press; a held button starts the next cast
// in this same step, since the button phases follow the alarms.
variant OBJ_obj_player::myevent_alarm_0() {
  spellcasting_ani = variant(0);
  spellcasting_ready = variant(1);
  image_index = 0;
  return 0;
}

variant OBJ_obj_player::myevent_step() {
  scr_step_speed(*this);
  scr_step_mana(*this);
  set_depth(-y);
  set_direction(point_direction(x, y, mouse_x(), mouse_y()));

  var* const flags[] = {&move_up, &move_down, &move_left, &move_right};
  count = variant(0);
  for (const var* flag : flags)
    if (*flag) count += 1;

  // Opposite keys still count: the wizard walks on the spot.
  if (spellcasting_ani < variant(1) && count > variant(0)) {
    new_state = state_walk.value();
  } else if (spellcasting_ani < variant(1) && count < variant(1)) {
    new_state = state_stand.value();
  } else {
    new_state = state_spellcast.value();
  }
  scr_change_state(*this, new_state, ENGINE_global_instance().general_image_speed);

  sp_mod = variant(count >= variant(2) ? diagonal_factor : 1.0);
  if (spellcasting_ani > variant(0)) sp_mod = sp_mod * spellcasting_mod;

  // Vertical first; positions keep their fractions.
  const double move = (sp * sp_mod).real();
  if (move_up) y -= move;
  if (move_down) y += move;
  if (move_left) x -= move;
  if (move_right) x += move;

  for (var* flag : flags) *flag = variant(0);
  return 0;
}

// Once for each blocking instance met after the move. The horizontal part is
// kept in preference, so the wizard slides along walls; an overlap already
// there at the start of the step is never pushed out of.
variant OBJ_obj_player::myevent_collision_43() {
  constexpr int blocking = OBJ_obj_obstacle_low::object;
  if (!place_meeting(*this, x, y, blocking)) return 0;  // an earlier run resolved it
  if (!place_meeting(*this, x, yprevious, blocking)) {
    y = yprevious;
  } else if (!place_meeting(*this, xprevious, y, blocking)) {
    x = xprevious;
  } else {
    x = xprevious;
    y = yprevious;
  }
  return 0;
}

// Drawn at whole pixels (halves to the even neighbour), never culled: the
// team mark under the wizard, its layers, the bars and the summon count.
// The real position keeps its fractions.
variant OBJ_obj_player::myevent_draw_body() {
  draw_at_whole_pixels(*this, [this] {
    scr_set_drawing_state(*this);
    scr_draw_team(*this, 1);
    facing = scr_get_direction_name(direction());
    scr_draw_character(*this, x.get(), y - 25, ani_state, facing, image_index.get());
    scr_draw_health(*this, 32, 20, 1);
    scr_draw_mana(*this, 32, 32);
    scr_draw_unit_control_count(*this, 18, 14, monsters_current, monsters_maximum);
  });
  return 0;
}

}  // namespace engine
