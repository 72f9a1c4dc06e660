// How the renderer lays pictures out on its pages and cuts repeating parts:
// plain arithmetic, no GL context.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "engine/render/gl/skyline.h"
#include "engine/render/gl/wrapped_parts.h"
#include "tests/engine/render/gl/quads.h"
#include "tests/support/case_name.h"

namespace {

using tamberlow_test::quad_at;

struct Placed {
  int x, y, w, h;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x 34 and one starting there pass.
bool overlap(const Placed& a, const Placed& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Skyline, PlacesRectanglesInsideThePageWithoutOverlap) {
  engine::Skyline page(256);
  std::vector<Placed> placed;
  // Sizes as pictures come: frames, tiles, a glyph sheet, odd sizes.
  const int sizes[][2] = {{66, 66}, {34, 34}, {18, 10}, {130, 66}, {5, 5}, {26, 18}, {66, 34}};
  // The 60 requests add up to 150344 pixels, over twice the page's 65536, so some must be refused.
  for (int k = 0; k < 60; ++k) {
    const int w = sizes[k % 7][0], h = sizes[k % 7][1];
    int x = -1, y = -1;
    // A refusal does not end the run, as a smaller size later in the cycle may still fit.
    if (!page.place(w, h, x, y)) continue;
    const Placed p{x, y, w, h};
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    ASSERT_LE(x + w, 256);
    ASSERT_LE(y + h, 256);
    for (const Placed& other : placed) ASSERT_FALSE(overlap(p, other)) << k;
    placed.push_back(p);
  }
  int area = 0;
  for (const Placed& p : placed) area += p.w * p.h;
  EXPECT_GT(area, 256 * 256 * 7 / 10) << "the page fills before it refuses";
}

TEST(Skyline, RefusesWhatDoesNotFit) {
  engine::Skyline page(64);
  int x = 0, y = 0;
  EXPECT_FALSE(page.place(65, 1, x, y));
  EXPECT_FALSE(page.place(0, 5, x, y));
  EXPECT_TRUE(page.place(64, 40, x, y));
  // The 64 x 40 strip leaves 24 rows: 25 are one too many, 24 fit exactly, starting at y 40.
  EXPECT_FALSE(page.place(10, 25, x, y));
  EXPECT_TRUE(page.place(10, 24, x, y));
  EXPECT_EQ(y, 40);
}

// Left and top are the quad's corner 0, right and bottom its corner 2, so a mirrored piece has
// left greater than right.
struct Piece {
  double left, top, right, bottom;  // window corners
  double src_left, src_top, src_width, src_height;
};

struct WrapCase {
  const char* name;
  engine::TexturedQuad quad;
  std::vector<Piece> pieces;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// A 3 x 2 picture repeating every 4 x 2 texels, its quad at (100, 50).
const engine::RepeatingPicture three_by_two{3, 2, 4, 2};

// Pieces are listed row by row in rising source order. In the second case the source runs from 1
// to 10: texels 3 and 7 are padding, so window columns 102 and 106 stay bare, and source 4 starts
// again at 0. In the third, source -2 wraps to 2 and row 2 to row 0. In the mirrored one, source 2
// to 5 lies from window x 103 back to 100, and the pieces keep positive source widths.
const WrapCase wrap_cases[] = {
    {"inside gives itself", quad_at(100, 50, 0, 0, 3, 2, 1), {{100, 50, 103, 52, 0, 0, 3, 2}}},
    {"past the right: the padding column drops out",
     quad_at(100, 50, 1, 0, 9, 2, 1),
     {{100, 50, 102, 52, 1, 0, 2, 2},
      {103, 50, 106, 52, 0, 0, 3, 2},
      {107, 50, 109, 52, 0, 0, 2, 2}}},
    {"before the left and below, scaled twice",
     quad_at(100, 50, -2, 1, 4, 2, 2),
     {{100, 50, 102, 52, 2, 1, 1, 1},
      {104, 50, 108, 52, 0, 1, 2, 1},
      {100, 52, 102, 54, 2, 0, 1, 1},
      {104, 52, 108, 54, 0, 0, 2, 1}}},
    {"mirrored both ways: the source runs right to left",
     quad_at(100, 50, 5, 0, -3, 2, -1),
     {{103, 50, 102, 48, 2, 0, 1, 2}, {101, 50, 100, 48, 0, 0, 1, 2}}},
};

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, CutsWhereTheRepeatsBegin) {
  const WrapCase& c = GetParam();
  std::vector<engine::TexturedQuad> pieces;
  engine::wrapped_pieces(c.quad, three_by_two, pieces);
  // Stops the test on a wrong count, since the loop indexes both lists together.
  ASSERT_EQ(pieces.size(), c.pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const engine::TexturedQuad& got = pieces[i];
    const Piece& want = c.pieces[i];
    EXPECT_DOUBLE_EQ(got.corner[0].x, want.left) << i;
    EXPECT_DOUBLE_EQ(got.corner[0].y, want.top) << i;
    EXPECT_DOUBLE_EQ(got.corner[2].x, want.right) << i;
    EXPECT_DOUBLE_EQ(got.corner[2].y, want.bottom) << i;
    EXPECT_DOUBLE_EQ(got.src_left, want.src_left) << i;
    EXPECT_DOUBLE_EQ(got.src_top, want.src_top) << i;
    EXPECT_DOUBLE_EQ(got.src_width, want.src_width) << i;
    EXPECT_DOUBLE_EQ(got.src_height, want.src_height) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Wrap, testing::ValuesIn(wrap_cases), test_support::case_name);

// The instantiated cases run as Cases/Wrap, so this plain test can share the name Wrap without a
// parameter.
TEST(Wrap, GivesNothingForASourceRepeatingBeyondReason) {
  std::vector<engine::TexturedQuad> pieces;
  // A million texels at a repeat of 4 would be 250000 pieces across only 1000 window pixels.
  engine::wrapped_pieces(quad_at(0, 0, 0, 0, 1e6, 2, 1e-3), three_by_two, pieces);
  EXPECT_TRUE(pieces.empty());
  engine::wrapped_pieces(quad_at(0, 0, 0, 0, std::numeric_limits<double>::infinity(), 2, 1),
                         three_by_two, pieces);
  EXPECT_TRUE(pieces.empty());
}

}  // namespace
