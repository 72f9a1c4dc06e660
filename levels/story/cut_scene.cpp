// Chapter 2 area 4, the meeting with the lich lord: no play, two puppets
// that look like the wizard and the lich lord, and a director that view 0
// follows. The director shows six lines in turn as dialogue boxes at the
// speaker, glides the view from one speaker to the other between them (slow,
// up to 40 pixels a step, slow again) and, once the last box has gone,
// leads on to next_room. Space shortens a line as in any dialogue box;
// Escape leaves for the menu as in any level.
#include <cmath>

#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "appearance/tables/character_scripts.h"
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/motion/motion.h"
#include "engine/room/room.h"
#include "levels/story/meeting_lines.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_chp2_4_camera_special.h"
#include "runtime/objects/obj_chp2_4_lichlord_ani.h"
#include "runtime/objects/obj_chp2_4_player_ani.h"
#include "runtime/objects/obj_floating_text.h"
#include "units/model/unit.h"

namespace engine {
namespace {

constexpr int line_count = static_cast<int>(std::size(meeting_lines));

const Colour wizard_colour = make_color_rgb(128, 128, 255);
const Colour lich_colour = make_color_rgb(255, 128, 128);

constexpr double fastest_glide = 40;
constexpr int every_instance = -3;

}  // namespace

// The puppets are placed with lower ids, so theirs have run: the director
// starts on the wizard with every line, place and colour in its tables.
variant OBJ_obj_chp2_4_camera_special::myevent_create() {
  const object_locals& wizard = glaccess(OBJ_obj_chp2_4_player_ani::object);
  player_x = variant(wizard.x.get());
  player_y = variant(wizard.y.get());
  const object_locals& lich = glaccess(OBJ_obj_chp2_4_lichlord_ani::object);
  lichlord_x = variant(lich.x.get());
  lichlord_y = variant(lich.y.get());

  x = player_x.real();
  y = player_y.real();
  start_x = variant(x.get());
  start_y = variant(y.get());
  target_x = variant(x.get());
  target_y = variant(y.get());
  sp = variant(0);

  for (int k = 0; k < line_count; ++k) {
    const bool wizard_speaks = k % 2 == 0;
    text[k] = variant(meeting_lines[k]);
    text_pos_x[k] = wizard_speaks ? player_x.value() : lichlord_x.value();
    text_pos_y[k] = wizard_speaks ? player_y.value() : lichlord_y.value();
    text_color[k] = variant(wizard_speaks ? wizard_colour : lich_colour);
  }
  text_count = variant(line_count);
  text_index = variant(0);
  reached = variant(0);
  ended = variant(0);
  return 0;
}

// While a box shows, the director waits on its speaker. Once it has gone, the
// next speaker becomes the target; standing on it, the director opens that
// line's box. After the last line, the room changes four steps later.
variant OBJ_obj_chp2_4_camera_special::myevent_endstep() {
  if (!instance_exists(OBJ_obj_floating_text::object)) {
    if (reached == variant(1)) {
      text_index = text_index + variant(1);
      reached = variant(0);
    }
    if (text_index < text_count) {
      const int line = text_index.to_int();
      target_x = text_pos_x.get(line);
      target_y = text_pos_y.get(line);
      if (point_distance(x, y, target_x.real(), target_y.real()) < 1) {
        a = variant(instance_create(to_int(target_x.real()), to_int(target_y.real()),
                                    OBJ_obj_floating_text::object));
        varaccess_text(a.to_int()) = text.get(line);
        varaccess_text_color(a.to_int()) = text_color.get(line);
        start_x = variant(x.get());
        start_y = variant(y.get());
        target_x = text_pos_x.get(line);
        target_y = text_pos_y.get(line);
        reached = variant(1);
      }
    } else if (ended == variant(0)) {
      ended = variant(1);
      alarm[0] = 3;
    }
  }

  // One pixel a step plus a fifth of the way to the nearer end of the glide.
  total_distance =
      variant(point_distance(start_x.real(), start_y.real(), target_x.real(), target_y.real()));
  remaining = variant(point_distance(x, y, target_x.real(), target_y.real()));
  if (total_distance < variant(1)) {
    sp = variant(1);
  } else {
    portion_left = remaining / total_distance;
    const variant nearer_end =
        portion_left > variant(0.5) ? variant(1) - portion_left : portion_left.value();
    sp = variant(min(variant(1) + variant(0.2) * nearer_end * total_distance, fastest_glide));
  }
  mp_linear_step_object(*this, target_x.real(), target_y.real(), sp.real(), every_instance, false);
  return 0;
}

variant OBJ_obj_chp2_4_camera_special::myevent_alarm_0() {
  room_goto(next_room.to_int());
  return 0;
}

// The puppets stand: their state never changes, so the wizard's frame clock
// stays the default one on his placed sprite and the lich lord, without a
// sprite, shows frame 0 throughout.
variant OBJ_obj_chp2_4_player_ani::myevent_create() {
  scr_initialize_state(*this);
  scr_initialize_character_sprites(*this, "bodymalewhite", "shoes", "robe", "robepants", "hood",
                                   "beltrope");
  set_direction(270);
  return 0;
}

variant OBJ_obj_chp2_4_player_ani::myevent_step() {
  set_depth(-y);
  next_state = state_stand.value();
  scr_change_state(*this, next_state, ENGINE_global_instance().general_image_speed);
  return 0;
}

// At whole pixels, never culled.
variant OBJ_obj_chp2_4_player_ani::myevent_draw_body() {
  draw_at_whole_pixels(*this, [this] {
    scr_set_drawing_state(*this);
    facing = scr_get_direction_name(direction());
    scr_draw_character(*this, x.get(), y - 25, ani_state, facing, image_index.get());
  });
  return 0;
}

// Skeleton body in green robes with a red belt; the glowing eyes are in the
// hands slot, which shows only while casting, so the puppet never shows them.
variant OBJ_obj_chp2_4_lichlord_ani::myevent_create() {
  constexpr Colour white = 16777215;
  const Colour dark_green = make_color_rgb(0, 128, 0);
  scr_initialize_state(*this);
  scr_initialize_character_sprites(*this, "bodyskeleton", "shoes", "robe", "robepants", "hood",
                                   "beltrope", "", "redgloweyes");
  scr_initialize_character_sprites_color(*this, white, dark_green, dark_green, dark_green,
                                         dark_green, make_color_rgb(255, 32, 32), white, white);
  set_direction(90);
  return 0;
}

variant OBJ_obj_chp2_4_lichlord_ani::myevent_step() {
  next_state = state_stand.value();
  scr_change_state(*this, next_state, ENGINE_global_instance().general_image_speed);
  set_depth(-y);
  return 0;
}

// Only near the view, and at its own unrounded position.
variant OBJ_obj_chp2_4_lichlord_ani::myevent_draw_body() {
  if (!scr_drawing_is_inside_view(*this, 128)) return 0;
  scr_set_drawing_state(*this);
  facing = scr_get_direction_name(direction());
  scr_draw_character_color(*this, x.get(), y - 25, ani_state, facing, image_index.get());
  return 0;
}

}  // namespace engine
