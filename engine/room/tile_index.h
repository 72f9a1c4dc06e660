// Which tiles of a layer a view shows, without testing every tile of the
// room each frame: the tiles are filed by where their top-left corner lies
// in a grid of 128-pixel buckets, and the tiles of the buckets a view may
// show are kept, in table order, until the view moves to other buckets
// (every 40 steps or so for a walking wizard). The caller still tests each
// of those tiles against the view, so exactly the tiles the whole table
// would give are drawn, in the same order.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One tile of a room's table: the part of a background it shows (left, top,
// width, height in the background's pixels), where it stands in the room
// (x, y, its top-left corner) and its depth, which decides its layer.
struct TileRecord {
  std::int32_t id, background, left, top, depth, height, width, x, y;
};

class TileIndex {
 public:
  // Files the layer's tiles (pointers into the room's table, table order).
  void build(const std::vector<const TileRecord*>& tiles);

  // The positions (in table order) of every tile that can meet the view
  // (x, y, w, h); nullptr when the layer has no index (no tiles, or tiles
  // strewn too far apart) or the view is not at a finite place: the caller
  // walks the whole layer.
  const std::vector<int>* candidates(double vx, double vy, double vw, double vh);

 private:
  static constexpr int bucket_size = 128;
  static constexpr long long max_buckets = 1 << 20;
  int column_of(double x) const;
  int row_of(double y) const;

  int left_ = 0, top_ = 0;  // the grid's corner: the lowest tile corner
  int columns_ = 0, rows_ = 0;
  int widest_ = 0, tallest_ = 0;
  std::vector<std::vector<int>> buckets_;  // row-major, positions ascending
  // The buckets last asked for and their tiles, in table order.
  int shown_[4] = {1, 0, 1, 0};  // first and last column, first and last row
  std::vector<int> shown_tiles_;
};

}  // namespace engine
