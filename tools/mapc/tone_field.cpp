#include "tools/mapc/tone_field.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/mapc/catalogue.h"

namespace mapc {
namespace {

double unit(std::uint32_t h) { return (h & 0xFFFFFF) / double(0x1000000); }

// Smooth noise over the corners, 0..1: hashed values on a lattice `step`
// corners apart, eased between. The lattice lies turned against the grid,
// so no edge of a patch runs along a row or a column.
double smooth_at(int vc, int vr, int step, std::uint32_t salt) {
  const double x = (0.866 * vc + 0.5 * vr) / step + 17.3, y = (0.866 * vr - 0.5 * vc) / step + 29.1;
  const double fx = std::floor(x), fy = std::floor(y);
  const int c0 = static_cast<int>(fx), r0 = static_cast<int>(fy);
  double u = x - fx, v = y - fy;
  u = u * u * (3 - 2 * u);
  v = v * v * (3 - 2 * v);
  auto at = [&](int c, int r) { return unit(cell_hash(c, r, salt)); };
  return (at(c0, r0) * (1 - u) + at(c0 + 1, r0) * u) * (1 - v) +
         (at(c0, r0 + 1) * (1 - u) + at(c0 + 1, r0 + 1) * u) * v;
}

// The patches' field: a coarse octave, a finer one over it and as much of
// each corner's own, so a patch's edge is ragged and odd corners lie inside.
double field_at(int vc, int vr, int size, std::uint32_t salt) {
  return smooth_at(vc, vr, size, salt) +
         0.45 * smooth_at(vc, vr, std::max(1, size / 2), salt ^ 0x68E31DA4u) +
         0.7 * unit(cell_hash(vc, vr, salt ^ 0xB5297A4Du));
}

// Each value replaced by its rank, so shares of the range are shares of corners.
std::vector<double> ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> out(values.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    out[order[i]] = (i + 0.5) / static_cast<double>(order.size());
  return out;
}

}  // namespace

ToneField::ToneField(int cols, int rows, int size, std::uint32_t salt)
    : side_(cols + 1), size_(size), salt_(salt) {
  std::vector<double> a, b;
  for (int vr = 0; vr <= rows; ++vr)
    for (int vc = 0; vc <= cols; ++vc) {
      a.push_back(field_at(vc, vr, size, salt));
      b.push_back(field_at(vc, vr, size, salt ^ 0x1B873593u));
    }
  first_ = ranks(a);
  second_ = ranks(b);
}

int ToneField::tone(int vc, int vr, const std::vector<int>& weights) const {
  std::vector<double> w;
  for (int x : weights) w.push_back(std::max(x, 0));
  const double total = std::accumulate(w.begin(), w.end(), 0.0);
  if (total <= 0) return 0;
  const std::size_t at = static_cast<std::size_t>(vr) * side_ + vc;
  if (first_[at] < w[0] / total || total == w[0]) return 0;
  double pick = second_[at] * (total - w[0]);
  for (std::size_t k = 1; k < w.size(); ++k) {
    if (pick < w[k]) return static_cast<int>(k);
    pick -= w[k];
  }
  return static_cast<int>(w.size()) - 1;
}

std::pair<int, int> ToneField::wander(int vc, int vr) const {
  // about a patch's size, turning within a patch
  auto shift = [&](std::uint32_t s) {
    const double coarse = smooth_at(vc, vr, size_, salt_ ^ s) - 0.5;
    const double fine = smooth_at(vc, vr, std::max(2, size_ / 2), salt_ ^ s ^ 0x7F4A7C15u) - 0.5;
    return static_cast<int>(std::lround(3.0 * size_ * coarse + 1.5 * size_ * fine));
  };
  return {shift(0x2545F491u), shift(0x9E3779B9u)};
}

}  // namespace mapc
