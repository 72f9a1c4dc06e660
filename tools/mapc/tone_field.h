// Corner tones that lie in patches some cells across instead of changing
// corner by corner, so a ground's light and what lies on it shift over
// several cells.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace mapc {

class ToneField {
 public:
  // Over the (cols + 1) x (rows + 1) grid corners of a map; patches about
  // `size` cells across.
  ToneField(int cols, int rows, int size, std::uint32_t salt);
  // The tone of a corner, each tone about its weight's share of the corners.
  int tone(int vc, int vr, const std::vector<int>& weights) const;
  // How far a corner looks aside for the zone whose weights it takes, in
  // cells, so a zone's edge wanders instead of running along its straight
  // rows and columns.
  std::pair<int, int> wander(int vc, int vr) const;

 private:
  int side_ = 0;  // corners a row
  int size_ = 2;
  std::uint32_t salt_ = 0;
  // Two fields, evened out to ranks in 0..1: the first chooses between
  // tone 0 and the others, the second among those.
  std::vector<double> first_, second_;
};

}  // namespace mapc
