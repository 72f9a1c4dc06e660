// One frame of a layered character drawn in a real window over a known
// colour by the game's own path: the packed game's resource block read into
// the store, each layer drawn by id through the drawing operations and the
// OpenGL renderer. Every layer must land, placed by its origin and tinted,
// where the art generator's pictures composited by hand say.
#include "tests/support/window_fixture.h"
#include "tests/tools/art/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/resources/block_reader.h"
#include "tests/support/case_name.h"

namespace {

struct Layer {
  const char* sprite;
  int r, g, b;  // blend colour
};

struct CharacterCase {
  const char* name;
  std::vector<Layer> layers;
  double frame;  // as the game passes image_index
};

void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

const CharacterCase kCases[] = {
    {"player walking down",
     {{"spr_bodymalewhite_walk_down", 255, 255, 255},
      {"spr_shoes_walk_down", 255, 255, 255},
      {"spr_robe_walk_down", 255, 255, 255},
      {"spr_robepants_walk_down", 255, 255, 255},
      {"spr_hood_walk_down", 255, 255, 255},
      {"spr_beltrope_walk_down", 255, 255, 255}},
     3.7},  // frames truncate
    {"lich lord casting right",
     {{"spr_bodyskeleton_spellcast_right", 255, 255, 255},
      {"spr_shoes_spellcast_right", 0, 128, 0},
      {"spr_robe_spellcast_right", 0, 128, 0},
      {"spr_robepants_spellcast_right", 0, 128, 0},
      {"spr_hood_spellcast_right", 0, 128, 0},
      {"spr_beltrope_spellcast_right", 255, 32, 32},
      {"spr_redgloweyes_spellcast_right", 255, 255, 255}},
     10},  // past the 7 frames: frame 3
};

class LayeredCharacter : public tamberlow_test::WindowTest,
                         public testing::WithParamInterface<CharacterCase> {
 protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    engine::block::read_file(TAMBERLOW_PACKED_GAME, engine::resources(),
                             [](const std::string& m) { ADD_FAILURE() << m; });
  }
};

TEST_P(LayeredCharacter, LandsAsItsPicturesCompositedAtTheOrigin) {
  const CharacterCase& c = GetParam();
  const int backdrop[3] = {40, 90, 200};
  const int x = 200, y = 240;  // the instance's position
  renderer().clear(engine::make_color_rgb(backdrop[0], backdrop[1], backdrop[2]));

  // The frame's rectangle and the expected picture in it, composited in
  // straight colour over the backdrop.
  const ArtEntry& first = art_manifest().sprites.at(c.layers[0].sprite);
  const int w = first.width, h = first.height;
  const int left = x - first.xorigin, top = y - first.yorigin;
  std::vector<double> want(static_cast<size_t>(w * h * 3));
  for (int i = 0; i < w * h; ++i)
    for (int k = 0; k < 3; ++k) want[static_cast<size_t>(3 * i + k)] = backdrop[k];

  for (const Layer& L : c.layers) {
    const ArtEntry& e = art_manifest().sprites.at(L.sprite);
    ASSERT_EQ(e.width, w) << L.sprite;
    ASSERT_EQ(e.height, h) << L.sprite;
    ASSERT_EQ(e.xorigin, first.xorigin) << L.sprite;
    ASSERT_EQ(e.yorigin, first.yorigin) << L.sprite;
    ASSERT_TRUE(engine::sprite_exists(e.id)) << L.sprite << " is not in the game's block";
    ArtImage img(e.png);
    const int frame = static_cast<int>(c.frame) % e.frames;
    const int tint[3] = {L.r, L.g, L.b};
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        const Rgba p = img.at(frame * w + px, py);
        const double a = p.a / 255.0;
        const int src[3] = {p.r, p.g, p.b};
        for (int k = 0; k < 3; ++k) {
          double& d = want[static_cast<size_t>(3 * (py * w + px) + k)];
          d = d * (1 - a) + src[k] * tint[k] / 255.0 * a;
        }
      }
    const engine::Colour colour = engine::make_color_rgb(L.r, L.g, L.b);
    if (colour == engine::make_color_rgb(255, 255, 255))
      engine::draw_sprite(e.id, c.frame, x, y);
    else
      engine::draw_sprite_ext(e.id, c.frame, x, y, 1, 1, 0, colour, 1);
  }

  // A margin of 4 pixels around the frame must show the backdrop alone.
  const int margin = 4;
  const int gw = w + 2 * margin, gh = h + 2 * margin;
  std::vector<std::uint8_t> got = pixels(left - margin, top - margin, gw, gh);
  int figure = 0, worst = 0, outside = 0;
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx) {
      const std::uint8_t* p = &got[static_cast<size_t>(4 * (gy * gw + gx))];
      const int px = gx - margin, py = gy - margin;
      const bool inside = px >= 0 && py >= 0 && px < w && py < h;
      bool differs = false;
      for (int k = 0; k < 3; ++k) {
        const double e = inside ? want[static_cast<size_t>(3 * (py * w + px) + k)] : backdrop[k];
        worst = std::max(worst, static_cast<int>(std::lround(std::fabs(p[k] - e))));
        differs |= std::abs(p[k] - backdrop[k]) > 8;
      }
      figure += inside && differs;
      outside += !inside && differs;
    }
  EXPECT_LE(worst, 4) << "a window pixel strays from the composited layers";
  EXPECT_EQ(outside, 0) << "pixels drawn outside the frame's rectangle";
  EXPECT_GT(figure, 250) << "the figure covers too little of its frame";
}

INSTANTIATE_TEST_SUITE_P(Art, LayeredCharacter, testing::ValuesIn(kCases), test_support::case_name);

}  // namespace
