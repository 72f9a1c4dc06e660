// The appearance scripts through the OpenGL renderer into the real window,
// pixels read back: the layers composited in slot order, a faded overlay, a
// middle piece repeated without seams, tinted layers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "appearance/character/character_drawing.h"
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "engine/draw/draw.h"
#include "engine/resources/resource_store.h"
#include "tests/support/window_fixture.h"

namespace {

using engine::var;
using engine::variant;
using tamberlow_test::Rgb;

constexpr int first_layer = 10;  // ids 10..17
constexpr int health_1 = 111, health_2 = 112, health_3 = 113, spr_team_0 = 123;

// Layer k: an 8 x 8 square, opaque from column k on, transparent left of it,
// in its own colour. Over each other, column c shows the last layer drawn
// that covers it: layer c.
Rgb layer_colour(int k) { return {30 * k + 20, 250 - 25 * k, (k % 2) ? 200 : 60}; }

engine::Picture layer_picture(int k) {
  engine::Picture p;
  p.width = p.height = 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const Rgb c = layer_colour(k);
      p.rgba.insert(p.rgba.end(),
                    {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                     static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(x >= k ? 255 : 0)});
    }
  return p;
}

// A strip w x 11 whose column x has its own colour (so a repeat shows).
engine::Picture strip_picture(int w, int seed) {
  engine::Picture p;
  p.width = w;
  p.height = 11;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < w; ++x)
      p.rgba.insert(p.rgba.end(),
                    {static_cast<std::uint8_t>(40 + 25 * x), static_cast<std::uint8_t>(seed),
                     static_cast<std::uint8_t>(90 + 5 * y), 255});
  return p;
}

void put_sprite(int id, engine::Picture picture, int xorigin, int yorigin) {
  engine::Sprite s;
  s.exists = true;
  s.width = picture.width;
  s.height = picture.height;
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  s.frames = {std::move(picture)};
  engine::resources().sprites[id] = std::move(s);
}

struct Character {
  var ani_body, ani_feet, ani_torso, ani_legs, ani_head, ani_belt, ani_eyes, ani_hands;
  var ani_body_color, ani_feet_color, ani_torso_color, ani_legs_color, ani_head_color,
      ani_belt_color, ani_eyes_color, ani_hands_color;
};

struct Unit {
  double x = 0, y = 0;
  var health_current, health_maximum, team, team_sprite;
};

class AppearanceWindow : public tamberlow_test::WindowTest {
 protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    for (int k = 0; k < 8; ++k) put_sprite(first_layer + k, layer_picture(k), 4, 4);
    put_sprite(health_1, strip_picture(4, 10), 0, 5);
    put_sprite(health_2, strip_picture(8, 120), 0, 0);
    put_sprite(health_3, strip_picture(4, 240), 0, 0);
    engine::Picture mark;
    mark.width = mark.height = 4;
    mark.rgba.assign(4 * 4 * 4, 255);  // white, opaque
    put_sprite(spr_team_0, std::move(mark), 2, 2);
  }
  void SetUp() override {
    WindowTest::SetUp();
    engine::draw_reset_state();
    var* tables[] = {&character.ani_body, &character.ani_feet, &character.ani_torso,
                     &character.ani_legs, &character.ani_head, &character.ani_belt,
                     &character.ani_eyes, &character.ani_hands};
    for (int k = 0; k < 8; ++k) tables[k]->at(2, 1) = variant(first_layer + k);
  }
  Character character;
};

TEST_F(AppearanceWindow, LayersCompositeBackToFrontUntinted) {
  engine::draw_set_color(engine::make_color_rgb(255, 0, 0));  // ignored by the layers
  engine::draw_set_alpha(0.2);
  renderer().clear(engine::make_color_rgb(0, 0, 255));
  engine::scr_draw_character(character, 104, 54, 2, 1, 0);  // the squares cover 100..107
  for (int column = 0; column < 8; ++column)
    for (int row : {50, 53, 57})
      EXPECT_EQ(pixel(100 + column, row), layer_colour(column)) << "column " << column;
  EXPECT_EQ(pixel(99, 53), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixel(108, 53), (Rgb{0, 0, 255}));
}

TEST_F(AppearanceWindow, TheColourFormMultipliesEachLayerByItsColour) {
  renderer().clear(0);
  var* colours[] = {&character.ani_body_color,  &character.ani_feet_color,
                    &character.ani_torso_color, &character.ani_legs_color,
                    &character.ani_head_color,  &character.ani_belt_color,
                    &character.ani_eyes_color,  &character.ani_hands_color};
  for (var* c : colours) *c = variant(16777215);
  *colours[3] = variant(32768);  // green 128 only
  engine::scr_draw_character_color(character, 104, 54, 2, 1, 0);
  const Rgb legs = layer_colour(3);
  const Rgb got = pixel(103, 54);
  EXPECT_EQ(got[0], 0);
  EXPECT_NEAR(got[1], legs[1] * 128 / 255, 1);
  EXPECT_EQ(got[2], 0);
  EXPECT_EQ(pixel(104, 54), layer_colour(4));  // white leaves a layer as it is
}

TEST_F(AppearanceWindow, AFadedBarAndMarkBlendHalfWithTheGround) {
  const Rgb ground{200, 100, 0};
  renderer().clear(engine::make_color_rgb(ground[0], ground[1], ground[2]));
  Unit unit;
  unit.x = 200;
  unit.y = 200;
  unit.health_current = variant(300);
  unit.health_maximum = variant(300);
  unit.team = variant(0);
  engine::scr_draw_team(unit, 0.5);
  engine::scr_draw_health(unit, 32, 20, 0.5);
  const Rgb mark = pixel(200, 200);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mark[i], (255 + ground[i]) / 2, 2) << i;
  // The middle piece's column 0 at x 188, row 0 at y 215.
  const Rgb bar = pixel(188, 215);
  const Rgb texel{40, 120, 90};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(bar[i], (texel[i] + ground[i]) / 2, 2) << i;
}

TEST_F(AppearanceWindow, AnEightPixelMiddlePieceRepeatsWithoutSeams) {
  const Rgb ground{0, 0, 0};
  renderer().clear(0);
  Unit unit;
  unit.x = 300;
  unit.y = 300;
  unit.health_current = variant(1);
  unit.health_maximum = variant(1);
  engine::scr_draw_health(unit, 32, 20, 1);
  // The bar line is y 320; the strip rows 315..325. Middle: x 288..311.
  for (int x = 288; x < 312; ++x)
    for (int y : {315, 320, 325}) {
      const Rgb got = pixel(x, y);
      const Rgb want{40 + 25 * ((x - 288) % 8), 120, 90 + 5 * (y - 315)};
      EXPECT_EQ(got, want) << x << "," << y;
    }
  EXPECT_EQ(pixel(284, 320), (Rgb{40, 10, 115}));   // left piece, column 0
  EXPECT_EQ(pixel(312, 320), (Rgb{40, 240, 115}));  // right piece, column 0
  EXPECT_EQ(pixel(316, 320), ground);               // past the bar's end
  EXPECT_EQ(pixel(300, 326), ground);               // below the strip
}

}  // namespace
