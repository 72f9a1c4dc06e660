/*
 * Turns resource ids into name strings through switches. Sprites, backgrounds and objects get one
 * case per entry of their .def index, with the entry's identifier turned into text, so two entries
 * sharing an id would not compile.
 */
#include "runtime/names/names.h"

#include "runtime/rooms/resource_bounds.h"

namespace engine {

namespace {

const char* const undefined_name = "<undefined>";

}  // namespace

std::string sprite_get_name(int id) {
  switch (id) {
#define TAMBERLOW_SPRITE(sprite_id, name) \
  case sprite_id:                         \
    return #name;
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
    default: return undefined_name;
  }
}

std::string get_sprite_namezy(int id) { return sprite_get_name(id); }

// Exclusive bound: a loop over the sprite ids stops before this value, 192.
int get_sprite_idmax() { return sprite_idmax; }

std::string background_get_name(int id) {
  switch (id) {
#define TAMBERLOW_BACKGROUND(background_id, name) \
  case background_id:                             \
    return #name;
#include "runtime/background_index.def"
#undef TAMBERLOW_BACKGROUND
    default: return undefined_name;
  }
}

std::string font_get_name(int id) {
  switch (id) {
    // These cases are written by hand, so a font renumbered in font_table.h must be changed here
    // too.
    case -1: return "EngineDefault";
    case 0: return "font_big";
    case 1: return "font_standard";
    case 2: return "font_small";
    default: return undefined_name;
  }
}

std::string object_get_name(int id) {
  switch (id) {
#define TAMBERLOW_OBJECT(index, name) \
  case index:                         \
    return #name;
#include "runtime/object_index.def"
#undef TAMBERLOW_OBJECT
    default: return undefined_name;
  }
}

std::string sound_get_name(int) { return undefined_name; }
std::string path_get_name(int) { return undefined_name; }
std::string timeline_get_name(int) { return undefined_name; }

}  // namespace engine
