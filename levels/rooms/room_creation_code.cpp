#include "levels/rooms/room_creation_code.h"

#include <array>

#include "levels/rooms/room_settings.h"

namespace engine {

// Every room's creation code, empty for now. The start-up and menu rooms
// keep theirs empty; the level rooms' code (spell bar, teams of placed units)
// arrives with the level content and replaces these bodies.
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  void roomcreate##id() {}
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM

room_creation_code room_creation_code_of(int order) {
  static constexpr std::array<room_creation_code, room_loadtimecount> by_order{{
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) &roomcreate##id,
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM
  }};
  if (order < 0 || order >= room_loadtimecount) return nullptr;
  return by_order[static_cast<std::size_t>(order)];
}

}  // namespace engine
