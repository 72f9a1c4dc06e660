// One frame of a layered character drawn in a real window over a known
// colour: every layer placed by the shared origin, tinted like the game
// tints it, lands where the composited pictures say.
#include "tests/art/manifest.h"
#include "tests/linux/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Window = tamberlow_test::WindowTest;

// Each blend part runs from 0 to 255 and scales its channel by part / 255, so 255 leaves the art
// unchanged.
struct Layer {
    const char* sprite;
    int r, g, b;  // blend colour
};

// Layers are listed from back to front, because each is blended over those before it.
struct CharacterCase {
    const char* name;
    std::vector<Layer> layers;
    int frame;
};

// GoogleTest finds this by argument lookup and shows the case's name in its output instead of the
// raw bytes of the struct.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

const CharacterCase kCases[] = {
    {"player walking down",
     {{"spr_bodymalewhite_walk_down", 255, 255, 255},
      {"spr_shoes_walk_down", 255, 255, 255},
      {"spr_robe_walk_down", 255, 255, 255},
      {"spr_robepants_walk_down", 255, 255, 255},
      {"spr_hood_walk_down", 255, 255, 255},
      {"spr_beltrope_walk_down", 255, 255, 255}},
     3},
    {"lich lord casting right",
     {{"spr_bodyskeleton_spellcast_right", 255, 255, 255},
      {"spr_shoes_spellcast_right", 0, 128, 0},
      {"spr_robe_spellcast_right", 0, 128, 0},
      {"spr_robepants_spellcast_right", 0, 128, 0},
      {"spr_hood_spellcast_right", 0, 128, 0},
      {"spr_beltrope_spellcast_right", 255, 32, 32},
      {"spr_redgloweyes_spellcast_right", 255, 255, 255}},
     3},
};

class LayeredCharacter : public Window, public testing::WithParamInterface<CharacterCase> {};

// The same layers are blended twice, once in plain arithmetic into want and once by the renderer
// into the window; then the window is read back and the two are compared channel by channel.
TEST_P(LayeredCharacter, CompositesItsLayersAtTheGroundPoint) {
    const CharacterCase& c = GetParam();
    const int backdrop[3] = {40, 90, 200};
    const int gx = 200, gy = 240;  // the unit's ground point; layers go 25 above
    // Colours are packed with red in the lowest byte: 40 + 90 * 256 + 200 * 65536.
    renderer().clear(static_cast<engine::Colour>(backdrop[0] + backdrop[1] * 256 + backdrop[2] * 65536));

    // The first layer fixes the size and corner of the compared area, and want is indexed by its
    // width.
    const ArtEntry& first = art_manifest().sprites.at(c.layers[0].sprite);
    const int w = first.width, h = first.height;
    const int left = gx - first.xorigin, top = gy - 25 - first.yorigin;
    // expected picture, composited in straight colour over the backdrop
    std::vector<double> want(static_cast<size_t>(w * h * 3));
    // Blending starts from the backdrop, so pixels that no layer covers are expected to keep the
    // clear colour.
    for (int i = 0; i < w * h; ++i)
        for (int k = 0; k < 3; ++k) want[static_cast<size_t>(3 * i + k)] = backdrop[k];

    for (const Layer& L : c.layers) {
        const ArtEntry& e = art_manifest().sprites.at(L.sprite);
        // A layer with another origin would land shifted in the window while want still took its
        // pixel (0, 0) as the shared corner, so the test stops here.
        ASSERT_EQ(e.xorigin, first.xorigin) << L.sprite;
        ASSERT_EQ(e.yorigin, first.yorigin) << L.sprite;
        ArtImage img(e.png);
        // Wraps by each sheet's own frame count: frame 3 of a three-frame sheet is frame 0.
        int frame = c.frame % e.frames;
        std::vector<std::uint8_t> rgba(static_cast<size_t>(e.width * e.height * 4));
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                // Frames lie side by side in the sheet, so the frame number only moves the column.
                Rgba p = img.at(frame * e.width + x, y);
                std::uint8_t* q = &rgba[static_cast<size_t>(4 * (y * e.width + x))];
                q[0] = static_cast<std::uint8_t>(p.r);
                q[1] = static_cast<std::uint8_t>(p.g);
                q[2] = static_cast<std::uint8_t>(p.b);
                q[3] = static_cast<std::uint8_t>(p.a);
                double a = p.a / 255.0;
                const int tint[3] = {L.r, L.g, L.b};
                const int src[3] = {p.r, p.g, p.b};
                for (int k = 0; k < 3; ++k) {
                    double& d = want[static_cast<size_t>(3 * (y * w + x) + k)];
                    // An opaque 200 under a tint of 128 becomes about 100.4 whatever lies below,
                    // and zero alpha leaves d alone. Values stay unrounded here, so no rounding
                    // error builds up across layers.
                    d = d * (1 - a) + src[k] * tint[k] / 255.0 * a;
                }
            }
        int t = renderer().create_texture(e.width, e.height, rgba.data());
        ASSERT_GE(t, 0);
        engine::TexturedQuad q;
        double x0 = gx - e.xorigin, y0 = gy - 25 - e.yorigin;
        // Corners run top left, top right, bottom right, bottom left, with y growing downwards.
        q.corner[0] = {x0, y0};
        q.corner[1] = {x0 + e.width, y0};
        q.corner[2] = {x0 + e.width, y0 + e.height};
        q.corner[3] = {x0, y0 + e.height};
        q.src_left = 0;
        q.src_top = 0;
        q.src_width = e.width;
        q.src_height = e.height;
        // The texture holds untinted art; the tint goes in as the packed colour, and alpha 1
        // leaves only the picture's own transparency.
        renderer().draw_quad(t, q, static_cast<engine::Colour>(L.r + L.g * 256 + L.b * 65536), 1);
    }

    std::vector<std::uint8_t> got = pixels(left, top, w, h);
    int figure = 0, worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &got[static_cast<size_t>(4 * (y * w + x))];
            bool differs = false;
            for (int k = 0; k < 3; ++k) {
                double e = want[static_cast<size_t>(3 * (y * w + x) + k)];
                worst = std::max(worst, static_cast<int>(std::lround(std::fabs(p[k] - e))));
                // The limit of 8 is above the error of 4 allowed below, so a slightly wrong
                // backdrop pixel is not counted as part of the figure.
                differs |= std::abs(p[k] - backdrop[k]) > 8;
            }
            figure += differs;
        }
    EXPECT_LE(worst, 4) << "a window pixel strays from the composited layers";
    // the figure covers a good part of its frame, and its feet stand on the ground point
    EXPECT_GT(figure, 250);
    bool feet = false;
    // Searches x 194..206 and y 236..240; a single pixel whose three channel differences add up to
    // more than 30 is enough.
    for (int y = gy - 4; y <= gy; ++y)
        for (int x = gx - 6; x <= gx + 6; ++x) {
            tamberlow_test::Rgb p = pixel(x, y);
            if (std::abs(p[0] - backdrop[0]) + std::abs(p[1] - backdrop[1]) + std::abs(p[2] - backdrop[2]) > 30)
                feet = true;
        }
    EXPECT_TRUE(feet) << "nothing drawn just above the ground point";
    // nothing more than a few pixels below the ground point
    for (int x = gx - 20; x <= gx + 20; ++x) EXPECT_EQ(pixel(x, gy + 5), (tamberlow_test::Rgb{40, 90, 200})) << x;
}

// A TEST_P body runs only for the values supplied here, so a new entry in kCases becomes a new
// test by itself.
INSTANTIATE_TEST_SUITE_P(Art, LayeredCharacter, testing::ValuesIn(kCases));

}  // namespace
