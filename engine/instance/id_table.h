// The live instances by id. Lookups come by the hundred every step (the
// registry's walks, variable access), so the table is open-addressed: a
// multiply and a probe or two, no node to chase. It grows to twice the most
// instances ever live at once and stays there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class object_basic;

class IdTable {
 public:
  object_basic* find(int id) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t k = home(id);; k = next(k)) {
      const Slot& slot = slots_[k];
      if (!slot.instance) return nullptr;
      if (slot.id == id) return slot.instance;
    }
  }
  // Files the instance under the id, in place of whatever was there.
  void set(int id, object_basic* instance);
  // Takes the id out while it names this instance.
  void erase(int id, const object_basic* instance);
  void clear();
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    int id = 0;
    object_basic* instance = nullptr;  // nullptr: empty
  };
  std::size_t home(int id) const {
    return (static_cast<std::uint32_t>(id) * 2654435769u) >> (32 - bits_);
  }
  std::size_t next(std::size_t k) const { return (k + 1) & (slots_.size() - 1); }
  void grow();

  std::vector<Slot> slots_;  // a power of two, at most half full
  int bits_ = 0;             // its size's exponent
  std::size_t count_ = 0;
};

}  // namespace engine
