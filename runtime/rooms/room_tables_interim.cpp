// The placed instances of the start-up and menu rooms, standing in for the
// compiled maps until they are built. Every other room is empty here.
#include "levels/room_tables.h"

namespace engine {

namespace {

const PlacedInstanceRecord insts_7[] = {
    {100719, 5, 32, 32},   // obj_initializer
    {100720, 3, 64, 32},   // obj_character_maker
    {102090, 32, 32, 96},  // obj_room_init
};

const PlacedInstanceRecord insts_3[] = {
    {102142, 35, 32, 96},  // obj_room_menu_scroll
    {109779, 47, 32, 32},  // obj_room_menu_start
};

}  // namespace

RoomTables room_tables(int room_id) {
  switch (room_id) {
    case 7:
      return {insts_7, 3, nullptr, 0};
    case 3:
      return {insts_3, 2, nullptr, 0};
    default:
      return {};
  }
}

}  // namespace engine
