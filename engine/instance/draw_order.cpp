#include "engine/instance/draw_order.h"

#include <algorithm>

#include "engine/instance/instance.h"
#include "engine/instance/instance_store.h"

namespace engine {

DrawOrder draw_order_instance;

void DrawOrder::add(object_graphics* instance) {
  const std::size_t slot = items_.size();
  instance->draw_slot = static_cast<int>(slot);
  items_.push_back(
      {instance->depth_order(), instance, instance->depth_layer(), instance->visible, true});
  moved_.push_back(slot);
  note_change(slot);
}

void DrawOrder::remove(object_graphics* instance) {
  // A negative slot means the instance is not in the array, so a second removal does nothing.
  if (instance->draw_slot < 0) return;
  const auto slot = static_cast<std::size_t>(instance->draw_slot);
  // The item stays behind as a hole, so the slots of all the others remain valid until sort()
  // closes it.
  items_[slot].instance = nullptr;
  instance->draw_slot = -1;
  ++holes_;
  note_change(slot);
}

void DrawOrder::moved(object_graphics* instance) {
  if (instance->draw_slot < 0) return;
  const auto slot = static_cast<std::size_t>(instance->draw_slot);
  Item& item = items_[slot];
  item.layer = instance->depth_layer();
  item.order = instance->depth_order();
  // Keeps a slot from being listed twice, which would make merge_moved insert the same item twice.
  if (!item.moved) {
    item.moved = true;
    moved_.push_back(slot);
  }
  note_change(slot);
}

void DrawOrder::shown(const object_graphics& instance) {
  if (instance.draw_slot >= 0)
    items_[static_cast<std::size_t>(instance.draw_slot)].visible = instance.visible;
}

namespace {
// Drawn earlier: higher layer, then earlier depth assignment.
constexpr auto before = [](const DrawOrder::Item& a, const DrawOrder::Item& b) {
  if (a.layer != b.layer) return a.layer > b.layer;
  return a.order < b.order;
};
}  // namespace

void DrawOrder::sort() {
  if (first_change_ == no_change) return;
  if (instances().plain_step) {
    sort_whole();
  } else if (still_sorted()) {
    // Depths assigned again without changing places (a unit's depth = -y
    // between two steps, mostly).
    for (const std::size_t slot : moved_) items_[slot].moved = false;
  } else {
    merge_moved();
  }
  moved_.clear();
  first_change_ = no_change;
  holes_ = 0;
}

bool DrawOrder::still_sorted() const {
  if (holes_ > 0) return false;
  // Starts with the pair that straddles the first change, since the changed item may now belong
  // before its neighbour; at least 1, so that k - 1 names an item.
  for (std::size_t k = first_change_ > 0 ? first_change_ : 1; k < items_.size(); ++k)
    if (!before(items_[k - 1], items_[k])) return false;
  return true;
}

// The plain form: drop the holes, sort everything, renumber every slot.
void DrawOrder::sort_whole() {
  std::size_t kept = 0;
  for (const Item& item : items_)
    if (item.instance) items_[kept++] = item;
  items_.resize(kept);
  // An insertion sort: an item moves left only past items it must precede, so a nearly sorted
  // array takes few moves.
  for (std::size_t i = 1; i < items_.size(); ++i) {
    const Item item = items_[i];
    std::size_t j = i;
    while (j > 0 && before(item, items_[j - 1])) {
      items_[j] = items_[j - 1];
      --j;
    }
    items_[j] = item;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i].moved = false;
    items_[i].instance->draw_slot = static_cast<int>(i);
  }
}

namespace {
// Sorts entries that are nearly in order already (moved entries taken in
// their old order: a unit's depth moves by a few pixels a step) by
// insertion, in about one pass; past a few shifts an entry it sorts them
// whole. Keys are unique, so either way gives the one order.
void sort_nearly_sorted(std::vector<DrawOrder::Item>& items) {
  std::size_t shifts = 0;
  const std::size_t budget = 8 * items.size() + 16;
  for (std::size_t i = 1; i < items.size(); ++i) {
    const DrawOrder::Item item = items[i];
    std::size_t j = i;
    while (j > 0 && before(item, items[j - 1])) {
      items[j] = items[j - 1];
      --j;
      if (++shifts > budget) {
        items[j] = item;
        std::sort(items.begin(), items.end(), before);
        return;
      }
    }
    items[j] = item;
  }
}
}  // namespace

// Everything before the first change stays sorted and in place. From the
// first place a moved entry goes (or the first change), the entries that
// kept their keys are merged with the moved ones, sorted among themselves.
void DrawOrder::merge_moved() {
  const Item* least = nullptr;  // the moved entry that goes first
  for (const std::size_t slot : moved_) {
    const Item& item = items_[slot];
    if (item.instance && item.moved && (!least || before(item, *least))) least = &item;
  }
  std::size_t start = first_change_;
  if (least) {
    const auto prefix_end = items_.begin() + static_cast<std::ptrdiff_t>(start);
    start = static_cast<std::size_t>(std::lower_bound(items_.begin(), prefix_end, *least, before) -
                                     items_.begin());
  }
  // Every moved entry lies at or after the first change.
  before_.clear();
  staying_.clear();
  moving_.clear();
  for (std::size_t k = start; k < items_.size(); ++k) {
    const Item& item = items_[k];
    before_.push_back(item.instance);
    if (item.instance) (item.moved ? moving_ : staying_).push_back(item);
  }
  sort_nearly_sorted(moving_);
  items_.resize(start + staying_.size() + moving_.size());
  std::size_t a = 0, b = 0;
  for (std::size_t k = start; k < items_.size(); ++k) {
    const bool take_staying =
        b == moving_.size() || (a < staying_.size() && before(staying_[a], moving_[b]));
    Item item = take_staying ? staying_[a++] : moving_[b++];
    item.moved = false;
    items_[k] = item;
    const std::size_t old = k - start;
    if (old >= before_.size() || before_[old] != item.instance)
      item.instance->draw_slot = static_cast<int>(k);
  }
}

void DrawOrder::clear() {
  items_.clear();
  moved_.clear();
  first_change_ = no_change;
  holes_ = 0;
}

}  // namespace engine
