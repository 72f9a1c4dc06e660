#include "engine/instance/draw_order.h"

#include "engine/instance/instance.h"

namespace engine {

DrawOrder& draw_order() {
  static DrawOrder order;
  return order;
}

void DrawOrder::add(object_basic* instance) {
  auto* graphics = static_cast<object_graphics*>(instance);
  graphics->draw_slot = static_cast<int>(items_.size());
  items_.push_back(graphics);
  dirty_ = true;
}

void DrawOrder::remove(object_basic* instance) {
  if (instance->draw_slot < 0) return;
  items_[instance->draw_slot] = nullptr;
  instance->draw_slot = -1;
  ++holes_;
}

void DrawOrder::moved(object_basic* instance) {
  if (instance->draw_slot >= 0) dirty_ = true;
}

namespace {
// Drawn earlier: higher layer, then earlier depth assignment.
bool before(const object_graphics* a, const object_graphics* b) {
  if (a->depth_layer() != b->depth_layer()) return a->depth_layer() > b->depth_layer();
  return a->depth_order < b->depth_order;
}
}  // namespace

const std::vector<object_graphics*>& DrawOrder::sorted() {
  if (holes_ > 0) {
    std::size_t kept = 0;
    for (object_graphics* item : items_)
      if (item) items_[kept++] = item;
    items_.resize(kept);
    holes_ = 0;
    dirty_ = true;
  }
  if (dirty_) {
    // Insertion sort: the order changes little from one frame to the next.
    for (std::size_t i = 1; i < items_.size(); ++i) {
      object_graphics* item = items_[i];
      std::size_t j = i;
      while (j > 0 && before(item, items_[j - 1])) {
        items_[j] = items_[j - 1];
        --j;
      }
      items_[j] = item;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->draw_slot = static_cast<int>(i);
    dirty_ = false;
  }
  return items_;
}

void DrawOrder::clear() {
  items_.clear();
  dirty_ = false;
  holes_ = 0;
}

}  // namespace engine
