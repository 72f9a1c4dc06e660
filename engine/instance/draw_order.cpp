#include "engine/instance/draw_order.h"

#include "engine/instance/instance.h"

namespace engine {

DrawOrder draw_order_instance;

void DrawOrder::add(object_graphics* instance) {
  instance->draw_slot = static_cast<int>(items_.size());
  items_.push_back({instance->depth_layer(), instance->depth_order(), instance});
  dirty_ = true;
}

void DrawOrder::remove(object_graphics* instance) {
  if (instance->draw_slot < 0) return;
  items_[static_cast<std::size_t>(instance->draw_slot)].instance = nullptr;
  instance->draw_slot = -1;
  ++holes_;
}

void DrawOrder::moved(object_graphics* instance) {
  if (instance->draw_slot < 0) return;
  Item& item = items_[static_cast<std::size_t>(instance->draw_slot)];
  item.layer = instance->depth_layer();
  item.order = instance->depth_order();
  dirty_ = true;
}

namespace {
// Drawn earlier: higher layer, then earlier depth assignment.
template <class Item>
bool before(const Item& a, const Item& b) {
  if (a.layer != b.layer) return a.layer > b.layer;
  return a.order < b.order;
}
}  // namespace

void DrawOrder::sort() {
  if (holes_ > 0) {
    std::size_t kept = 0;
    for (const Item& item : items_)
      if (item.instance) items_[kept++] = item;
    items_.resize(kept);
    holes_ = 0;
    dirty_ = true;
  }
  if (!dirty_) return;
  // Insertion sort: the order changes little from one frame to the next.
  for (std::size_t i = 1; i < items_.size(); ++i) {
    const Item item = items_[i];
    std::size_t j = i;
    while (j > 0 && before(item, items_[j - 1])) {
      items_[j] = items_[j - 1];
      --j;
    }
    items_[j] = item;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i].instance->draw_slot = static_cast<int>(i);
  dirty_ = false;
}

void DrawOrder::clear() {
  items_.clear();
  dirty_ = false;
  holes_ = 0;
}

}  // namespace engine
