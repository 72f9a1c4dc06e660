/*
 * Checks how text is broken into lines, measured and placed as glyph quads. The tests add a font
 * with fixed, simple measures to the resource store, set font, colour and alignment in the drawing
 * state, and read the glyph corners back from a recording renderer. Because drawing and measuring
 * both depend on the current font, the font has to be chosen before either. One test calls the
 * line layout directly, and the last checks that game values give the same text as plain strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/draw/text_layout.h"
#include "engine/value/var.h"
#include "tests/engine/draw/draw_fixture.h"

namespace {

using draw_test::add_font;
using draw_test::DrawTest;
using test_support::CallKind;

constexpr int font_standard = 1;

// Top-left corners of the glyph quads drawn, in order.
std::vector<std::pair<double, double>> glyph_corners(const test_support::RecordingRenderer& r) {
  std::vector<std::pair<double, double>> corners;
  for (const auto& q : r.of_kind(CallKind::quad))
    corners.emplace_back(q.quad.corner[0].x, q.quad.corner[0].y);
  return corners;
}

// The test font: every glyph advances 6, lines are 10 apart, a glyph's
// pixels start at (pen + 1, line top + 1).
TEST_F(DrawTest, TextLinesFollowTheAlignmentAroundAWholePixel) {
  add_font(font_standard);
  using Corners = std::vector<std::pair<double, double>>;
  // The point (100.7, 50.9) counts as (100, 50), so the first glyph starts at (101, 51). Centring
  // moves the 12 wide line to 100 - 6 = 94 and the 18 wide one to 100 - 9 = 91, and the middle
  // alignment starts the block at 50 - 10 = 40; the glyph's own offset of 1 is then added.
  const struct {
    const char* what;
    int halign, valign;
    Corners corners;
  } cases[] = {
      {"left top", 0, 0, {{101, 51}, {107, 51}, {101, 61}, {107, 61}, {113, 61}}},
      // Each line centred on x: 12 and 18 pixels wide.
      {"centred", 1, 0, {{95, 51}, {101, 51}, {92, 61}, {98, 61}, {104, 61}}},
      // The block of two lines (20 pixels) centred on y.
      {"middle", 0, 1, {{101, 41}, {107, 41}, {101, 51}, {107, 51}, {113, 51}}},
      {"centred middle", 1, 1, {{95, 41}, {101, 41}, {92, 51}, {98, 51}, {104, 51}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    renderer->clear_calls();
    engine::draw_set_halign(c.halign);
    engine::draw_set_valign(c.valign);
    engine::draw_text(100.7, 50.9, "ab\ncde");
    EXPECT_EQ(glyph_corners(*renderer), c.corners);
  }
}

TEST_F(DrawTest, TextUsesTheCurrentFontColourAndAlpha) {
  add_font(font_standard);
  // Advance 9 and line height 20, against 6 and 10 in the standard font, so a draw or measure
  // using the wrong font gives other numbers.
  engine::Font& big = add_font(0, 9, 20);
  engine::draw_set_color(0x00FFFF);
  engine::draw_set_alpha(0.5);
  engine::draw_text(0, 0, "ab");
  // The font is read when text is drawn: the first two quads keep the standard font and the two
  // after this line use the big one.
  engine::draw_set_font(0);
  engine::draw_text(0, 0, "ab");
  auto quads = renderer->of_kind(CallKind::quad);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[1].quad.corner[0].x, 7);   // advance 6
  EXPECT_EQ(quads[3].quad.corner[0].x, 10);  // advance 9
  for (const auto& q : quads) {
    EXPECT_EQ(q.colour, 0x00FFFFu);
    EXPECT_EQ(q.alpha, 0.5);
  }
  EXPECT_EQ(renderer->textures.size(), 2u);  // each atlas uploaded once
  // Measured in the font chosen last: two lines of 20.
  EXPECT_EQ(engine::string_height("a\nb"), 40);
  EXPECT_EQ(big.line_height, 20);
}

struct WrapCase {
  const char* text;
  // A line may be exactly this wide: "aa bb" is 5 * 6 = 30 and stays whole at 30 but breaks at 29.
  // A negative width turns wrapping off, while 0 breaks at every space. The space at a break
  // belongs to neither line, and line breaks in the text are kept at any width, also where they
  // leave an empty line.
  double width;
  std::vector<std::string> lines;
};

// Words are 6 pixels a letter, the space 6.
const WrapCase wrap_cases[] = {
    {"aa bb cc", 30, {"aa bb", "cc"}},
    {"aa bb cc", 29, {"aa", "bb", "cc"}},
    {"aa bb cc", -1, {"aa bb cc"}},
    {"aa bb", 0, {"aa", "bb"}},
    {"a bbbbbbbbbb c", 20, {"a", "bbbbbbbbbb", "c"}},
    {"bbbbbbbbbb", 5, {"bbbbbbbbbb"}},
    {"aa bb\ncc dd", 30, {"aa bb", "cc dd"}},
    {"ab\n\ncd", -1, {"ab", "", "cd"}},
    {"x\n", 100, {"x", ""}},
    {"\nx", 100, {"", "x"}},
    {"", 100, {""}},
    // Bytes outside the font have no width, so the text still fits.
    {"a\xC3\xA9 b\xC3\xA9", 18, {"a\xC3\xA9 b\xC3\xA9"}},
};

TEST(TextLayout, WrapsBetweenWordsAndLeavesLongWordsWhole) {
  // Taken as a copy, because the next line replaces the store that holds the font.
  engine::Font font = draw_test::add_font(font_standard);
  engine::resources() = engine::ResourceStore{};
  for (const WrapCase& c : wrap_cases) {
    std::vector<std::string> lines;
    for (const auto& line : engine::draw_detail::layout_lines(font, c.text, c.width))
      lines.emplace_back(line.text);
    EXPECT_EQ(lines, c.lines) << '"' << c.text << "\" at " << c.width;
  }
}

TEST_F(DrawTest, StringMeasuresFollowTheLayout) {
  add_font(font_standard);
  const struct {
    const char* text;
    // A separation of -1 stands for the font's own line height, 10 here; other values replace it,
    // so two lines at 12 measure 24. The measured width is that of the widest line after wrapping:
    // 12 for "aa bb cc" at 29, and 60 for the long word although the limit is 20.
    double separation, width;
    double string_width, string_height;
  } cases[] = {
      {"", -1, 300, 0, 10},  // an empty text is one line high
      {"", 15, 300, 0, 15},
      {"ab\ncde", -1, -1, 18, 20},
      {"aa bb cc", -1, 29, 12, 30},
      {"aa bb cc", 12, 30, 30, 24},
      {"a bbbbbbbbbb c", -1, 20, 60, 30},
      {"a\x01\x7F\x80\xFF"
       "b",
       -1, -1, 18, 10},  // 127 is in the font, 128..255 not
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::string_width_ext(c.text, c.separation, c.width), c.string_width) << c.text;
    EXPECT_EQ(engine::string_height_ext(c.text, c.separation, c.width), c.string_height) << c.text;
  }
  EXPECT_EQ(engine::string_width("ab\ncde"), 18);
  EXPECT_EQ(engine::string_height(""), 10);
}

TEST_F(DrawTest, BytesOutsideTheFontDrawNothingAndTakeNoRoom) {
  add_font(font_standard);
  // The literal is split after \xFF because b is a hexadecimal digit and would otherwise be read
  // as part of the escape.
  engine::draw_text(0, 0,
                    "a\x01\xC3\xA9\xFF"
                    "b c");
  // "a", "b" and "c" only; the space advances without pixels.
  EXPECT_EQ(glyph_corners(*renderer),
            (std::vector<std::pair<double, double>>{{1, 1}, {7, 1}, {19, 1}}));
}

TEST_F(DrawTest, MissingFontDrawsNothingAndMeasuresZero) {
  // Only font 0 is added, so every id in the loop, the standard font included, names a font that
  // is not there.
  add_font(0);
  for (int font : {font_standard, 2, -1, 7, -9}) {
    engine::draw_set_font(font);
    engine::draw_text(10, 10, "abc");
    engine::draw_text_ext(10, 10, "abc", -1, 100);
    engine::draw_text_ext_part(10, 10, "abc", -1, 100, 0, 100);
    EXPECT_EQ(engine::string_width("abc"), 0) << font;
    EXPECT_EQ(engine::string_height("abc"), 0) << font;
    // With a font an empty text is one line high; without one even that is zero.
    EXPECT_EQ(engine::string_height_ext("", -1, 300), 0) << font;
  }
  EXPECT_TRUE(renderer->of_kind(CallKind::quad).empty());
}

// Ten one-letter lines "a".."j", 10 pixels apart, in a band from y 100 that
// is 30 high: a line is drawn when its top, less the scroll, lies in
// [100, 130].
TEST_F(DrawTest, TextPartDrawsTheLinesWhoseMovedTopLiesInTheBand) {
  engine::Font& font = add_font(font_standard);
  const std::string text = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj";
  const struct {
    double scroll;
    std::string drawn;
    // The top of the first line drawn, after the scroll. At scroll 61, "h" has its top at 100 + 70
    // - 61 = 109 and "j" at 129, both inside the band. The entry for an empty result is not
    // compared.
    double first_top;
  } cases[] = {
      {0, "abcd", 100},                     // tops 100 .. 130, both edges included
      {5, "bcd", 105},                      // 95 falls out above
      {10, "bcde", 100}, {-1, "abc", 101},  // 131 falls out below
      {61, "hij", 109},  {200, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scroll);
    renderer->clear_calls();
    engine::draw_text_ext_part(50, 100, text, -1, 300, c.scroll, 30);
    auto quads = renderer->of_kind(CallKind::quad);
    std::string drawn;
    for (const auto& q : quads)
      for (char ch = 'a'; ch <= 'j'; ++ch) {
        // A quad carries no letter, so it is recognised by where its source lies in the atlas; the
        // glyph table starts at font_first_char.
        const engine::Glyph& g = font.glyphs[ch - engine::font_first_char];
        if (q.quad.src_left == g.x && q.quad.src_top == g.y) drawn += ch;
      }
    EXPECT_EQ(drawn, c.drawn);
    // At scroll 200 every line is above the band and there is no first quad to look at.
    if (!quads.empty()) {
      EXPECT_EQ(quads[0].quad.corner[0].y, c.first_top + 1);                // glyph yoffset 1
      EXPECT_EQ(quads[0].quad.corner[3].y - quads[0].quad.corner[0].y, 7);  // whole glyph
    }
  }
}

TEST_F(DrawTest, TextPartWithoutScrollDrawsAsTextExt) {
  add_font(font_standard);
  const std::string text = "aa bb cc dd\nee";
  for (int align : {0, 1}) {
    engine::draw_set_halign(align);
    renderer->clear_calls();
    engine::draw_text_ext(50.5, 100, text, 12, 40);
    const auto whole = glyph_corners(*renderer);
    renderer->clear_calls();
    // At width 40 the text breaks into "aa bb", "cc dd" and "ee". A band of 1000 takes in all
    // three tops, 100, 112 and 124, so the band removes nothing and both calls must agree.
    engine::draw_text_ext_part(50.5, 100, text, 12, 40, 0, 1000);
    EXPECT_EQ(glyph_corners(*renderer), whole);
    // Ten letters; the spaces give no quads. The count also keeps two empty results from passing
    // as equal.
    EXPECT_EQ(whole.size(), 10u);
  }
}

TEST_F(DrawTest, ResetStateIsTheGameStartState) {
  // Every setting is first moved away from its starting value, so one that the reset forgets is
  // noticed.
  engine::draw_set_color(0x123456);
  engine::draw_set_alpha(0.3);
  engine::draw_set_font(2);
  engine::draw_set_halign(1);
  engine::draw_set_valign(1);
  engine::draw_set_blend_mode(1);
  engine::draw_reset_state();
  EXPECT_EQ(engine::draw_get_color(), 0xFFFFFFu);
  EXPECT_EQ(engine::draw_get_alpha(), 1);
  EXPECT_EQ(engine::draw_get_font(), 1);
  EXPECT_EQ(engine::draw_get_halign(), 0);
  EXPECT_EQ(engine::draw_get_valign(), 0);
  EXPECT_EQ(engine::draw_get_blend_mode(), 0);
}

}  // namespace

namespace {

TEST_F(DrawTest, GameValuesDrawTheirText) {
  draw_test::add_font(font_standard);
  const struct {
    engine::variant value;
    const char* text;
  } cases[] = {
      {engine::variant("2/5"), "2/5"},
      {engine::variant(30), "30"},
      {engine::variant(0.5), "0.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::text_of(c.value), c.text);
    EXPECT_EQ(engine::string_width(c.value), engine::string_width(std::string(c.text)));
    renderer->clear_calls();
    engine::draw_text(0, 0, c.value);
    const auto from_value = glyph_corners(*renderer);
    renderer->clear_calls();
    engine::draw_text(0, 0, c.text);
    EXPECT_EQ(glyph_corners(*renderer), from_value);
    // Without this, a value and a string that both drew nothing would pass as equal.
    EXPECT_FALSE(from_value.empty());
  }
  const engine::var held = engine::variant("fps is: ");
  // Eight characters at 6 pixels, the space at the end included.
  EXPECT_EQ(engine::string_width(held), 8 * 6);
}

}  // namespace
