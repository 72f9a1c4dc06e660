// The order in which instances draw: by depth layer from the highest depth to
// the lowest, and within a layer in the order their depth was last assigned.
// Kept as one nearly sorted array, so the per-frame sort costs little.
#pragma once

#include <vector>

namespace engine {

class object_basic;
class object_graphics;

class DrawOrder {
 public:
  void add(object_basic* instance);
  void remove(object_basic* instance);
  void moved(object_basic* instance);
  // Live instances in drawing order.
  const std::vector<object_graphics*>& sorted();
  // The entries as last sorted (nullptr where one left since); drawing walks
  // these without sorting again, whatever depths its events assign.
  std::size_t size() const { return items_.size(); }
  object_graphics* at(std::size_t k) const { return items_[k]; }
  void clear();

 private:
  std::vector<object_graphics*> items_;
  bool dirty_ = false;
  int holes_ = 0;
};

DrawOrder& draw_order();

}  // namespace engine
