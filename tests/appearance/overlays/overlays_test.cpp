// The status overlays: three-piece bars cut and placed, team marks, the
// outlined unit count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/overlays/unit_count.h"
#include "engine/draw/draw.h"
#include "engine/resources/resource_store.h"
#include "tests/appearance/appearance_fixture.h"

namespace {

using appearance_test::AppearanceTest;
using appearance_test::Drawn;
using engine::var;
using engine::variant;

constexpr int health_1 = 111, health_2 = 112, health_3 = 113;
constexpr int mana_1 = 130, mana_2 = 131, mana_3 = 132;
constexpr int spr_empty = 41, spr_team_0 = 123, spr_team_1 = 124;

struct Unit {
  double x = 100, y = 100;
  var health_current, health_maximum, mana_current, mana_maximum, team, team_sprite;
  var i, o, string_to_draw;
};

// Pieces 4, 8 and 4 wide, 11 high; the left one's origin on the bar line.
class Bars : public AppearanceTest {
 protected:
  void SetUp() override {
    AppearanceTest::SetUp();
    for (auto [left, middle, right] :
         {std::tuple{health_1, health_2, health_3}, std::tuple{mana_1, mana_2, mana_3}}) {
      add_sprite(left, 4, 11, 0, 5);
      add_sprite(middle, 8, 11, 0, 0);
      add_sprite(right, 4, 11, 0, 0);
    }
    unit.health_maximum = variant(300);
    unit.mana_maximum = variant(500);
  }
  Unit unit;
};

// One expected piece: sprite, top-left corner and size of what is drawn.
struct Piece {
  int sprite;
  double left, top, width, height;
};

void expect_pieces(const std::vector<Drawn>& got, const std::vector<Piece>& want, double alpha) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(got[k].sprite, want[k].sprite);
    EXPECT_DOUBLE_EQ(got[k].left(), want[k].left);
    EXPECT_DOUBLE_EQ(got[k].top(), want[k].top);
    EXPECT_DOUBLE_EQ(got[k].width(), want[k].width);
    EXPECT_DOUBLE_EQ(got[k].height(), want[k].height);
    // A cut-out takes exactly the rectangle it covers from the piece.
    EXPECT_DOUBLE_EQ(got[k].quad.src_width, want[k].width);
    EXPECT_DOUBLE_EQ(got[k].quad.src_left, 0);
    EXPECT_EQ(got[k].colour, 0xFFFFFFu);
    EXPECT_EQ(got[k].alpha, alpha);
  }
}

TEST_F(Bars, TheFilledLengthIsCutFromTheThreePieces) {
  // W 32 at x 100: the bar runs 84..116 on the line y + 20 = 120; the strip
  // is cut from 5 above it.
  const struct {
    double ratio;
    std::vector<Piece> pieces;
  } cases[] = {
      {1, {{health_1, 84, 115, 4, 11}, {health_2, 88, 115, 24, 11}, {health_3, 112, 115, 4, 11}}},
      {0.125, {{health_1, 84, 115, 4, 11}}},  // exactly the left piece: cut, not whole
      {0.0625, {{health_1, 84, 115, 2, 11}}},
      {0.875, {{health_1, 84, 115, 4, 11}, {health_2, 88, 115, 24, 11}}},
      {0.37, {{health_1, 84, 115, 4, 11}, {health_2, 88, 115, 32 * (0.37 - 0.125), 11}}},
      {0.9375,
       {{health_1, 84, 115, 4, 11}, {health_2, 88, 115, 24, 11}, {health_3, 112, 115, 2, 11}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    for (double alpha : {1.0, 0.5}) {
      renderer->clear_calls();
      unit.health_current = variant(300 * c.ratio);
      engine::scr_draw_health(unit, 32, 20, alpha);
      expect_pieces(drawn(), c.pieces, alpha);
    }
  }
}

// A bar uploads the pieces it draws, in drawing order; where nothing shows
// it leaves no state, so it asks nothing of the renderer at all.
TEST_F(Bars, ItUploadsWhatItDrawsAndNothingWhereNothingShows) {
  auto uploaded = [&](bool shows, double current, double maximum) {
    engine::draw_forget_textures();
    renderer->shows = shows;
    renderer->clear_calls();
    unit.health_current = variant(current);
    unit.health_maximum = variant(maximum);
    engine::scr_draw_health(unit, 32, 20, 1);
    std::vector<std::pair<int, int>> by_handle;  // (handle, piece)
    for (const int piece : {health_1, health_2, health_3}) {
      const int handle = engine::resources().sprites[piece].frames[0].texture;
      if (handle >= 0) by_handle.emplace_back(handle, piece);
    }
    std::sort(by_handle.begin(), by_handle.end());
    std::vector<int> pieces;
    for (const auto& entry : by_handle) pieces.push_back(entry.second);
    return pieces;
  };
  const struct {
    double current, maximum;
    std::vector<int> pieces;
  } cases[] = {
      {300, 300, {health_1, health_2, health_3}},
      {37.5, 300, {health_1}},
      {10, 300, {health_1}},
      {200, 300, {health_1, health_2}},
      {0, 0, {health_1, health_2, health_3}},  // no maximum: the ratio is no number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(uploaded(true, c.current, c.maximum), c.pieces);
    EXPECT_EQ(uploaded(false, c.current, c.maximum), std::vector<int>{});
    EXPECT_TRUE(drawn().empty());
  }
}

TEST_F(Bars, TheManaBarIsOpaqueWhateverTheDrawingAlpha) {
  engine::draw_set_alpha(0.5);
  unit.mana_current = variant(500);
  engine::scr_draw_mana(unit, 32, 32);
  expect_pieces(
      drawn(), {{mana_1, 84, 127, 4, 11}, {mana_2, 88, 127, 24, 11}, {mana_3, 112, 127, 4, 11}}, 1);
  // The wide bar of the circles: 64 long, the middle tiled over 56.
  renderer->clear_calls();
  unit.health_current = variant(300);
  engine::scr_draw_health(unit, 64, 46, 1);
  expect_pieces(
      drawn(),
      {{health_1, 68, 141, 4, 11}, {health_2, 72, 141, 56, 11}, {health_3, 128, 141, 4, 11}}, 1);
}

TEST_F(AppearanceTest, TheTeamMarkFollowsTheTruncatedTeam) {
  for (int id : {spr_empty, spr_team_0, spr_team_1}) add_sprite(id, 16, 8, 8, 4);
  const struct {
    variant team;
    int mark;
  } cases[] = {
      {0, spr_team_0},   {1, spr_team_1},         {2, spr_empty},    {-1, spr_empty},
      {0.7, spr_team_0}, {variant(), spr_team_0}, {1.9, spr_team_1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::toString(c.team));
    renderer->clear_calls();
    Unit unit;
    unit.team = c.team;
    engine::scr_draw_team(unit, 0.25);
    EXPECT_EQ(unit.team_sprite.real(), c.mark);
    const auto calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sprite, c.mark);
    EXPECT_EQ(calls[0].left(), 100 - 8);  // by its origin on the unit
    EXPECT_EQ(calls[0].top(), 100 - 4);
    EXPECT_EQ(calls[0].alpha, 0.25);
  }
}

// The fixture font: every glyph advances 6, its pixels from (pen + 1,
// line top + 1).
void add_font(int font_id) {
  engine::Font& f = engine::resources().fonts.at(static_cast<std::size_t>(font_id) + 1);
  f = engine::Font{};
  f.exists = true;
  f.line_height = 10;
  f.ascent = 8;
  f.atlas.width = f.atlas.height = 64;
  f.atlas.rgba.assign(64 * 64 * 4, 255);
  for (int k = 0; k < engine::font_char_count; ++k) {
    engine::Glyph& g = f.glyphs[k];
    g.advance = 6;
    g.width = 5;
    g.height = 7;
    g.xoffset = 1;
    g.yoffset = 1;
  }
}

// The texts drawn, as the first glyph's corner and colour of each, given
// `length` glyphs a text.
std::vector<std::pair<std::pair<double, double>, engine::Colour>> texts(
    const std::vector<Drawn>& glyphs, std::size_t length) {
  std::vector<std::pair<std::pair<double, double>, engine::Colour>> out;
  for (std::size_t k = 0; k < glyphs.size(); k += length)
    out.push_back({{glyphs[k].left(), glyphs[k].top()}, glyphs[k].colour});
  return out;
}

TEST_F(AppearanceTest, TheCountIsRoundedAndOutlinedInBlackUnderWhite) {
  add_font(1);  // font_standard, the current font from the start
  const struct {
    double current, maximum;
    const char* text;
  } cases[] = {
      {2, 5, "2/5"}, {2.5, 5, "2/5"}, {3.5, 5, "4/5"}, {12, 13, "12/13"}, {0.5, 10, "0/10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    renderer->clear_calls();
    Unit unit;
    unit.x = 10.9 - 18;  // the text lands at x 10.9
    unit.y = 20;
    engine::scr_draw_unit_control_count(unit, 18, 14, c.current, c.maximum);
    EXPECT_EQ(unit.string_to_draw.value().text(), c.text);
    const std::size_t length = std::string(c.text).size();
    const auto glyphs = drawn();
    ASSERT_EQ(glyphs.size(), 10 * length);
    // X 10.9 and Y 34 give whole pixels 9..11 and 33..35; +1 to the glyph.
    using Text = std::pair<std::pair<double, double>, engine::Colour>;
    std::vector<Text> want;
    for (int i = -1; i <= 1; ++i)
      for (int o = -1; o <= 1; ++o) want.push_back({{10 + i + 1, 34 + o + 1}, 0u});
    want.push_back({{10 + 1, 34 + 1}, 0xFFFFFFu});
    EXPECT_EQ(texts(glyphs, length), want);
    EXPECT_EQ(engine::draw_get_color(), 0xFFFFFFu);
    EXPECT_EQ(unit.i.real(), 2);
    EXPECT_EQ(unit.o.real(), 2);
  }
}

// Where nothing shows, the overlays leave exactly the state they leave where
// it does, and ask nothing of the renderer.
TEST_F(AppearanceTest, WhereNothingShowsTheOverlaysOnlySetTheirState) {
  add_font(1);
  for (int id : {spr_empty, spr_team_0, spr_team_1}) add_sprite(id, 16, 8, 8, 4);
  auto draw = [&](bool shows, const variant& team) {
    engine::draw_forget_textures();
    renderer->shows = shows;
    renderer->clear_calls();
    engine::draw_set_color(0x123456);
    Unit unit;
    unit.team = team;
    engine::scr_draw_team(unit, 1);
    engine::scr_draw_unit_control_count(unit, 18, 14, 2.5, 13);
    return unit;
  };
  for (const variant& team : {variant(0), variant(1), variant(7), variant()}) {
    SCOPED_TRACE(engine::toString(team));
    const Unit shown = draw(true, team);
    EXPECT_FALSE(drawn().empty());
    const Unit headless = draw(false, team);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(engine::resources().sprites[spr_team_0].frames[0].texture,
              engine::texture_not_uploaded);
    EXPECT_EQ(engine::resources().fonts[2].atlas.texture, engine::texture_not_uploaded);
    EXPECT_EQ(headless.team_sprite.value(), shown.team_sprite.value());
    EXPECT_EQ(headless.string_to_draw.value(), shown.string_to_draw.value());
    EXPECT_EQ(headless.i.value(), shown.i.value());
    EXPECT_EQ(headless.o.value(), shown.o.value());
    EXPECT_EQ(engine::draw_get_color(), 0xFFFFFFu);
  }
}

TEST_F(AppearanceTest, TheOutlineDrawsInTheCurrentColourAndAlignment) {
  add_font(1);
  engine::draw_set_color(0x123456);
  engine::draw_set_alpha(0.5);
  struct {
    engine::var i, o;
  } victory;
  engine::scr_draw_text_outline(victory, -0.5, 40.2, "ab");
  const auto glyphs = drawn();
  ASSERT_EQ(glyphs.size(), 18u);
  // Truncation toward zero: -1.5 gives -1, -0.5 and 0.5 give 0.
  EXPECT_EQ(glyphs[0].left(), -1 + 1);
  EXPECT_EQ(glyphs[0].top(), 39 + 1);
  EXPECT_EQ(glyphs[6].left(), 0 + 1);
  EXPECT_EQ(glyphs[12].left(), 0 + 1);
  for (const Drawn& g : glyphs) {
    EXPECT_EQ(g.colour, 0x123456u);
    EXPECT_EQ(g.alpha, 0.5);
  }
  EXPECT_EQ(victory.i.real(), 2);
  EXPECT_EQ(victory.o.real(), 2);
}

}  // namespace
