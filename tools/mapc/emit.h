// Writes the compiled tables as C++ sources for the game library.
#pragma once

#include <string>
#include <vector>

#include "tools/mapc/compose.h"

namespace mapc {

// Writes room_data.h, one tables_<map>.cpp per map, room_tables.cpp and
// room_index.def (the rooms' settings in room order) into dir; files whose
// text is unchanged are left alone.
void emit(const std::vector<RoomData>& rooms, const std::string& dir);

}  // namespace mapc
