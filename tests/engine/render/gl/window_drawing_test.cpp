// Pixels drawn through the OpenGL renderer into the real window, read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/platform/x11/x11_synthetic.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/gl/quads.h"
#include "tests/support/case_name.h"
#include "tests/support/window_fixture.h"

namespace {

using tamberlow_test::Rgb;
using Window = tamberlow_test::WindowTest;
using tamberlow_test::quad_at;

// Packs red into the lowest byte, green into the next and blue into the third: rgb(255, 0, 0) is
// 255 and rgb(0, 0, 255) is 16711680. A channel above 255 would carry into its neighbour.
constexpr engine::Colour rgb(int r, int g, int b) {
  return static_cast<engine::Colour>(r + g * 256 + b * 65536);
}

// A 3 x 3 picture: every pixel its own colour, the centre half transparent.
struct Fixture3x3 {
  std::uint8_t rgba[3 * 3 * 4];
  Fixture3x3() {
    for (int i = 0; i < 9; ++i) {
      // The values stay within a byte: red runs from 20 up to 220 and green from 200 down to 40.
      // Pixel 0 is (20, 200, 40) and pixel 4, the centre, is (120, 120, 40).
      rgba[4 * i + 0] = static_cast<std::uint8_t>(20 + 25 * i);
      rgba[4 * i + 1] = static_cast<std::uint8_t>(200 - 20 * i);
      rgba[4 * i + 2] = static_cast<std::uint8_t>(i % 2 ? 255 : 40);
      rgba[4 * i + 3] = i == 4 ? 128 : 255;
    }
  }
  // Leaves the alpha out, so a test that compares the centre has to blend it first or pass it
  // over.
  Rgb at(int x, int y) const {
    const std::uint8_t* p = rgba + 4 * (y * 3 + x);
    return {p[0], p[1], p[2]};
  }
};

bool near(const Rgb& a, const Rgb& b, int tolerance = 1) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

std::string show(const Rgb& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
         ")";
}

TEST_F(Window, IsFixedAt500By500WithoutAlpha) {
  int w = 0, h = 0;
  window().window_size(w, h);
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 500);
  EXPECT_EQ(window().framebuffer_alpha_bits(), 0);
}

// What the X server holds of the window, as a window manager reads it.
TEST_F(Window, NamesItsProgramAndProcessAndShowsTheCaptionAsSet) {
  auto windows = engine::x11::top_windows();
  ASSERT_EQ(windows.size(), 1u);
  const engine::x11::TopWindow& w = windows[0];
  EXPECT_EQ(w.name, "");
  EXPECT_EQ(w.instance, "tamberlow");
  EXPECT_EQ(w.class_name, "Tamberlow");
  EXPECT_EQ(w.pid, static_cast<long>(getpid()));
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(w.machine, host);

  // The game sets the caption after every phase: only a new one reaches the
  // server.
  engine::x11::WindowWatch watch(w.id);
  // The watch has to exist before the captions are set. Its counts are running totals, which is
  // why the test expects 0, then 1, then 2.
  ASSERT_TRUE(watch.ok());
  window().set_caption("");
  window().sync();
  EXPECT_EQ(watch.property_changes("WM_NAME"), 0) << "an unchanged caption was set again";
  window().set_caption("Tamberlow 1");
  window().set_caption("Tamberlow 1");
  window().sync();
  EXPECT_EQ(watch.property_changes("WM_NAME"), 1);
  EXPECT_EQ(engine::x11::top_windows()[0].name, "Tamberlow 1");
  window().set_caption("");
  window().sync();
  EXPECT_EQ(watch.property_changes("WM_NAME"), 2);
  EXPECT_EQ(engine::x11::top_windows()[0].name, "");
}

TEST_F(Window, UntintedPictureLandsPixelForPixel) {
  Fixture3x3 picture;
  int t = renderer().create_texture(3, 3, picture.rgba);
  ASSERT_GE(t, 0);
  renderer().draw_quad(t, quad_at(10, 20, 0, 0, 3, 3), rgb(255, 255, 255), 1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      Rgb want = picture.at(x, y);
      // Over black at alpha 128 the centre's 120 becomes (15360 + 127) / 255 = 60 and its 40
      // becomes 20; adding 127 rounds to the nearest.
      if (x == 1 && y == 1)
        for (int& c : want) c = (c * 128 + 127) / 255;  // half transparent over black
      EXPECT_TRUE(near(pixel(10 + x, 20 + y), want))
          << x << "," << y << " " << show(pixel(10 + x, 20 + y)) << " want " << show(want);
    }
  EXPECT_EQ(pixel(9, 20), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(13, 22), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(12, 23), (Rgb{0, 0, 0}));
}

struct TintCase {
  const char* name;
  engine::Colour colour;
  double alpha;
  Rgb backdrop;
  // Expected colour of the fixture's top-left pixel (20, 200, 40).
  Rgb expected;
};

// googletest finds this by argument-dependent lookup when it prints a parameter, so it has to
// stand in the namespace of TintCase.
void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }

const TintCase tint_cases[] = {
    {"white opaque", rgb(255, 255, 255), 1, {0, 0, 0}, {20, 200, 40}},
    {"red keeps only red", rgb(255, 0, 0), 1, {0, 0, 0}, {20, 0, 0}},
    {"grey halves", rgb(128, 128, 128), 1, {0, 0, 0}, {10, 100, 20}},
    {"half alpha over a backdrop", rgb(255, 255, 255), 0.5, {100, 100, 100}, {60, 150, 70}},
    {"alpha 0 leaves the backdrop", rgb(255, 255, 255), 0, {100, 40, 10}, {100, 40, 10}},
};

// WindowTest is already a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second testing::Test base.
class Tint : public Window, public testing::WithParamInterface<TintCase> {};

TEST_P(Tint, MultipliesByColourAndBlendsByAlpha) {
  const TintCase& c = GetParam();
  Fixture3x3 picture;
  int t = renderer().create_texture(3, 3, picture.rgba);
  renderer().clear(rgb(c.backdrop[0], c.backdrop[1], c.backdrop[2]));
  renderer().draw_quad(t, quad_at(40, 40, 0, 0, 3, 3), c.colour, c.alpha);
  // A tolerance of 2 allows for rounding in the tint and again in the blend.
  EXPECT_TRUE(near(pixel(40, 40), c.expected, 2))
      << show(pixel(40, 40)) << " want " << show(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Tint, testing::ValuesIn(tint_cases), test_support::case_name);

TEST_F(Window, PartBeyondThePictureShowsThePaddedTextureRepeated) {
  // A 3 x 3 picture sits in a 4 x 4 texture: past column 2 comes one
  // transparent column, then the picture again.
  Fixture3x3 picture;
  int t = renderer().create_texture(3, 3, picture.rgba);
  renderer().clear(rgb(0, 0, 90));
  renderer().draw_quad(t, quad_at(100, 100, 1, 0, 9, 6), rgb(255, 255, 255), 1);
  const Rgb backdrop{0, 0, 90};
  for (int dx = 0; dx < 9; ++dx) {
    // The texture column under the pixel: dx 0 and 1 show columns 1 and 2, dx 2 the padding column
    // 3, and dx 3 column 0 again.
    int tx = (1 + dx) % 4;
    for (int dy = 0; dy < 6; ++dy) {
      int ty = dy % 4;
      Rgb got = pixel(100 + dx, 100 + dy);
      if (tx == 3 || ty == 3) {
        EXPECT_EQ(got, backdrop) << "padding at " << dx << "," << dy;
      } else if (tx != 1 || ty != 1) {
        EXPECT_EQ(got, picture.at(tx, ty)) << dx << "," << dy << " " << show(got);
      }
    }
  }
}

TEST_F(Window, ScaledQuadCoversScaledPixels) {
  Fixture3x3 picture;
  int t = renderer().create_texture(3, 3, picture.rgba);
  // The last argument is the scale: each picture pixel covers 2 x 2 window pixels, so the quad
  // spans 200 to 205 on both axes and 206 lies outside.
  renderer().draw_quad(t, quad_at(200, 200, 0, 0, 3, 3, 2), rgb(255, 255, 255), 1);
  EXPECT_EQ(pixel(200, 200), picture.at(0, 0));
  EXPECT_EQ(pixel(201, 201), picture.at(0, 0));
  EXPECT_EQ(pixel(202, 200), picture.at(1, 0));
  EXPECT_EQ(pixel(205, 205), picture.at(2, 2));
  EXPECT_EQ(pixel(206, 206), (Rgb{0, 0, 0}));
}

struct BlendCase {
  const char* name;
  int mode;
  Rgb backdrop;
  Rgb colour;
  double alpha;
  Rgb expected;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

// Mode 0 mixes: 100 and 50 at alpha 0.5 over (100, 0, 0) give 50 + 50 = 100 and 25. Mode 1 adds to
// the whole backdrop: 100 + 50 = 150 and 25. A sum above 255, such as 200 + 255, stays at 255.
const BlendCase blend_cases[] = {
    {"normal mixes", 0, {100, 0, 0}, {100, 50, 0}, 0.5, {100, 25, 0}},
    {"additive adds source times alpha", 1, {100, 0, 0}, {100, 50, 0}, 0.5, {150, 25, 0}},
    {"additive saturates", 1, {200, 200, 200}, {255, 255, 255}, 1, {255, 255, 255}},
    {"additive with alpha 0 adds nothing", 1, {30, 60, 90}, {255, 255, 255}, 0, {30, 60, 90}},
};

class Blend : public Window, public testing::WithParamInterface<BlendCase> {};

TEST_P(Blend, RectangleOverBackdrop) {
  const BlendCase& c = GetParam();
  renderer().clear(rgb(c.backdrop[0], c.backdrop[1], c.backdrop[2]));
  renderer().set_blend_mode(c.mode);
  // Both corners belong to the rectangle, so it covers 50 to 59, and column 60, probed below, is
  // the first outside.
  renderer().draw_rectangle(50, 50, 59, 59, rgb(c.colour[0], c.colour[1], c.colour[2]), c.alpha);
  EXPECT_TRUE(near(pixel(55, 55), c.expected, 1))
      << show(pixel(55, 55)) << " want " << show(c.expected);
  EXPECT_EQ(pixel(60, 55), c.backdrop);
}

INSTANTIATE_TEST_SUITE_P(Cases, Blend, testing::ValuesIn(blend_cases), test_support::case_name);

// A 24 x 16 picture in a 32 x 16 texture: an opaque 16 x 16 square on the
// left, then 8 opaque columns holding one half transparent pixel at (16, 5).
// The renderer leaves blending off for a quad that shows only opaque pixels;
// whatever part is drawn, the window must show what blending gives.
struct SoftPixelPicture {
  static constexpr int width = 24, height = 16;
  std::uint8_t rgba[width * height * 4];
  SoftPixelPicture() {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = rgba + 4 * (y * width + x);
        p[0] = static_cast<std::uint8_t>(x < 16 ? 200 : 40);
        // No channel wraps: green reaches 230 at column 23 and blue 225 at row 15. Green differs
        // in each column and blue in each row, so a part drawn from the wrong place shows.
        p[1] = static_cast<std::uint8_t>(10 * x);
        p[2] = static_cast<std::uint8_t>(15 * y);
        p[3] = x == 16 && y == 5 ? 128 : 255;
      }
  }
  // Over the backdrop, by the blend mode's formula; past the picture's
  // columns the texture's transparent padding shows the backdrop.
  Rgb shown(int x, int y, double alpha, int mode, const Rgb& backdrop) const {
    // The guard also keeps p inside the row. It holds up to column 31, where the padding ends and
    // the picture would repeat; part_cases reaches no further. y must be 0 to 15.
    if (x >= width) return backdrop;
    const std::uint8_t* p = rgba + 4 * (y * width + x);
    // The pixel's alpha and the draw's alpha multiply. At (16, 5), drawn at alpha 1 over (30, 60,
    // 90), a is 128 / 255 = 0.502 and mixing gives (35, 110, 82). In mode 1, the blue 180 of row
    // 12 added to 90 is held at 255.
    const double a = p[3] / 255.0 * alpha;
    Rgb out;
    for (int c = 0; c < 3; ++c)
      out[c] = static_cast<int>(std::lround(mode == 1 ? std::min(255.0, backdrop[c] + p[c] * a)
                                                      : p[c] * a + backdrop[c] * (1 - a)));
    return out;
  }
};

struct PartCase {
  const char* name;
  int src_left, src_width;
  double alpha;
  int mode;
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

// Columns 0 to 15 hold only opaque pixels. Columns 8 to 16 take in the soft pixel at their right
// edge, and columns 8 to 31 take in the 8 padding columns too.
const PartCase part_cases[] = {
    {"the opaque square", 0, 16, 1, 0},       {"the opaque square at half alpha", 0, 16, 0.5, 0},
    {"the opaque square added", 0, 16, 1, 1}, {"a part reaching the soft pixel", 8, 9, 1, 0},
    {"the whole picture", 0, 24, 1, 0},       {"a part beyond the picture", 8, 24, 1, 0},
};

class Part : public Window, public testing::WithParamInterface<PartCase> {};

TEST_P(Part, ShowsWhatBlendingGives) {
  const PartCase& c = GetParam();
  static const SoftPixelPicture picture;
  const int t = renderer().create_texture(picture.width, picture.height, picture.rgba);
  ASSERT_GE(t, 0);
  const Rgb backdrop{30, 60, 90};
  renderer().clear(rgb(backdrop[0], backdrop[1], backdrop[2]));
  renderer().set_blend_mode(c.mode);
  renderer().draw_quad(t, quad_at(100, 100, c.src_left, 0, c.src_width, 16), rgb(255, 255, 255),
                       c.alpha);
  renderer().set_blend_mode(0);
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < c.src_width; ++dx) {
      const Rgb want = picture.shown(c.src_left + dx, dy, c.alpha, c.mode, backdrop);
      // An assertion, not an expectation, so that a wrong blend stops at its first pixel instead
      // of reporting up to 384 of them.
      ASSERT_TRUE(near(pixel(100 + dx, 100 + dy), want, 1))
          << dx << "," << dy << " " << show(pixel(100 + dx, 100 + dy)) << " want " << show(want);
    }
  EXPECT_EQ(pixel(100 + c.src_width, 100), backdrop);
}

INSTANTIATE_TEST_SUITE_P(Cases, Part, testing::ValuesIn(part_cases), test_support::case_name);

TEST_F(Window, PrimitivesCoverExactlyTheirPixels) {
  const engine::Colour white = rgb(255, 255, 255);
  const Rgb on{255, 255, 255}, off{0, 0, 0};
  renderer().draw_rectangle(10, 10, 12, 11, white, 1);  // 3 x 2 pixels
  renderer().draw_point(30, 40, white, 1);
  renderer().draw_line(50, 60, 59, 60, white, 1);  // horizontal
  renderer().draw_line(80, 60, 80, 69, white, 1);  // vertical
  // The rectangle is probed at two opposite corners and just past each of its four sides, so a
  // shift or growth by one pixel shows.
  struct Probe {
    int x, y;
    Rgb want;
  } probes[] = {
      {10, 10, on},  {12, 11, on},  {13, 10, off}, {10, 12, off}, {9, 10, off},  {10, 9, off},
      {30, 40, on},  {31, 40, off}, {30, 41, off}, {29, 40, off}, {50, 60, on},  {58, 60, on},
      {55, 61, off}, {55, 59, off}, {80, 61, on},  {81, 65, off}, {79, 65, off},
  };
  for (const Probe& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST_F(Window, ViewAreaMapsOntoItsPortAndClearsOnlyThePort) {
  renderer().clear(rgb(0, 0, 200));
  // The right upper quarter of the window shows the whole 500 x 500 room at
  // half size.
  renderer().begin_view(250, 0, 250, 250, 0, 0, 500, 500);
  renderer().clear(rgb(0, 80, 0));
  // At half size from the port's corner (250, 0), room 100 to 199 lands on columns 300 to 349 and
  // rows 50 to 99. The probes sit on two corners of that square and one pixel beyond them.
  renderer().draw_rectangle(100, 100, 199, 199, rgb(255, 255, 255), 1);
  EXPECT_EQ(pixel(100, 100), (Rgb{0, 0, 200})) << "outside the port";
  EXPECT_EQ(pixel(250, 260), (Rgb{0, 0, 200})) << "below the port";
  EXPECT_EQ(pixel(260, 10), (Rgb{0, 80, 0}));
  EXPECT_EQ(pixel(300, 50), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(349, 99), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(350, 100), (Rgb{0, 80, 0}));
  EXPECT_EQ(pixel(299, 49), (Rgb{0, 80, 0}));

  // A view scrolled into the room: room (1000, 2000) is the port's corner.
  renderer().begin_view(0, 250, 250, 250, 1000, 2000, 250, 250);
  // The scale is 1 here, so room (1010, 2020) is 10 right of and 20 below the port's corner (0,
  // 250), at (10, 270). This port was not cleared, so the blue of the first clear still surrounds
  // the pixel.
  renderer().draw_rectangle(1010, 2020, 1010, 2020, rgb(255, 0, 0), 1);
  EXPECT_EQ(pixel(10, 270), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(11, 270), (Rgb{0, 0, 200}));
}

TEST_F(Window, GradientDiscFadesFromInnerToOuter) {
  renderer().draw_circle(250, 250, 40, rgb(255, 0, 0), rgb(0, 0, 255), 1);
  Rgb centre = pixel(250, 250);
  EXPECT_GT(centre[0], 240);
  EXPECT_LT(centre[2], 15);
  // At 38 of 40 pixels from the centre the gradient is 95 percent of the way to blue, about (13,
  // 0, 242); the bounds are wider than that.
  Rgb rim = pixel(250 + 38, 250);
  EXPECT_LT(rim[0], 30);
  EXPECT_GT(rim[2], 220);
  EXPECT_EQ(pixel(250 + 42, 250), (Rgb{0, 0, 0}));
}

}  // namespace
