/*
 * A hash table with linear probing: a search starts at the id's home slot and ends at a match or
 * an empty slot. Growing before it is more than half full keeps an empty slot for searches to end
 * at.
 */
#include "engine/instance/id_table.h"

namespace engine {

void IdTable::set(int id, object_basic* instance) {
  // With 64 slots the 32nd entry still fits; at count 32, 66 > 64 doubles the table.
  if ((count_ + 1) * 2 > slots_.size()) grow();
  for (std::size_t k = home(id);; k = next(k)) {
    Slot& slot = slots_[k];
    if (!slot.instance) {
      slot = {id, instance};
      ++count_;
      return;
    }
    if (slot.id == id) {
      slot.instance = instance;
      return;
    }
  }
}

void IdTable::erase(int id, const object_basic* instance) {
  if (slots_.empty()) return;
  std::size_t hole = home(id);
  for (;; hole = next(hole)) {
    const Slot& slot = slots_[hole];
    if (!slot.instance) return;
    if (slot.id == id) break;
  }
  if (slots_[hole].instance != instance) return;
  slots_[hole] = {};
  --count_;
  // Entries after the hole that belong at or before it move back into it,
  // so every entry stays reachable from its home without a gap.
  for (std::size_t k = next(hole); slots_[k].instance; k = next(k)) {
    const std::size_t want = home(slots_[k].id);
    // The second form serves a probe that wrapped: hole 62, k 1 and want 63 leave the entry where
    // it is.
    const bool between = hole <= k ? (hole < want && want <= k) : (hole < want || want <= k);
    if (between) continue;
    slots_[hole] = slots_[k];
    slots_[k] = {};
    hole = k;
  }
}

void IdTable::clear() {
  for (Slot& slot : slots_) slot = {};
  count_ = 0;
}

void IdTable::grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  bits_ = bits_ == 0 ? 6 : bits_ + 1;
  slots_.assign(std::size_t{1} << bits_, Slot{});
  count_ = 0;
  for (const Slot& slot : old)
    if (slot.instance) set(slot.id, slot.instance);
}

}  // namespace engine
