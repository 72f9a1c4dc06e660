// A uniform grid over the room holding every instance that has a collision
// box, so a box query visits only what lies near it. Each cell keeps, with
// the instance, its box and what a designator asks of it, so a query tests
// its candidates without touching them; an instance filed in several cells
// is visited once, in the first of its cells that the query covers.
// Instances whose position or box source changed are re-filed lazily before
// the next query.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/collision/boxes.h"

namespace engine {

class object_collisions;

// What a cell holds of one instance.
struct CellEntry {
  Box box;  // where it is now
  object_collisions* instance;
  int id;
  int object_index;
  std::int16_t first_column, first_row;  // the instance's first cell
};

class SpatialIndex {
 public:
  static constexpr int cell_size = 64;

  // Sizes the grid for a room; every instance is filed again.
  void set_area(int width, int height);
  void mark_dirty(object_collisions* instance);
  void remove(object_collisions* instance);
  void clear();
  // Everything filed since the resources changed; for tests and start-up.
  void refile_all();

  // Calls visit(entry) once for every filed instance whose cells meet the
  // box. The caller still tests the boxes.
  template <class Visit>
  void for_each_near(const Box& box, Visit&& visit);

  // Visits the cells round a point ring by ring, nearest first, calling
  // visit(entry) for every entry of each (an instance filed in several
  // cells may be visited more than once). After each ring it asks
  // settled(radius), where every filed instance whose position lies within
  // `radius` of the point (in x and in y) has been visited; it stops when
  // that says true or when no cell is left (radius infinite).
  template <class Visit, class Settled>
  void for_each_widening(double x, double y, Visit&& visit, Settled&& settled);

  // How many instances whose object is the designator or descends from it
  // are filed, once every waiting instance is filed again.
  int filed_count(int designator);

 private:
  void flush() {
    if (!dirty_.empty()) flush_dirty();
  }
  void flush_dirty();
  void file(object_collisions* instance);
  void unfile(object_collisions* instance);
  std::vector<CellEntry>& cell(int column, int row) {
    return cells_[static_cast<std::size_t>(row) * columns_ + column];
  }
  // The cell column or row of a coordinate, clamped to the grid (NaN: 0).
  int cell_x(double x) const { return cell_of(x, columns_); }
  int cell_y(double y) const { return cell_of(y, rows_); }
  static int cell_of(double v, int count) {
    const double c = v * (1.0 / cell_size);
    if (!(c >= 0)) return 0;
    if (c >= count - 1) return count - 1;
    return static_cast<int>(c);  // positive: truncation is the floor
  }

  // The covered radius round (x, y) of the cell rectangle c0..c1, r0..r1:
  // infinite on a side that is the grid's edge, since the edge cells hold
  // everything beyond.
  double covered_radius(double x, double y, int c0, int r0, int c1, int r1) const;
  template <class Visit>
  void visit_cell(int column, int row, Visit& visit) {
    for (const CellEntry& entry : cell(column, row)) visit(entry);
  }

  int columns_ = 16, rows_ = 16;
  std::vector<std::vector<CellEntry>> cells_ = std::vector<std::vector<CellEntry>>(256);
  std::vector<object_collisions*> dirty_;
  std::array<int, 128> filed_by_object_{};  // by object index (127: any other)
};

extern SpatialIndex spatial_index_instance;
inline SpatialIndex& spatial_index() { return spatial_index_instance; }

template <class Visit>
void SpatialIndex::for_each_near(const Box& box, Visit&& visit) {
  flush();
  const int x0 = cell_x(box.left), x1 = cell_x(box.right + 1);
  const int y0 = cell_y(box.top), y1 = cell_y(box.bottom + 1);
  for (int cy = y0; cy <= y1; ++cy) {
    for (int cx = x0; cx <= x1; ++cx) {
      // Indexing by position, not iterators: visit may file nothing (the
      // callers only read), but stay safe if a cell grows.
      const std::vector<CellEntry>& entries = cell(cx, cy);
      for (std::size_t k = 0; k < entries.size(); ++k) {
        const CellEntry& entry = entries[k];
        // Visited in the first cell it shares with the query.
        const int first_x = entry.first_column > x0 ? entry.first_column : x0;
        const int first_y = entry.first_row > y0 ? entry.first_row : y0;
        if (cx != first_x || cy != first_y) continue;
        visit(entry);
      }
    }
  }
}

template <class Visit, class Settled>
void SpatialIndex::for_each_widening(double x, double y, Visit&& visit, Settled&& settled) {
  flush();
  const int cx = cell_x(x), cy = cell_y(y);
  for (int ring = 0;; ++ring) {
    const int c0 = cx - ring, c1 = cx + ring, r0 = cy - ring, r1 = cy + ring;
    // The ring's cells that lie in the grid: its top and bottom rows whole,
    // its side columns between them.
    for (int column = std::max(c0, 0); column <= std::min(c1, columns_ - 1); ++column) {
      if (r0 >= 0) visit_cell(column, r0, visit);
      if (r1 != r0 && r1 < rows_) visit_cell(column, r1, visit);
    }
    for (int row = std::max(r0 + 1, 0); row <= std::min(r1 - 1, rows_ - 1); ++row) {
      if (c0 >= 0) visit_cell(c0, row, visit);
      if (c1 != c0 && c1 < columns_) visit_cell(c1, row, visit);
    }
    const double radius = covered_radius(x, y, c0, r0, c1, r1);
    if (settled(radius) || radius == std::numeric_limits<double>::infinity()) return;
  }
}

}  // namespace engine
