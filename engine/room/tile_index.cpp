/*
 * Files tile positions by grid cell, then answers a view by joining the lists of the cells it may
 * touch. build resets the grid and the remembered cell range together, and candidates refills its
 * list only when the wanted range differs. The pointer it returns is to that one member list, so a
 * later call or build can change what the caller holds.
 */
#include "engine/room/tile_index.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void TileIndex::build(const std::vector<const TileRecord*>& tiles) {
  buckets_.clear();
  shown_tiles_.clear();
  // The range 1 to 0 is empty on both axes, so it agrees with the cleared list.
  shown_[0] = shown_[2] = 1;
  shown_[1] = shown_[3] = 0;  // nothing shown yet
  columns_ = rows_ = 0;
  widest_ = tallest_ = 0;
  if (tiles.empty()) return;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const TileRecord* tile : tiles) {
    const TileRecord& t = *tile;
    left = std::min(left, t.x);
    top = std::min(top, t.y);
    right = std::max(right, t.x);
    bottom = std::max(bottom, t.y);
    widest_ = std::max(widest_, t.width);
    tallest_ = std::max(tallest_, t.height);
  }
  // Widened first, since right - left can overflow an int. With corners from -100 to 300, 400 /
  // 128 + 1 gives 4 columns.
  const long long columns = (static_cast<long long>(right) - left) / bucket_size + 1;
  const long long rows = (static_cast<long long>(bottom) - top) / bucket_size + 1;
  if (columns * rows > max_buckets) return;  // tiles strewn too far apart: no index
  left_ = left;
  top_ = top;
  columns_ = static_cast<int>(columns);
  rows_ = static_cast<int>(rows);
  buckets_.assign(static_cast<std::size_t>(columns_) * rows_, {});
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    const TileRecord& t = *tiles[k];
    const int column = static_cast<int>((static_cast<long long>(t.x) - left_) / bucket_size);
    const int row = static_cast<int>((static_cast<long long>(t.y) - top_) / bucket_size);
    buckets_[static_cast<std::size_t>(row) * columns_ + column].push_back(static_cast<int>(k));
  }
}

// The bucket of a coordinate, clamped to the grid; below the grid -1,
// beyond it the count.
int TileIndex::column_of(double x) const {
  // Floor, not truncation: 5 pixels left of the grid must give -1, not 0. The range is tested
  // before the cast, which a huge value would overflow.
  const double c = std::floor((x - left_) / bucket_size);
  return c < 0 ? -1 : (c >= columns_ ? columns_ : static_cast<int>(c));
}
int TileIndex::row_of(double y) const {
  const double r = std::floor((y - top_) / bucket_size);
  return r < 0 ? -1 : (r >= rows_ ? rows_ : static_cast<int>(r));
}

const std::vector<int>* TileIndex::candidates(double vx, double vy, double vw, double vh) {
  if (buckets_.empty() || !std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(vw) ||
      !std::isfinite(vh))
    return nullptr;
  // A tile meets the view when its corner lies in [vx - w, vx + vw] across
  // and [vy - h, vy + vh] down (a pixel more each way against rounding).
  const int first_column = std::max(column_of(vx - widest_ - 1), 0);
  // A view wholly beyond the grid leaves first above last, so the loops add nothing and the list
  // is empty.
  const int last_column = std::min(column_of(vx + vw + 1), columns_ - 1);
  const int first_row = std::max(row_of(vy - tallest_ - 1), 0);
  const int last_row = std::min(row_of(vy + vh + 1), rows_ - 1);
  const int wanted[4] = {first_column, last_column, first_row, last_row};
  if (!std::equal(wanted, wanted + 4, shown_)) {
    std::copy(wanted, wanted + 4, shown_);
    shown_tiles_.clear();
    for (int row = first_row; row <= last_row; ++row)
      for (int column = first_column; column <= last_column; ++column) {
        const std::vector<int>& bucket =
            buckets_[static_cast<std::size_t>(row) * columns_ + column];
        shown_tiles_.insert(shown_tiles_.end(), bucket.begin(), bucket.end());
      }
    // Joined buckets can be out of table order: {0, 5} then {2} must become 0, 2, 5.
    std::sort(shown_tiles_.begin(), shown_tiles_.end());
  }
  return &shown_tiles_;
}

}  // namespace engine
