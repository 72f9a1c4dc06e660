// The creation code of each room, roomcreate<id>, run last on room entry.
#pragma once

namespace engine {

#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  void roomcreate##id();
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM

using room_creation_code = void (*)();

// By room order.
room_creation_code room_creation_code_of(int order);

}  // namespace engine
