// Object, background and sprite names of the game, from the shared index tables.
#pragma once

#include <string>

namespace mapc {

int object_index(const std::string& name);      // -1 when unknown
int background_index(const std::string& name);  // -1 when unknown
int sprite_index(const std::string& name);      // -1 when unknown
std::string background_name(int id);
std::string object_name(int index);

}  // namespace mapc
