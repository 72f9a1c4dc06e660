// Sets of 32-pixel cells of a map and the layout rules that make them.
#pragma once

#include <cstdint>
#include <vector>

namespace mapc {

// Deterministic generator for layout rules (fixed seeds give fixed maps).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

class Cells {
 public:
  Cells() = default;
  Cells(int cols, int rows)
      : cols_(cols), rows_(rows), on_(static_cast<std::size_t>(cols * rows), 0) {}

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_; }
  bool at(int c, int r) const {
    return inside(c, r) && on_[static_cast<std::size_t>(r * cols_ + c)];
  }
  void set(int c, int r, bool v = true) {
    if (inside(c, r)) on_[static_cast<std::size_t>(r * cols_ + c)] = v;
  }
  int count() const;

  Cells operator+(const Cells& o) const;
  Cells operator-(const Cells& o) const;
  Cells operator&(const Cells& o) const;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> on_;
};

Cells rect(int cols, int rows, int c0, int r0, int c1, int r1);
Cells ellipse(int cols, int rows, double cx, double cy, double rx, double ry);
// A band of the given width along the polyline through the points.
Cells path(int cols, int rows, int width, const std::vector<int>& points);
// Cells outside the set touching it (8 neighbours).
Cells outline(const Cells& s);
Cells grow(const Cells& s, int steps);    // 8-neighbour dilation
Cells shrink(const Cells& s, int steps);  // keeps cells whose 8 neighbours are in
// Grows the set organically, one random border cell at a time, inside the
// limit, until it holds n cells. Fails when the limit holds too few.
Cells grow_to(const Cells& s, int n, const Cells& limit, Random& random);
Cells scatter(const Cells& s, int n, Random& random);  // n random cells of s
Cells take(const Cells& s, int n);                     // the first n in row order
Cells stride(const Cells& s, int sx, int sy, int ox, int oy);

}  // namespace mapc
