/*
 * Bakes the game's fonts and checks their line metrics, the pixels of their atlases and the sizes
 * the engine measures with them. The fonts are baked once and shared read-only by the tests that
 * need them. The measuring test copies them into the engine's global resource store and empties
 * that store when it is done.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/draw.h"
#include "tools/fonts/font_baker.h"

namespace {

const std::array<engine::Font, engine::font_slot_count>& game_fonts() {
  static const auto baked = fonts::bake_game_fonts();
  return baked;
}

// The glyph table starts at font_first_char, so c must not lie below that character or beyond the
// last one baked.
const engine::Glyph& glyph(const engine::Font& font, char c) {
  return font.glyphs[static_cast<unsigned char>(c) - engine::font_first_char];
}

TEST(FontBaker, GameFontsHaveTheirNamesAndSensibleMetrics) {
  const auto& baked = game_fonts();
  // Rows are matched to fonts by position, so they must follow the slot order and there must be
  // one for each slot.
  const struct {
    const char* name;
    int min_line, max_line;  // pixels at 96 dpi
  } want[] = {
      {"EngineDefault", 16, 22},  // 12 points
      {"font_big", 21, 28},       // 16 points
      {"font_standard", 13, 18},  // 10 points
      {"font_small", 10, 15},     // 8 points
  };
  for (std::size_t slot = 0; slot < baked.size(); ++slot) {
    const engine::Font& font = baked[slot];
    SCOPED_TRACE(font.name);
    EXPECT_TRUE(font.exists);
    EXPECT_EQ(font.name, want[slot].name);
    EXPECT_GE(font.line_height, want[slot].min_line);
    EXPECT_LE(font.line_height, want[slot].max_line);
    EXPECT_GT(font.ascent, font.line_height / 2);
    EXPECT_LT(font.ascent, font.line_height);
    EXPECT_EQ(font.glyphs.size(), 96u);
    // The space moves the pen and has no pixels.
    EXPECT_GT(glyph(font, ' ').advance, 0);
    EXPECT_EQ(glyph(font, ' ').width * glyph(font, ' ').height, 0);
    // Every printable character has pixels and an advance.
    for (char c = '!'; c <= '~'; ++c) {
      const engine::Glyph& g = glyph(font, c);
      EXPECT_GT(g.advance, 0) << c;
      EXPECT_GT(g.width, 0) << c;
      EXPECT_GT(g.height, 0) << c;
    }
    // Letters stand on the baseline: 'x' ends at the ascent, 'g' below it.
    const engine::Glyph& x = glyph(font, 'x');
    // yoffset counts down from the top of the line, so yoffset + height is the glyph's bottom
    // edge. With an ascent of 15, an 'x' at offset 7 must be 8 pixels high.
    EXPECT_EQ(x.yoffset + x.height, font.ascent);
    const engine::Glyph& g = glyph(font, 'g');
    EXPECT_GT(g.yoffset + g.height, font.ascent);
    EXPECT_LE(g.yoffset + g.height, font.line_height + 1);
  }
  EXPECT_GT(baked[1].line_height, baked[3].line_height);  // font_big taller than font_small
  EXPECT_GT(glyph(baked[1], 'M').height, glyph(baked[3], 'M').height);
  // Bold is wider than regular at the same size would be.
  EXPECT_GT(glyph(baked[1], 'o').advance * 10, glyph(baked[2], 'o').advance * 16);
}

TEST(FontBaker, AtlasHoldsEachGlyphAloneInWhiteWithCoverage) {
  for (const engine::Font& font : game_fonts()) {
    SCOPED_TRACE(font.name);
    const engine::Picture& atlas = font.atlas;
    ASSERT_GT(atlas.width, 0);
    ASSERT_GT(atlas.height, 0);
    ASSERT_EQ(atlas.rgba.size(), static_cast<std::size_t>(atlas.width) * atlas.height * 4);
    // Holds one entry per atlas pixel: the index of the glyph whose rectangle covers it, or -1. It
    // exposes overlaps while the rectangles are filled in, and afterwards shows which pixels
    // belong to no glyph.
    std::vector<int> owner(static_cast<std::size_t>(atlas.width) * atlas.height, -1);
    for (int i = 0; i < engine::font_char_count; ++i) {
      const engine::Glyph& g = font.glyphs[i];
      // A glyph without width, such as the space, has no rectangle to claim and would fail the ink
      // check below.
      if (g.width == 0) continue;
      ASSERT_GE(g.x, 0);
      ASSERT_GE(g.y, 0);
      ASSERT_LE(g.x + g.width, atlas.width);
      ASSERT_LE(g.y + g.height, atlas.height);
      int inked = 0;
      for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x) {
          const std::size_t p = static_cast<std::size_t>(y) * atlas.width + x;
          EXPECT_EQ(owner[p], -1) << "glyphs " << owner[p] << " and " << i << " overlap";
          owner[p] = i;
          if (atlas.rgba[p * 4 + 3] > 0) ++inked;
        }
      EXPECT_GT(inked, 0) << "glyph " << i + engine::font_first_char << " is blank";
    }
    for (std::size_t p = 0; p < owner.size(); ++p) {
      // White is required even where alpha is 0, so the glyph shapes are carried by the alpha
      // channel alone.
      ASSERT_EQ(atlas.rgba[p * 4], 255);
      ASSERT_EQ(atlas.rgba[p * 4 + 1], 255);
      ASSERT_EQ(atlas.rgba[p * 4 + 2], 255);
      if (owner[p] < 0) {
        ASSERT_EQ(atlas.rgba[p * 4 + 3], 0) << "ink outside every glyph";
      }
    }
  }
}

TEST(FontBaker, BakedFontsMeasureTheGameTexts) {
  auto& store = engine::resources();
  for (std::size_t slot = 0; slot < game_fonts().size(); ++slot)
    store.fonts[slot] = game_fonts()[slot];
  engine::draw_reset_state();
  // Font numbers here run one behind the store's slots, because slot 0 holds EngineDefault: font 0
  // is slot 1, and font 2 below is slot 3, whose line height is compared further down.
  engine::draw_set_font(0);  // font_big
  const double title = engine::string_width("Congratulations on winning!");
  EXPECT_GT(title, 250);
  EXPECT_LT(title, 400);
  engine::draw_set_font(2);  // font_small
  // A long sentence wraps at 300 pixels into several lines.
  const std::string text =
      "The old staff lies somewhere in the second chapter, beyond the frost symbols and the "
      "burning cups; take it and the slimes will answer your call.";
  const double line = engine::string_height_ext("", -1, 300);
  EXPECT_EQ(line, store.fonts[3].line_height);
  EXPECT_GE(engine::string_height_ext(text, -1, 300), 3 * line);
  EXPECT_LE(engine::string_width_ext(text, -1, 300), 300);
  // The store is shared by the whole process, so it is emptied to keep these fonts out of later
  // tests. This must stay last, since the checks above still read from it.
  store = engine::ResourceStore{};
}

TEST(FontBaker, MissingFileIsReported) {
  EXPECT_THROW(fonts::bake_font("x", "/nonexistent/font.ttf", 10), fonts::BakeError);
}

}  // namespace
