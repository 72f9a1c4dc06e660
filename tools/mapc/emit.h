// Writes the compiled tables as C++ sources for the game library.
#pragma once

#include <string>
#include <vector>

#include "tools/mapc/compose.h"

namespace mapc {

// Writes room_data.h, one tables_<map>.cpp per map and room_tables.cpp into
// dir; files whose text is unchanged are left alone.
void emit(const std::vector<RoomData>& rooms, const std::string& dir);

}  // namespace mapc
