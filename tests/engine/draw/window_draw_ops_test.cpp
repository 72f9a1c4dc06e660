// The game's drawing operations through the OpenGL renderer into the real
// window: sprites, parts, blend modes and text, read back as pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/draw/draw.h"
#include "engine/resources/resource_store.h"
#include "tests/support/case_name.h"
#include "tests/support/window_fixture.h"
#include "tools/fonts/font_baker.h"

namespace {

using tamberlow_test::Rgb;

constexpr int sprite_a = 10;  // 4 x 4, origin (2, 1), 2 frames
constexpr int sprite_b = 11;  // 3 x 3, origin (1, 1)

// The colour expected on screen, taken from the stored picture: rows lie one after another, four
// bytes to a texel, and the alpha byte is left out.
Rgb texel(int sprite, int frame, int x, int y) {
  const auto& p = engine::resources().sprites[sprite].frames[frame];
  const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2]};
}

// Channels run from 30 to 229, so no texel is black like a cleared window. The step of 37 shares
// no factor with 200, so reds do not repeat within these small pictures, and a shifted or mirrored
// draw shows. The seed tells the frames apart: the first red is 80 for seed 1 and 130 for seed 2.
engine::Picture picture(int w, int h, int seed) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  for (int i = 0; i < w * h; ++i) {
    p.rgba.push_back(static_cast<std::uint8_t>(30 + (i * 37 + seed * 50) % 200));
    p.rgba.push_back(static_cast<std::uint8_t>(30 + (i * 91 + seed * 20) % 200));
    p.rgba.push_back(static_cast<std::uint8_t>(30 + (i * 53 + seed * 70) % 200));
    p.rgba.push_back(255);
  }
  return p;
}

class DrawOps : public tamberlow_test::WindowTest {
 protected:
  // Runs once for the whole suite, after the base class has done its own setup. The sprites and
  // fonts stay in the shared store, so tests should only read them.
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    auto& store = engine::resources();
    engine::Sprite a;
    a.exists = true;
    a.width = a.height = 4;
    a.xorigin = 2;
    a.yorigin = 1;
    a.frames = {picture(4, 4, 1), picture(4, 4, 2)};
    store.sprites[sprite_a] = a;
    engine::Sprite b;
    b.exists = true;
    b.width = b.height = 3;
    b.xorigin = b.yorigin = 1;
    b.frames = {picture(3, 3, 3)};
    store.sprites[sprite_b] = b;
    fonts::install_game_fonts();
  }
  void SetUp() override {
    WindowTest::SetUp();
    // Tests here leave colours, alpha and alignment changed; the reset keeps them from reaching
    // the next test.
    engine::draw_reset_state();
  }

  // The lit pixels' bounding box within a window rectangle.
  struct Box {
    // The edges start inside out, so the first lit pixel sets all four, and a right edge still at
    // -1 means none was found.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
  };
  Box lit(int x, int y, int w, int h) {
    auto p = pixels(x, y, w, h);
    Box b;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const auto* px = &p[(static_cast<std::size_t>(r) * w + c) * 4];
        // Dim pixels, whose channels add up to less than 200, are skipped, so faint glyph edges do
        // not widen the box. This only works over a dark background.
        if (px[0] + px[1] + px[2] < 200) continue;
        b.left = std::min(b.left, x + c);
        b.right = std::max(b.right, x + c);
        b.top = std::min(b.top, y + r);
        b.bottom = std::max(b.bottom, y + r);
      }
    return b;
  }
};

TEST_F(DrawOps, SpriteOriginSitsOnThePointAndFramesWrap) {
  struct Case {
    double frame;
    // With two frames, 2.9 is cut to 2 and wraps to 0, while 3 and -1 both show frame 1.
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2.9, 0}, {3, 1}, {-1, 1}};
  for (const Case& c : cases) {
    renderer().clear(0);
    // The origin (2, 1) puts the picture's corner at (98, 99).
    engine::draw_sprite(sprite_a, c.frame, 100, 100);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(pixel(98 + x, 99 + y), texel(sprite_a, c.shown, x, y))
            << "frame " << c.frame << " at " << x << "," << y;
    // The pixels just left, right and above must still hold the clear colour.
    EXPECT_EQ(pixel(97, 99), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(102, 99), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(98, 98), (Rgb{0, 0, 0}));
  }
}

TEST_F(DrawOps, DrawSpriteIsUntintedAndOpaqueWhateverTheState) {
  engine::draw_set_color(engine::make_color_rgb(255, 0, 0));
  engine::draw_set_alpha(0.25);
  // A blue background that would shine through if the alpha of 0.25 were applied.
  renderer().clear(engine::make_color_rgb(0, 0, 255));
  engine::draw_sprite(sprite_b, 0, 50, 50);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixel(49 + x, 49 + y), texel(sprite_b, 0, x, y));
  EXPECT_EQ(engine::draw_get_color(), engine::make_color_rgb(255, 0, 0));
  EXPECT_DOUBLE_EQ(engine::draw_get_alpha(), 0.25);
}

TEST_F(DrawOps, DrawSpriteExtScalesTintsAndFades) {
  renderer().clear(engine::make_color_rgb(0, 0, 0));
  engine::draw_sprite_ext(sprite_b, 0, 200, 200, 2, 2, 0, engine::make_color_rgb(255, 0, 255), 0.5);
  // Origin (1, 1) scaled by 2: the picture's corner is at (198, 198).
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      Rgb t = texel(sprite_b, 0, x, y);
      // The magenta tint removes green, and half alpha over black halves the rest. The tolerance
      // of 2 below allows for rounding in the blend.
      Rgb want{(t[0] + 1) / 2, 0, (t[2] + 1) / 2};
      // Each texel covers 2 x 2 pixels; two of them, diagonally opposite, are checked.
      for (auto [dx, dy] : {std::pair{0, 0}, {1, 1}}) {
        Rgb got = pixel(198 + 2 * x + dx, 198 + 2 * y + dy);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 2) << x << "," << y;
      }
    }
  EXPECT_EQ(pixel(204, 204), (Rgb{0, 0, 0}));
}

TEST_F(DrawOps, SpritePartPastTheEdgeShowsThePaddedRepeat) {
  renderer().clear(engine::make_color_rgb(0, 90, 0));
  engine::draw_set_alpha(0.1);  // ignored: parts draw opaque
  engine::draw_sprite_part(sprite_b, 0, 0, 0, 8, 3, 300, 300);
  for (int dx = 0; dx < 8; ++dx) {
    // The 3 wide picture repeats every 4 pixels: column 3 is transparent padding that shows the
    // background, and column 4 is texel 0 again.
    int tx = dx % 4;
    Rgb want = tx == 3 ? Rgb{0, 90, 0} : texel(sprite_b, 0, tx, 1);
    EXPECT_EQ(pixel(300 + dx, 301), want) << dx;
  }
  EXPECT_EQ(pixel(300, 303), (Rgb{0, 90, 0})) << "three rows only";
}

TEST_F(DrawOps, AdditiveBlendAddsSourceTimesAlpha) {
  renderer().clear(engine::make_color_rgb(100, 100, 100));
  engine::draw_set_blend_mode(1);
  engine::draw_sprite_ext(sprite_b, 0, 20, 20, 1, 1, 0, 0xFFFFFF, 0.5);
  engine::draw_set_blend_mode(0);
  // The origin (1, 1) places the middle texel on (20, 20). Half of it is added to the grey of 100,
  // so a channel of 200 ends near 200.
  Rgb t = texel(sprite_b, 0, 1, 1);
  Rgb got = pixel(20, 20);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], std::min(255, 100 + (t[i] + 1) / 2), 2) << i;
}

struct AlignCase {
  const char* name;
  int halign, valign;
};

// GoogleTest finds this by name and prints the case's name in failure messages.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class TextAlign : public DrawOps, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlign, TextSitsAtItsReferencePoint) {
  const AlignCase& c = GetParam();
  const std::string text = "HHHH";
  engine::draw_set_font(1);
  // Font 1 is held in slot 2, and its glyphs start at the space, character 32.
  const engine::Glyph& h = engine::resources().fonts[2].glyphs['H' - 32];
  const double w = engine::string_width(text), height = engine::string_height(text);
  ASSERT_GT(w, 0);

  engine::draw_set_halign(c.halign);
  engine::draw_set_valign(c.valign);
  engine::draw_set_color(engine::make_color_rgb(255, 255, 0));
  engine::draw_text(250, 250, text);
  Box b = lit(150, 150, 200, 200);
  ASSERT_FALSE(b.empty());
  // Half the width is cut to a whole pixel before it is taken off, so the text never starts
  // between pixels.
  int left = 250 - (c.halign ? static_cast<int>(w / 2) : 0);
  int top = 250 - (c.valign ? static_cast<int>(height / 2) : 0);
  EXPECT_NEAR(b.left, left + h.xoffset, 1);
  EXPECT_NEAR(b.top, top + h.yoffset, 1);
  EXPECT_NEAR(b.bottom - b.top + 1, h.height, 1);
  // One pixel in from the left edge lies in the upright stroke of the H; yellow has no blue, so
  // any blue there means a wrong colour.
  Rgb centre = pixel(b.left + 1, (b.top + b.bottom) / 2);
  EXPECT_EQ(centre[2], 0) << "drawn in the current colour";
}

const AlignCase align_cases[] = {
    {"left top", 0, 0}, {"centre top", 1, 0}, {"left middle", 0, 1}, {"centre middle", 1, 1}};

INSTANTIATE_TEST_SUITE_P(Cases, TextAlign, testing::ValuesIn(align_cases), test_support::case_name);

TEST_F(DrawOps, LineBreaksStackLinesByTheLineHeight) {
  engine::draw_set_font(1);
  engine::draw_text(100, 100, "H\nH");
  const engine::Font& f = engine::resources().fonts[2];
  Box first = lit(90, 100, 40, f.line_height);  // the first line only
  Box both = lit(90, 90, 40, 3 * f.line_height);
  ASSERT_FALSE(first.empty());
  // Both lines hold the same letter, so their lowest lit pixels lie exactly one line height apart.
  EXPECT_EQ(both.bottom - first.bottom, f.line_height);
}

}  // namespace
