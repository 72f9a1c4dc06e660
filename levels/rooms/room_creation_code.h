// The creation code of each room, roomcreate<id>, run last on room entry:
// the spell bar's ten slots, then room_<id>_instancecreate_<instance id> of
// each placed instance with settings, in ascending id. Both come from the
// room list (levels/maps/rooms.txt) through the map compiler's
// room_creation.def.
#pragma once

namespace engine {

#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  void roomcreate##id();
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM

#define TAMBERLOW_ROOM_CODE(room)
#define TAMBERLOW_ROOM_CODE_END(room)
#define TAMBERLOW_SPELL_BAR(room, ...)
#define TAMBERLOW_INSTANCE_CODE(room, id, settings) void room_##room##_instancecreate_##id();
#include "levels/room_creation.def"
#undef TAMBERLOW_INSTANCE_CODE
#undef TAMBERLOW_SPELL_BAR
#undef TAMBERLOW_ROOM_CODE_END
#undef TAMBERLOW_ROOM_CODE

using room_creation_code = void (*)();

// By room order.
room_creation_code room_creation_code_of(int order);

}  // namespace engine
