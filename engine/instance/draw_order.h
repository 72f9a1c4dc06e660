// The order in which instances draw: by depth layer from the highest depth to
// the lowest, and within a layer in the order their depth was last assigned.
// Kept as one nearly sorted array holding the sort keys, so the per-frame
// sort costs little and touches no instance.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class object_graphics;

class DrawOrder {
 public:
  void add(object_graphics* instance);
  void remove(object_graphics* instance);
  void moved(object_graphics* instance);
  // Sorts if needed; afterwards at(k) walks the live instances in drawing
  // order.
  void sort();
  // The entries as last sorted (nullptr where one left since); drawing walks
  // these without sorting again, whatever depths its events assign.
  std::size_t size() const { return items_.size(); }
  object_graphics* at(std::size_t k) const { return items_[k].instance; }
  void clear();

 private:
  struct Item {
    int layer;
    std::uint64_t order;
    object_graphics* instance;
  };
  std::vector<Item> items_;
  bool dirty_ = false;
  int holes_ = 0;
};

extern DrawOrder draw_order_instance;
inline DrawOrder& draw_order() { return draw_order_instance; }

}  // namespace engine
