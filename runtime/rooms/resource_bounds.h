// Fixed bounds the engine sizes its tables with.
#pragma once

namespace engine {

inline constexpr int object_idmax = 99;      // object indices 0..98
inline constexpr int sprite_idmax = 192;     // sprite ids 0..191
inline constexpr int background_idmax = 28;  // background ids 0..27
inline constexpr int font_idmax = 3;         // font ids 0..2, plus the default -1
inline constexpr int font_count = 4;
// room_idmax, the bound of the room ids, is the engine's (engine/room/room.h).
// maxid starts at first_runtime_id (270480), kept with the instance store.

}  // namespace engine
