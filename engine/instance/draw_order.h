// The order in which instances draw: by depth layer from the highest depth to
// the lowest, and within a layer in the order their depth was last assigned.
// Kept as one sorted array holding the sort keys and each instance's
// visibility, so the frame's walk passes invisible instances without
// touching them, and a sort puts back only the entries whose depth was
// assigned since (30 units setting depth = -y each step among 340 still
// obstacles re-place 30 entries; an instance's slot is written only when its
// place changed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class object_graphics;

class DrawOrder {
 public:
  void add(object_graphics* instance);
  void remove(object_graphics* instance);
  // Its depth was assigned: it goes to the end of its layer at the next sort.
  void moved(object_graphics* instance);
  // Its visibility changed.
  void shown(const object_graphics& instance);
  // Sorts if needed; afterwards at(k) walks the live instances in drawing
  // order.
  void sort();
  // The entries as last sorted (instance nullptr where one left since);
  // drawing walks these without sorting again, whatever depths its events
  // assign. layer and visible follow the instance at once.
  struct Item {
    std::uint64_t order;
    object_graphics* instance;
    int layer;
    bool visible;
    bool moved;  // its key changed since the last sort
  };
  std::size_t size() const { return items_.size(); }
  const Item& at(std::size_t k) const { return items_[k]; }
  const Item* data() const { return items_.data(); }
  void clear();

 private:
  void note_change(std::size_t slot) {
    if (slot < first_change_) first_change_ = slot;
  }
  void sort_whole();
  bool still_sorted() const;
  void merge_moved();

  std::vector<Item> items_;
  std::vector<std::size_t> moved_;  // slots of moved entries, for the next sort
  std::size_t first_change_ = no_change;
  int holes_ = 0;  // entries left since the last sort
  static constexpr std::size_t no_change = static_cast<std::size_t>(-1);
  // Reused by every sort.
  std::vector<Item> moving_, staying_;
  std::vector<const object_graphics*> before_;
};

extern DrawOrder draw_order_instance;
inline DrawOrder& draw_order() { return draw_order_instance; }

}  // namespace engine
