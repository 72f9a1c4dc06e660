/*
 * Owns the single RoomState and the room table inside it. set_room_table has to run before
 * room_goto can find a target, which then does the change through its gotome. The table keeps
 * pointers into the caller's array, so the records must outlive it.
 */
#include "engine/loop/error_report.h"
#include "engine/room/room.h"

namespace engine {

RoomState& room_state() {
  static RoomState state;
  return state;
}

void room_reset() {
  RoomState& s = room_state();
  // The table is carried over the reset, so rooms can be entered again without another
  // set_room_table.
  const roomstruct* by_id[room_idmax];
  for (int k = 0; k < room_idmax; ++k) by_id[k] = s.by_id[k];
  auto by_order = s.by_order;
  s = RoomState{};
  for (int k = 0; k < room_idmax; ++k) s.by_id[k] = by_id[k];
  s.by_order = by_order;
}

void set_room_table(const roomstruct* records, int count) {
  RoomState& s = room_state();
  for (auto& entry : s.by_id) entry = nullptr;
  s.by_order.assign(static_cast<std::size_t>(count > 0 ? count : 0), nullptr);
  for (int k = 0; k < count; ++k) {
    const roomstruct& r = records[k];
    // With duplicate ids the later record wins; an id out of range gets no entry here.
    if (r.id >= 0 && r.id < room_idmax) s.by_id[r.id] = &r;
    s.by_order[static_cast<std::size_t>(k)] = &r;
  }
}

const roomstruct* room_by_id(int id) {
  if (id < 0 || id >= room_idmax) return nullptr;
  return room_state().by_id[id];
}

const roomstruct* room_by_order(int order) {
  const auto& list = room_state().by_order;
  if (order < 0 || order >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(order)];
}

int room() { return room_state().room; }

void room_goto(int id) {
  const roomstruct* target = room_by_id(id);
  if (!target) {
    report_error("room " + std::to_string(id) + " does not exist; the room stays as it is");
    return;
  }
  target->gotome();
}

}  // namespace engine
