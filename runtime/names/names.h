// Resource name queries: every sprite, background, font and object has a
// fixed id and name. Ids that name nothing answer "<undefined>".
#pragma once

#include <string>

namespace engine {

std::string sprite_get_name(int id);
std::string get_sprite_namezy(int id);  // second entry to sprite_get_name
int get_sprite_idmax();
std::string background_get_name(int id);
std::string font_get_name(int id);
std::string object_get_name(int id);
// The game has no sounds, paths or timelines.
std::string sound_get_name(int id);
std::string path_get_name(int id);
std::string timeline_get_name(int id);

}  // namespace engine
