/*
 * Builds and combines sets of map cells for layout rules. Shapes such as rect and path start from
 * an empty grid, while grow, scatter, stride and the rest derive a new set and leave their input
 * as it was. They lean on Cells: at reads false outside the grid and set ignores such cells, so
 * shapes are clipped without checks of their own. The random rules advance the caller's Random, so
 * the order of calls decides the layout as much as the seed.
 */
#include "tools/mapc/cells.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mapc {

// SplitMix64: the state only steps by a constant and the mixing is applied to a copy, so the
// output never feeds back into the state.
std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

int Cells::count() const {
  int n = 0;
  // set stores a bool, so each entry is 0 or 1 and the sum is the count.
  for (auto v : on_) n += v;
  return n;
}

namespace {
template <typename F>
Cells combine(const Cells& a, const Cells& b, F f) {
  // The result has the size of the left operand; cells the right one does not cover read as false.
  Cells out(a.cols(), a.rows());
  for (int r = 0; r < a.rows(); ++r)
    for (int c = 0; c < a.cols(); ++c) out.set(c, r, f(a.at(c, r), b.at(c, r)));
  return out;
}
}  // namespace

Cells Cells::operator+(const Cells& o) const {
  return combine(*this, o, [](bool x, bool y) { return x || y; });
}
Cells Cells::operator-(const Cells& o) const {
  return combine(*this, o, [](bool x, bool y) { return x && !y; });
}
Cells Cells::operator&(const Cells& o) const {
  return combine(*this, o, [](bool x, bool y) { return x && y; });
}

// The corners may come in either order and both are included: 3,3 to 1,1 marks 9 cells.
Cells rect(int cols, int rows, int c0, int r0, int c1, int r1) {
  Cells out(cols, rows);
  for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
    for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c) out.set(c, r);
  return out;
}

Cells ellipse(int cols, int rows, double cx, double cy, double rx, double ry) {
  Cells out(cols, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Cell c is measured at c itself, not c + 0.5: centre 5 and radius 2 cover columns 3 to 7 on
      // the middle row.
      double dx = (c - cx) / rx, dy = (r - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) out.set(c, r);
    }
  return out;
}

Cells path(int cols, int rows, int width, const std::vector<int>& points) {
  Cells out(cols, rows);
  if (points.size() < 4 || points.size() % 2)
    throw std::runtime_error("path needs two or more points");
  // Offsets of the square brush. Width 3 gives -1 to 1; an even width has its extra cell right and
  // down, so 4 gives -1 to 2.
  int lo = -(width - 1) / 2, hi = width / 2;
  auto stamp = [&](int c, int r) {
    for (int dr = lo; dr <= hi; ++dr)
      for (int dc = lo; dc <= hi; ++dc) out.set(c + dc, r + dr);
  };
  // The points are x, y pairs, and moving on by one pair makes each segment start where the last
  // one ended.
  for (std::size_t i = 0; i + 3 < points.size(); i += 2) {
    int x0 = points[i], y0 = points[i + 1], x1 = points[i + 2], y1 = points[i + 3];
    // Counting along the longer axis moves at most one cell per step on either axis. Two equal
    // points give 0 steps and a single stamp.
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    int pc = x0, pr = y0;
    for (int s = 0; s <= steps; ++s) {
      int c = steps ? x0 + static_cast<int>(std::lround(double(x1 - x0) * s / steps)) : x0;
      int r = steps ? y0 + static_cast<int>(std::lround(double(y1 - y0) * s / steps)) : y0;
      // a diagonal step gets the cell beside it nearer the line, so the band
      // stays joined side to side: cells meeting only at a corner would not
      // read as one path
      if (c != pc && r != pr) {
        // Compares the two cells beside the diagonal with the line's point halfway through the
        // step. From 0,0 to 1,1 that is 0.5, 0.5; both are equally far, and the tie goes to 1,0.
        double t = steps ? (s - 0.5) / steps : 0;
        double lx = x0 + (x1 - x0) * t, ly = y0 + (y1 - y0) * t;
        bool across = std::hypot(c - lx, pr - ly) <= std::hypot(pc - lx, r - ly);
        stamp(across ? c : pc, across ? pr : r);
      }
      stamp(c, r);
      pc = c;
      pr = r;
    }
  }
  return out;
}

Cells grow(const Cells& s, int steps) {
  Cells cur = s;
  for (int k = 0; k < steps; ++k) {
    // Reads cur and writes next; in one grid, freshly set cells would spread again within the same
    // pass. One cell grown 3 steps is a 7 by 7 square.
    Cells next = cur;
    for (int r = 0; r < s.rows(); ++r)
      for (int c = 0; c < s.cols(); ++c)
        if (cur.at(c, r))
          for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) next.set(c + dc, r + dr);
    cur = next;
  }
  return cur;
}

Cells shrink(const Cells& s, int steps) {
  Cells cur = s;
  for (int k = 0; k < steps; ++k) {
    Cells next(s.cols(), s.rows());
    for (int r = 0; r < s.rows(); ++r)
      for (int c = 0; c < s.cols(); ++c) {
        bool keep = cur.at(c, r);
        // Neighbours off the map are skipped, since at would read them as empty. A set that fills
        // the map therefore does not shrink from its edges.
        for (int dr = -1; dr <= 1 && keep; ++dr)
          for (int dc = -1; dc <= 1 && keep; ++dc)
            if (cur.inside(c + dc, r + dr) && !cur.at(c + dc, r + dr)) keep = false;
        next.set(c, r, keep);
      }
    cur = next;
  }
  return cur;
}

Cells outline(const Cells& s) { return grow(s, 1) - s; }

Cells grow_to(const Cells& s, int n, const Cells& limit, Random& random) {
  // The seed is kept even where it lies outside the limit; the limit only filters added cells.
  Cells cur = s;
  int have = cur.count();
  if (have > n)
    throw std::runtime_error("growto " + std::to_string(n) + ": the seed already holds " +
                             std::to_string(have));
  static const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
  while (have < n) {
    // Rebuilt for each added cell, because that cell changes its neighbours' counts and may open
    // new border.
    std::vector<std::pair<int, int>> border;
    for (int r = 0; r < s.rows(); ++r)
      for (int c = 0; c < s.cols(); ++c) {
        if (cur.at(c, r) || !limit.at(c, r)) continue;
        // Counts the four side neighbours. The cube sets the number of entries in the draw: 1, 8,
        // 27 or 64.
        int touching = 0;
        for (int k = 0; k < 4; ++k) touching += cur.at(c + dc[k], r + dr[k]);
        // Cells with more grown neighbours are likelier: rounder shapes.
        for (int t = 0; t < touching * touching * touching; ++t) border.emplace_back(c, r);
      }
    if (border.empty())
      throw std::runtime_error("growto " + std::to_string(n) + ": only " + std::to_string(have) +
                               " cells fit the limit");
    auto [c, r] = border[static_cast<std::size_t>(random.below(static_cast<int>(border.size())))];
    cur.set(c, r);
    ++have;
  }
  return cur;
}

Cells scatter(const Cells& s, int n, Random& random) {
  // Collected in row order, so the same set and generator state pick the same cells.
  std::vector<std::pair<int, int>> all;
  for (int r = 0; r < s.rows(); ++r)
    for (int c = 0; c < s.cols(); ++c)
      if (s.at(c, r)) all.emplace_back(c, r);
  if (static_cast<int>(all.size()) < n)
    throw std::runtime_error("scatter " + std::to_string(n) + ": only " +
                             std::to_string(all.size()) + " cells to choose from");
  Cells out(s.cols(), s.rows());
  for (int i = 0; i < n; ++i) {
    // A partial shuffle: j runs from i to the last cell, so a cell already chosen is not drawn
    // again. With 5 cells, the first draw is from 0 to 4 and the second from 1 to 4.
    int j = i + random.below(static_cast<int>(all.size()) - i);
    std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(j)]);
    out.set(all[static_cast<std::size_t>(i)].first, all[static_cast<std::size_t>(i)].second);
  }
  return out;
}

Cells take(const Cells& s, int n) {
  Cells out(s.cols(), s.rows());
  int have = 0;
  // Both loops test the count, so marking stops in mid-row at the nth cell.
  for (int r = 0; r < s.rows() && have < n; ++r)
    for (int c = 0; c < s.cols() && have < n; ++c)
      if (s.at(c, r)) out.set(c, r), ++have;
  if (have < n)
    throw std::runtime_error("take " + std::to_string(n) + ": only " + std::to_string(have) +
                             " cells");
  return out;
}

// Keeps the cells of s on a lattice through ox, oy, which extends to both sides of it: sx 3 and ox
// 4 keep columns 1, 4, 7. sx and sy must not be 0, as they are divisors.
Cells stride(const Cells& s, int sx, int sy, int ox, int oy) {
  Cells out(s.cols(), s.rows());
  for (int r = 0; r < s.rows(); ++r)
    for (int c = 0; c < s.cols(); ++c)
      if (s.at(c, r) && ((c - ox) % sx + sx) % sx == 0 && ((r - oy) % sy + sy) % sy == 0)
        out.set(c, r);
  return out;
}

}  // namespace mapc
