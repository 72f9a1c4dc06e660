#include "levels/rooms/room_creation_code.h"

#include <array>
#include <initializer_list>

#include "engine/draw/draw.h"
#include "levels/rooms/room_ids.h"
#include "levels/rooms/room_settings.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/sprite_ids.h"
#include "spells/casting/spell_table.h"

namespace engine {
namespace {

// A spell bar slot as the room list names it: -1 (empty) or a spell-number
// global (spell_numbers, spells/casting/spell_table.h), read when the slot
// is filled.
class Slot {
 public:
  Slot(int empty) : empty_(empty) {}
  Slot(var ENGINE_global_structure::*global) : global_(global) {}
  variant value() const {
    return global_ ? (ENGINE_global_instance().*global_).value() : variant(empty_);
  }

 private:
  int empty_ = -1;
  var ENGINE_global_structure::*global_ = nullptr;
};

// Slot 0 first, into the first spell bar of the room; without one the
// writes land in the shared dummy, as any write to a missing instance does.
void fill_spell_bar(std::initializer_list<Slot> slots) {
  int k = 0;
  for (const Slot& slot : slots) varaccess_myspells(OBJ_obj_spells::object)[k++] = slot.value();
}

}  // namespace

// Each placed instance's settings, assigned in its scope; nothing happens
// when no instance has the id.
#define TAMBERLOW_ROOM_CODE(room)
#define TAMBERLOW_ROOM_CODE_END(room)
#define TAMBERLOW_SPELL_BAR(room, ...)
#define TAMBERLOW_SET_NUMBER(variable, value) varaccess_##variable(-1) = variant(value);
#define TAMBERLOW_SET_ROOM(variable, value) varaccess_##variable(-1) = variant(value);
#define TAMBERLOW_SET_SPRITE(variable, value) \
  varaccess_##variable(-1) = variant(static_cast<int>(sprite_id::value));
#define TAMBERLOW_SET_TEXT(variable, value) varaccess_##variable(-1) = variant(value);
#define TAMBERLOW_SET_COLOUR(variable, red, green, blue) \
  varaccess_##variable(-1) = variant(make_color_rgb(red, green, blue));
#define TAMBERLOW_INSTANCE_CODE(room, id, settings) \
  void room_##room##_instancecreate_##id() {        \
    with(id, [] { settings });                      \
  }
#include "levels/room_creation.def"
#undef TAMBERLOW_INSTANCE_CODE
#undef TAMBERLOW_SET_COLOUR
#undef TAMBERLOW_SET_TEXT
#undef TAMBERLOW_SET_SPRITE
#undef TAMBERLOW_SET_ROOM
#undef TAMBERLOW_SET_NUMBER
#undef TAMBERLOW_SPELL_BAR
#undef TAMBERLOW_ROOM_CODE_END
#undef TAMBERLOW_ROOM_CODE

// The rooms' code: the spell bar, then the instances in ascending id. The
// start-up and menu rooms have neither, so theirs does nothing.
#define TAMBERLOW_ROOM_CODE(room) void roomcreate##room() {
#define TAMBERLOW_ROOM_CODE_END(room) }
#define TAMBERLOW_SPELL_BAR(room, ...) \
  {                                    \
    using namespace spell_numbers;     \
    fill_spell_bar({__VA_ARGS__});     \
  }
#define TAMBERLOW_INSTANCE_CODE(room, id, settings) room_##room##_instancecreate_##id();
#include "levels/room_creation.def"
#undef TAMBERLOW_INSTANCE_CODE
#undef TAMBERLOW_SPELL_BAR
#undef TAMBERLOW_ROOM_CODE_END
#undef TAMBERLOW_ROOM_CODE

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
