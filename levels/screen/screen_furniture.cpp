// The screen of a level: the camera that view 0 follows, kept on the wizard;
// the minimap in the view's bottom-right corner, a point for every unit, the
// first area exit and the first talk marker; the frame rate in its top-left
// corner.
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/loop/frame_pacing.h"
#include "engine/math/numbers.h"
#include "engine/room/room.h"
#include "levels/player_object.h"
#include "runtime/objects/obj_camera.h"
#include "runtime/objects/obj_fps.h"
#include "runtime/objects/obj_minimap.h"
#include "runtime/objects/obj_next_area.h"
#include "runtime/objects/obj_talk.h"
#include "runtime/sprite_ids.h"
#include "units/model/registry.h"

namespace engine {
namespace {

constexpr Colour white = 16777215;
const Colour map_black = make_color_rgb(0, 0, 0);
const Colour player_green = make_color_rgb(0, 128, 0);
const Colour ally_blue = make_color_rgb(0, 0, 255);
const Colour enemy_red = make_color_rgb(255, 0, 0);
const Colour marker_yellow = make_color_rgb(255, 255, 0);

// The map field's top-left corner in room pixels: the view's bottom-right
// corner less the field and the margin.
struct Field {
  double left, top;
};
Field field_of(const OBJ_obj_minimap& map) {
  const View& v = view(0);
  return {v.xview + v.wview - map.map_width.real() - map.map_margin.real(),
          v.yview + v.hview - map.map_height.real() - map.map_margin.real()};
}

// One point of the map for a room position.
void draw_map_point(OBJ_obj_minimap& map, const Field& field, double x, double y) {
  map.dot_x = variant(x * map.map_scale.real() + map.map_x_offset.real());
  map.dot_y = variant(y * map.map_scale.real() + map.map_y_offset.real());
  draw_point(field.left + map.dot_x.real(), field.top + map.dot_y.real());
}

// Whether a registered unit gets a point: alive, inside the room, not hidden.
bool shows_on_map(object_basic* instance, double width, double height) {
  if (!instance) return false;
  const object_locals& found = *static_cast<object_locals*>(instance);
  if (!(found.x >= 0 && found.x <= width && found.y >= 0 && found.y <= height)) return false;
  return !static_cast<bool>(varaccess_invisible(*instance));
}

// Where nothing shows, the points leave only the last one's dot_x and
// dot_y (each point ends in white, as the walk began): so the registry is
// read from its end to the last unit that gets a point.
void leave_last_unit_point(OBJ_obj_minimap& map) {
  const double width = room_width(), height = room_height();
  const std::vector<variant>& entries = ds_list_entries(unit_registry());
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    object_basic* instance = registered_unit(entry->to_int());
    if (!shows_on_map(instance, width, height)) continue;
    const object_locals& found = *static_cast<object_locals*>(instance);
    map.dot_x = variant(found.x * map.map_scale.real() + map.map_x_offset.real());
    map.dot_y = variant(found.y * map.map_scale.real() + map.map_y_offset.real());
    break;
  }
  leave_walk_counters(map, static_cast<int>(entries.size()));
}

// The registered units inside the room and not hidden: the wizard green,
// his side blue, everyone else red.
void draw_unit_points(OBJ_obj_minimap& map, const Field& field) {
  if (!drawing_is_shown()) {
    leave_last_unit_point(map);
    return;
  }
  // Drawing points changes neither the room nor who is in it.
  const double width = room_width(), height = room_height();
  const bool player_there = instance_exists(player_object);
  const int player_id = player_there ? glaccess(player_object).id : 0;
  const int walked = walk_registry([&](const variant&, int unit, object_basic* instance) {
    if (!shows_on_map(instance, width, height)) return;
    const object_locals& found = *static_cast<object_locals*>(instance);
    if (player_there && unit == player_id)
      draw_set_color(player_green);
    else if (varaccess_team(*instance) == variant(0))
      draw_set_color(ally_blue);
    else
      draw_set_color(enemy_red);
    draw_map_point(map, field, found.x, found.y);
    draw_set_color(white);
  });
  leave_walk_counters(map, walked);
}

// The first instance of a marker object, yellow, wherever it stands.
void draw_marker_point(OBJ_obj_minimap& map, const Field& field, int object) {
  if (!instance_exists(object)) return;
  draw_set_color(marker_yellow);
  const object_locals& marker = glaccess(object);
  draw_map_point(map, field, marker.x, marker.y);
  draw_set_color(white);
}

}  // namespace

// After motion and collisions, so the wizard's place for the step is final.
variant OBJ_obj_camera::myevent_endstep() {
  if (!instance_exists(player_object)) return 0;
  const object_locals& player = glaccess(player_object);
  x = round(player.x);
  y = round(player.y);
  return 0;
}

// One scale for both axes, from the room's longer side relative to the
// field; the shorter side is centred.
variant OBJ_obj_minimap::myevent_create() {
  map_width = variant(70);
  map_height = variant(70);
  map_x_offset = variant(0);
  map_y_offset = variant(0);
  const double width = room_width(), height = room_height();
  if (width / height > map_width.real() / map_height.real()) {
    map_scale = map_width / variant(width);
    map_y_offset = map_height / variant(2) - variant(height) * map_scale / variant(2);
  } else {
    map_scale = map_height / variant(height);
    map_x_offset = map_width / variant(2) - variant(width) * map_scale / variant(2);
  }
  return 0;
}

variant OBJ_obj_minimap::myevent_draw_body() {
  map_margin = variant(10);
  const Field field = field_of(*this);
  draw_set_color(map_black);
  draw_rectangle(field.left, field.top, field.left + map_width.real(),
                 field.top + map_height.real(), false);
  draw_set_color(white);
  draw_unit_points(*this, field);
  draw_marker_point(*this, field, OBJ_obj_next_area::object);
  draw_marker_point(*this, field, OBJ_obj_talk::object);

  // The frame sprite is square with its origin in the middle: scaled by the
  // field over its width, it covers the field.
  const int frame = static_cast<int>(sprite_id::spr_icon_frame1);
  frame_width = variant(sprite_get_width(frame));
  draw_sprite_ext(frame, 0, field.left + map_width.real() / 2, field.top + map_height.real() / 2,
                  (map_width / frame_width).real(), (map_height / frame_width).real(), 0, white, 1);
  return 0;
}

// Drawn in the state the drawing convention leaves: white, font_standard,
// left and top aligned.
variant OBJ_obj_fps::myevent_draw_body() {
  const View& v = view(0);
  draw_text(std::trunc(v.xview + 10), std::trunc(v.yview + 10),
            "fps is: " + toString(variant(fps)));
  return 0;
}

}  // namespace engine
