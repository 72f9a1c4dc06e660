/*
 * Keeps the grid's cells in step with the instances. Changes only queue an instance in dirty_; the
 * next query flushes the queue, and file() then works out the box and its cells. The cell entries,
 * the range in the instance's GridEntry and the filed_by_object_ counters describe the same filing
 * and must change together, because unfile() finds the entries through that range.
 */
#include "engine/collision/spatial_index.h"

#include <algorithm>
#include <cmath>

#include "engine/instance/instance_store.h"

namespace engine {

SpatialIndex spatial_index_instance;

void SpatialIndex::set_area(int width, int height) {
  // At most 1024 a side: a cell's place fits the entries' 16 bits.
  const int columns = std::clamp(width / cell_size + 2, 1, 1024);
  // A width of 640 gives 12 columns; whatever lies beyond the grid is held by its edge cells.
  const int rows = std::clamp(height / cell_size + 2, 1, 1024);
  if (columns != columns_ || rows != rows_) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns_) * rows_, {});
    // Room for a few instances in every cell, so walking into a cell never
    // allocates during play.
    for (auto& cell : cells_) cell.reserve(8);
  }
  // Needed after a resize too: the instances' filed ranges still describe the old cells until
  // clear() resets them.
  refile_all();
}

// The flag keeps an instance in the queue once, so several moves between two queries cost one
// filing.
void SpatialIndex::mark_dirty(object_collisions* instance) {
  if (instance->grid.dirty) return;
  instance->grid.dirty = true;
  dirty_.push_back(instance);
}

namespace {
CellEntry* entry_of(std::vector<CellEntry>& cell, const object_collisions* instance) {
  for (CellEntry& entry : cell)
    if (entry.instance == instance) return &entry;
  return nullptr;
}

// The counters' place of an object index.
static_assert(object_index_limit < 128);
// Indexes out of range share slot 127, which the assertion keeps apart from the real ones.
int object_slot(int object_index) {
  return object_index >= 0 && object_index < object_index_limit ? object_index : 127;
}
}  // namespace

// Relies on object_index being the same as when the instance was filed; otherwise the wrong
// counter goes down.
void SpatialIndex::unfile(object_collisions* instance) {
  GridEntry& entry = instance->grid;
  if (!entry.filed) return;
  --filed_by_object_[object_slot(instance->object_index)];
  for (int cy = entry.y0; cy <= entry.y1; ++cy) {
    for (int cx = entry.x0; cx <= entry.x1; ++cx) {
      std::vector<CellEntry>& entries = cell(cx, cy);
      // The last entry fills the gap, so a cell's entries have no lasting order.
      if (CellEntry* found = entry_of(entries, instance)) {
        *found = entries.back();
        entries.pop_back();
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
  // Uses the same right + 1 and bottom + 1 as for_each_near, so boxes that meet share a cell. A
  // box from 40 to 63 is filed in columns 0 and 1.
  const int x0 = cell_x(box.left), x1 = cell_x(box.right + 1);
  const int y0 = cell_y(box.top), y1 = cell_y(box.bottom + 1);
  GridEntry& entry = instance->grid;
  if (entry.filed && x0 == entry.x0 && x1 == entry.x1 && y0 == entry.y0 && y1 == entry.y1) {
    // The same cells: only the box moved.
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx)
        if (CellEntry* found = entry_of(cell(cx, cy), instance)) found->box = box;
    return;
  }
  // Must come before the new range is stored, since it walks the old one.
  unfile(instance);
  ++filed_by_object_[object_slot(instance->object_index)];
  const CellEntry filed{box,
                        instance,
                        instance->id,
                        instance->object_index,
                        static_cast<std::int16_t>(x0),
                        static_cast<std::int16_t>(y0)};
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx) cell(cx, cy).push_back(filed);
  entry.x0 = x0;
  entry.x1 = x1;
  entry.y0 = y0;
  entry.y1 = y1;
  entry.filed = true;
}

// Flushes first so waiting instances count. Adds up the counters of the designator's object and
// its descendants.
int SpatialIndex::filed_count(int designator) {
  flush();
  if (designator < 0 || designator >= object_index_limit) return 0;
  int count = 0;
  for (int object = 0; object < object_index_limit; ++object)
    if (instances().is_a[object][designator]) count += filed_by_object_[object];
  return count;
}

// With x and y at 100 and only cell (1, 1) visited, the sides are 36 and 28 away, so 28 is
// covered. The reach comes off because an instance positioned inside may have its box filed in a
// cell further out. Infinity stays infinite, which ends the search.
double SpatialIndex::covered_radius(double x, double y, int c0, int r0, int c1, int r1) const {
  constexpr double unbounded = std::numeric_limits<double>::infinity();
  const double left = c0 <= 0 ? unbounded : x - c0 * double(cell_size);
  const double right = c1 >= columns_ - 1 ? unbounded : (c1 + 1) * double(cell_size) - x;
  const double top = r0 <= 0 ? unbounded : y - r0 * double(cell_size);
  const double bottom = r1 >= rows_ - 1 ? unbounded : (r1 + 1) * double(cell_size) - y;
  return std::min({left, right, top, bottom}) - box_reach_seen();
}

void SpatialIndex::flush_dirty() {
  // Indexing with a fresh size each time tolerates the queue growing during the loop.
  for (std::size_t k = 0; k < dirty_.size(); ++k) {
    object_collisions* instance = dirty_[k];
    instance->grid.dirty = false;
    file(instance);
  }
  dirty_.clear();
}

void SpatialIndex::remove(object_collisions* instance) {
  unfile(instance);
  // The pointer must leave the queue as well, or the next flush would still use it.
  if (instance->grid.dirty) {
    instance->grid.dirty = false;
    auto found = std::find(dirty_.begin(), dirty_.end(), instance);
    if (found != dirty_.end()) dirty_.erase(found);
  }
}

// Empties the cells wholesale, so the filed flags and counters are reset here rather than through
// unfile().
void SpatialIndex::clear() {
  for (auto& cell : cells_) cell.clear();
  for (Link* entry = instances().all.first(); entry; entry = entry->next)
    entry->instance->grid.filed = false;
  filed_by_object_.fill(0);
  for (object_collisions* instance : dirty_) instance->grid.dirty = false;
  dirty_.clear();
}

// clear() goes first because mark_dirty skips instances already flagged. The filing itself waits
// for the next query.
void SpatialIndex::refile_all() {
  clear();
  for (Link* entry = instances().all.first(); entry; entry = entry->next) {
    entry->instance->box_cache.valid = false;  // the pictures may have changed
    mark_dirty(entry->instance);
    entry->instance->wake();  // and with them the frame counts
  }
}

}  // namespace engine
