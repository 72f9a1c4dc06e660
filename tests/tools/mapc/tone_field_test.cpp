// Tones laid in patches keep each tone's share of the corners by its weight,
// and lie together: a corner's neighbour mostly has its tone.
#include <gtest/gtest.h>

#include <vector>

#include "tools/mapc/tone_field.h"

namespace {

struct Figures {
  double share[3] = {0, 0, 0};
  double same_neighbour = 0;  // how often the corner east of a corner has its tone
};

Figures figures_of(int size, const std::vector<int>& weights) {
  const int cols = 60, rows = 50;
  const mapc::ToneField field(cols, rows, size, 1234u);
  Figures f;
  int corners = 0, pairs = 0;
  for (int vr = 0; vr <= rows; ++vr)
    for (int vc = 0; vc <= cols; ++vc) {
      const int t = field.tone(vc, vr, weights);
      f.share[t] += 1;
      ++corners;
      if (vc < cols) {
        f.same_neighbour += field.tone(vc + 1, vr, weights) == t;
        ++pairs;
      }
    }
  for (double& s : f.share) s /= corners;
  f.same_neighbour /= pairs;
  return f;
}

TEST(ToneField, EachToneTakesItsWeightsShare) {
  for (const auto& weights : std::vector<std::vector<int>>{{2, 1, 2}, {1, 0, 4}, {3, 1, 1}}) {
    const Figures f = figures_of(4, weights);
    const double total = weights[0] + weights[1] + weights[2];
    // tone 0 is ranked over every corner, the others over the rest
    EXPECT_NEAR(f.share[0], weights[0] / total, 0.005);
    for (int k = 1; k < 3; ++k) EXPECT_NEAR(f.share[k], weights[k] / total, 0.03) << k;
  }
  const Figures one = figures_of(4, {0, 0, 5});
  EXPECT_EQ(one.share[2], 1.0);
}

TEST(ToneField, TonesLieInPatches) {
  // Tones of shares 0.4, 0.2, 0.4 falling corner by corner would agree with
  // their neighbour 36 times in 100.
  const Figures patches = figures_of(4, {2, 1, 2});
  EXPECT_GT(patches.same_neighbour, 0.55);
  EXPECT_GT(figures_of(8, {2, 1, 2}).same_neighbour, patches.same_neighbour);
}

}  // namespace
