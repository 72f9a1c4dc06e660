// Event bodies of the three controllers of start-up and room housekeeping.
#include "engine/ds/ds_list.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "levels/startup/initializer.h"
#include "runtime/objects/obj_initializer.h"
#include "runtime/objects/obj_room_init.h"
#include "runtime/objects/obj_settings_room.h"

namespace engine {

// Game start in the first room: the constants and the spell table.
variant OBJ_obj_initializer::myevent_gamestart() {
  fill_game_constants(ENGINE_global_instance());
  return 0;
}

// The start-up room shows for five whole steps before the menu.
variant OBJ_obj_room_init::myevent_create() {
  alarm[0] = 5;
  return 0;
}

variant OBJ_obj_room_init::myevent_alarm_0() {
  room_goto(rm_menu);
  return 0;
}

// Leaving a level room ends its unit registry, so the next room starts with
// an empty one.
variant OBJ_obj_settings_room::myevent_roomend() {
  ds_list_destroy(ENGINE_global_instance().unit_list.to_int());
  return 0;
}

// Never dispatched: nothing walks the room-start list.
variant OBJ_obj_settings_room::myevent_roomstart() {
  ENGINE_global_instance().unit_list = variant(ds_list_create());
  return 0;
}

}  // namespace engine
