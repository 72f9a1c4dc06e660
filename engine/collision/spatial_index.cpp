#include "engine/collision/spatial_index.h"

#include <algorithm>
#include <cmath>

#include "engine/instance/instance_store.h"

namespace engine {

SpatialIndex spatial_index_instance;

void SpatialIndex::set_area(int width, int height) {
  const int columns = std::clamp(width / cell_size + 2, 1, 1024);
  const int rows = std::clamp(height / cell_size + 2, 1, 1024);
  if (columns != columns_ || rows != rows_) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, {});
    // Room for a few instances in every cell, so walking into a cell never
    // allocates during play.
    for (auto& cell : cells_) cell.reserve(8);
  }
  refile_all();
}

void SpatialIndex::mark_dirty(object_basic* instance) {
  if (instance->box_dirty) return;
  instance->box_dirty = true;
  dirty_.push_back(instance);
}

void SpatialIndex::unfile(object_basic* instance) {
  if (!instance->indexed) return;
  for (int cy = instance->cell_y0; cy <= instance->cell_y1; ++cy) {
    for (int cx = instance->cell_x0; cx <= instance->cell_x1; ++cx) {
      auto& cell = cells_[static_cast<std::size_t>(cy) * columns_ + cx];
      auto found = std::find(cell.begin(), cell.end(), instance);
      if (found != cell.end()) {
        *found = cell.back();
        cell.pop_back();
      }
    }
  }
  instance->indexed = false;
}

void SpatialIndex::file(object_basic* instance) {
  Box box;
  if (!instance->in_lists || !box_now(*instance, box)) {
    unfile(instance);
    return;
  }
  const int x0 = cell_x(box.left), x1 = cell_x(box.right + 1);
  const int y0 = cell_y(box.top), y1 = cell_y(box.bottom + 1);
  if (instance->indexed && x0 == instance->cell_x0 && x1 == instance->cell_x1 &&
      y0 == instance->cell_y0 && y1 == instance->cell_y1)
    return;
  unfile(instance);
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx)
      cells_[static_cast<std::size_t>(cy) * columns_ + cx].push_back(instance);
  instance->cell_x0 = x0;
  instance->cell_x1 = x1;
  instance->cell_y0 = y0;
  instance->cell_y1 = y1;
  instance->indexed = true;
}

void SpatialIndex::flush_dirty() {
  for (std::size_t k = 0; k < dirty_.size(); ++k) {
    object_basic* instance = dirty_[k];
    instance->box_dirty = false;
    file(instance);
  }
  dirty_.clear();
}

void SpatialIndex::remove(object_basic* instance) {
  unfile(instance);
  if (instance->box_dirty) {
    instance->box_dirty = false;
    auto found = std::find(dirty_.begin(), dirty_.end(), instance);
    if (found != dirty_.end()) dirty_.erase(found);
  }
}

void SpatialIndex::clear() {
  for (auto& cell : cells_) cell.clear();
  for (object_basic* instance : dirty_) instance->box_dirty = false;
  dirty_.clear();
}

void SpatialIndex::refile_all() {
  for (auto& cell : cells_) cell.clear();
  for (object_basic* instance : dirty_) instance->box_dirty = false;
  dirty_.clear();
  for (Link* entry = instances().all.first(); entry; entry = entry->next) {
    entry->instance->indexed = false;
    entry->instance->box_cached = false;  // the pictures may have changed
    mark_dirty(entry->instance);
  }
}

}  // namespace engine
