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

void SpatialIndex::mark_dirty(object_collisions* instance) {
  if (instance->grid.dirty) return;
  instance->grid.dirty = true;
  dirty_.push_back(instance);
}

void SpatialIndex::unfile(object_collisions* instance) {
  GridEntry& entry = instance->grid;
  if (!entry.filed) return;
  for (int cy = entry.y0; cy <= entry.y1; ++cy) {
    for (int cx = entry.x0; cx <= entry.x1; ++cx) {
      auto& cell = cells_[static_cast<std::size_t>(cy) * columns_ + cx];
      auto found = std::find(cell.begin(), cell.end(), instance);
      if (found != cell.end()) {
        *found = cell.back();
        cell.pop_back();
      }
    }
  }
  entry.filed = false;
}

void SpatialIndex::file(object_collisions* instance) {
  Box box;
  if (!instance->in_lists || !box_now(*instance, box)) {
    unfile(instance);
    return;
  }
  const int x0 = cell_x(box.left), x1 = cell_x(box.right + 1);
  const int y0 = cell_y(box.top), y1 = cell_y(box.bottom + 1);
  GridEntry& entry = instance->grid;
  if (entry.filed && x0 == entry.x0 && x1 == entry.x1 && y0 == entry.y0 && y1 == entry.y1) return;
  unfile(instance);
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx)
      cells_[static_cast<std::size_t>(cy) * columns_ + cx].push_back(instance);
  entry.x0 = x0;
  entry.x1 = x1;
  entry.y0 = y0;
  entry.y1 = y1;
  entry.filed = true;
}

void SpatialIndex::flush_dirty() {
  for (std::size_t k = 0; k < dirty_.size(); ++k) {
    object_collisions* instance = dirty_[k];
    instance->grid.dirty = false;
    file(instance);
  }
  dirty_.clear();
}

void SpatialIndex::remove(object_collisions* instance) {
  unfile(instance);
  if (instance->grid.dirty) {
    instance->grid.dirty = false;
    auto found = std::find(dirty_.begin(), dirty_.end(), instance);
    if (found != dirty_.end()) dirty_.erase(found);
  }
}

void SpatialIndex::clear() {
  for (auto& cell : cells_) cell.clear();
  for (object_collisions* instance : dirty_) instance->grid.dirty = false;
  dirty_.clear();
}

void SpatialIndex::refile_all() {
  clear();
  for (Link* entry = instances().all.first(); entry; entry = entry->next) {
    entry->instance->grid.filed = false;
    entry->instance->box_cache.valid = false;  // the pictures may have changed
    mark_dirty(entry->instance);
    entry->instance->wake();  // and with them the frame counts
  }
}

}  // namespace engine
