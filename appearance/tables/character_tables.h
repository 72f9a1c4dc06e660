// The animation-row and direction tables, the sprite-name map, and the two
// scripts that pick a row and a direction for a character's sprites.
#pragma once

#include "appearance/tables/facing.h"
#include "engine/draw/draw.h"
#include "engine/ds/ds_map.h"
#include "engine/value/var.h"
#include "runtime/names/names.h"
#include "runtime/rooms/resource_bounds.h"

namespace engine {

// obj_character_maker's game start. `maker` holds the walk's own a and
// sprite_max; every sprite that exists is mapped from its name to its id.
template <class Maker, class Global>
void build_character_tables(Maker& maker, Global& global) {
  global.ani_spellcast = variant(0);
  global.ani_walk = variant(1);
  global.ani_stand = variant(2);
  global.ani_slash = variant(3);
  global.ani[0] = variant("spellcast");
  global.ani[1] = variant("walk");
  global.ani[2] = variant("stand");
  global.ani[3] = variant("slash");
  global.aniLength = variant(4);
  global.dir_up = variant(0);
  global.dir_down = variant(1);
  global.dir_left = variant(2);
  global.dir_right = variant(3);
  global.dir[0] = variant("up");
  global.dir[1] = variant("down");
  global.dir[2] = variant("left");
  global.dir[3] = variant("right");
  global.dirLength = variant(4);
  global.characters_map = variant(ds_map_create());
  // The walk includes the bound itself, which never names a sprite.
  maker.sprite_max = variant(sprite_idmax);
  maker.a = variant(0);
  while (maker.a <= maker.sprite_max) {
    const int id = maker.a.to_int();
    if (sprite_exists(id))
      ds_map_add(global.characters_map.to_int(), variant(sprite_get_name(id)), maker.a);
    maker.a += variant(1);
  }
}

// scr_get_direction_name: the direction index (a number) an angle faces.
template <class Global>
variant direction_index_of(const Global& global, const variant& angle) {
  switch (facing_of_angle(angle.real())) {
    case Facing::up: return global.dir_up;
    case Facing::left: return global.dir_left;
    case Facing::down: return global.dir_down;
    case Facing::right: break;
  }
  return global.dir_right;
}

// scr_set_drawing_state: the animation row of the character's state; an
// unknown state keeps the row it had.
template <class Character, class Global>
void set_drawing_state(Character& self, const Global& global) {
  if (self.state == self.state_stand) {
    self.ani_state = global.ani_stand.value();
  } else if (self.state == self.state_walk) {
    self.ani_state = global.ani_walk.value();
  } else if (self.state == self.state_spellcast) {
    self.ani_state = global.ani_spellcast.value();
  } else if (self.state == self.state_slash) {
    self.ani_state = global.ani_slash.value();
  }
}

}  // namespace engine
