/*
 * Drives the drawing functions and checks the calls that reach the recording renderer, along with
 * the colour conversions. Colour, alpha and blend mode are set beforehand as shared state that
 * later primitives pick up, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/draw/draw.h"
#include "tests/engine/draw/draw_fixture.h"

namespace {

using draw_test::DrawTest;
using test_support::CallKind;

TEST_F(DrawTest, PrimitivesUseTheCurrentColourAndAlpha) {
  engine::draw_set_color(0x0000FF);
  engine::draw_set_alpha(0.5);
  engine::draw_rectangle(30, 40, 10, 20, false);  // corners in any order
  engine::draw_line(1, 2, 3, 4);
  engine::draw_point(5.5, 6);
  auto rects = renderer->of_kind(CallKind::rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x1, 10);
  EXPECT_EQ(rects[0].y1, 20);
  EXPECT_EQ(rects[0].x2, 30);
  EXPECT_EQ(rects[0].y2, 40);
  auto lines = renderer->of_kind(CallKind::line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x2, 3);
  EXPECT_EQ(lines[0].y2, 4);
  auto points = renderer->of_kind(CallKind::point);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].x1, 5.5);
  for (const auto& call : renderer->calls) {
    // Blend mode changes are recorded among the drawing calls and are left out of the colour and
    // alpha check.
    if (call.kind == CallKind::blend_mode) continue;
    EXPECT_EQ(call.colour, 0x0000FFu);
    EXPECT_EQ(call.alpha, 0.5);
  }
}

TEST_F(DrawTest, RectangleOutlineIsFourStripsThatNeverOverlap) {
  engine::draw_rectangle(10, 20, 14, 23, true);
  // One counter for each pixel of x 10..14 and y 20..23, both ends included. Border pixels must be
  // hit exactly once: a corner shared by two strips would count 2 and be blended twice at partial
  // alpha.
  int covered[5][4] = {};
  for (const auto& r : renderer->of_kind(CallKind::rectangle))
    for (int x = static_cast<int>(r.x1); x <= r.x2; ++x)
      for (int y = static_cast<int>(r.y1); y <= r.y2; ++y) ++covered[x - 10][y - 20];
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 4; ++y) {
      const bool edge = x == 0 || x == 4 || y == 0 || y == 3;
      EXPECT_EQ(covered[x][y], edge ? 1 : 0) << x << "," << y;
    }
}

TEST_F(DrawTest, AdditiveCircleFadesFromInnerToOuter) {
  engine::draw_set_alpha(0.75);
  // The mode change must be recorded before the circle, and the return to 0 before the point, or
  // the primitives would be drawn in the wrong mode.
  engine::draw_set_blend_mode(1);
  engine::draw_circle_color(110, 90, 24, 255, 0, false);
  engine::draw_set_blend_mode(0);
  engine::draw_point(0, 0);
  ASSERT_GE(renderer->calls.size(), 4u);
  EXPECT_EQ(renderer->calls[0].kind, CallKind::blend_mode);
  EXPECT_EQ(renderer->calls[0].mode, 1);
  const auto& circle = renderer->calls[1];
  ASSERT_EQ(circle.kind, CallKind::circle);
  EXPECT_EQ(circle.x1, 110);
  EXPECT_EQ(circle.y1, 90);
  EXPECT_EQ(circle.radius, 24);
  EXPECT_EQ(circle.colour, 255u);
  EXPECT_EQ(circle.outer, 0u);
  EXPECT_EQ(circle.alpha, 0.75);
  EXPECT_EQ(renderer->calls[2].kind, CallKind::blend_mode);
  EXPECT_EQ(renderer->calls[2].mode, 0);
}

TEST(Colours, RgbAndHsvGiveTheGameColours) {
  // Results are packed with red lowest: 255 + 32 * 256 + 32 * 65536 is 2105599. Hue runs over
  // 0..255 for the full circle in six parts, so hue 42 gives full red and 42 * 6 = 252 of green.
  const struct {
    double a, b, c;
    bool hsv;
    engine::Colour want;
  } cases[] = {
      {255, 32, 32, false, 2105599},
      {0, 128, 0, false, 32768},
      {300, -5, 1.9, false, 255 + 65536},  // channels kept within 0..255, truncated
      {0, 255, 200, true, 200},            // the victory text's first frame: red
      {85, 255, 255, true, 0x00FF00},
      {170, 255, 255, true, 0xFF0000},
      {255, 255, 255, true, 0x0000FF},  // the hue circle closes on red
      {42, 255, 255, true, 255 + 252 * 256},
      {42.9, 255, 255, true, 255 + 252 * 256},  // hue taken as a whole number
      {128, 0, 255, true, 0xFFFFFF},            // no saturation: grey of the value
      {128, 0, 100, true, 100 + 100 * 256 + 100 * 65536},
      {10, 255, 0, true, 0},
  };
  for (const auto& c : cases) {
    const engine::Colour got =
        c.hsv ? engine::make_color_hsv(c.a, c.b, c.c) : engine::make_color_rgb(c.a, c.b, c.c);
    EXPECT_EQ(got, c.want) << (c.hsv ? "hsv " : "rgb ") << c.a << " " << c.b << " " << c.c;
  }
}

}  // namespace
