// Reads levels/maps/rooms.txt and levels/maps/figures.txt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/mapc/model.h"

namespace mapc {

std::vector<Room> read_rooms(const std::string& path);
std::map<std::string, Figures> read_figures(const std::string& path);

}  // namespace mapc
