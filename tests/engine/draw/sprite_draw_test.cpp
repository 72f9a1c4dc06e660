/*
 * Checks what the engine's sprite and background draws hand to the renderer, without opening a
 * window. Most tests put sprites in the shared resource store, call a draw function, then read
 * back the quads and textures a recording renderer kept. Pictures are uploaded on their first
 * draw, so the tests also count texture requests and compare the uploaded pixels. The recorded
 * calls pile up until they are cleared, which is why loops clear them before each case. The last
 * test swaps in the null renderer and sets up and empties the store itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/render/null_renderer.h"
#include "tests/engine/draw/draw_fixture.h"

namespace {

using draw_test::add_sprite;
using draw_test::DrawTest;
using test_support::CallKind;

constexpr int sprite_id = 10;

// Index i in both arrays is the same corner as corner[i] of the recorded quad, so a flipped or
// turned picture shows up as reordered values.
struct Corners {
  double x[4], y[4];
};

// The small tolerance leaves room for the rounding of sines and cosines in turned quads; the
// corner number in the message tells which one is off.
void expect_corners(const engine::TexturedQuad& q, const Corners& want) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q.corner[i].x, want.x[i], 1e-9) << "corner " << i;
    EXPECT_NEAR(q.corner[i].y, want.y[i], 1e-9) << "corner " << i;
  }
}

// A 20 x 10 sprite with its origin at (5, 4), drawn at (100, 50). Corners run
// top-left, top-right, bottom-right, bottom-left of the picture.
struct PlacementCase {
  const char* what;
  bool rotscale;
  double xscale, yscale, angle;
  Corners corners;
};

// With the origin at (5, 4) the unscaled left edge is 100 - 5 = 95 and the top 50 - 4 = 46. For a
// quarter turn the top-left offset (-5, -4) becomes (-4, 5), giving (96, 55). At xscale 2, scaling
// first gives (-10, -4), turned to (-4, 10), so (96, 60); turning first gives (-4, 5), scaled to
// (-8, 5), so (92, 55).
const PlacementCase placement_cases[] = {
    {"origin on the point", false, 1, 1, 0, {{95, 115, 115, 95}, {46, 46, 56, 56}}},
    {"scaled and flipped", false, 2, -1, 0, {{90, 130, 130, 90}, {54, 54, 44, 44}}},
    {"quarter turn counter-clockwise", false, 1, 1, 90, {{96, 96, 106, 106}, {55, 35, 35, 55}}},
    {"half turn", false, 1, 1, 180, {{105, 85, 85, 105}, {54, 54, 44, 44}}},
    // Scaled along the picture's axes, then turned: the long side stands up.
    {"ext scales before turning", false, 2, 1, 90, {{96, 96, 106, 106}, {60, 20, 20, 60}}},
    // Turned, then scaled along the screen's axes: the long side lies flat.
    {"rotscale turns before scaling", true, 2, 1, 90, {{92, 92, 112, 112}, {55, 35, 35, 55}}},
    {"rotscale without a turn is ext", true, 2, 0.5, 0, {{90, 130, 130, 90}, {48, 48, 53, 53}}},
};

TEST_F(DrawTest, SpriteCornersFollowOriginScaleAndAngle) {
  // The arguments after the id are width, height, origin x, origin y and the number of frames.
  add_sprite(sprite_id, 20, 10, 5, 4, 1);
  for (const PlacementCase& c : placement_cases) {
    SCOPED_TRACE(c.what);
    renderer->clear_calls();
    if (c.rotscale)
      engine::draw_sprite_ext_rotscale(sprite_id, 0, 100, 50, c.xscale, c.yscale, c.angle, 0xFFFFFF,
                                       1);
    else
      engine::draw_sprite_ext(sprite_id, 0, 100, 50, c.xscale, c.yscale, c.angle, 0xFFFFFF, 1);
    auto quads = renderer->of_kind(CallKind::quad);
    // An assertion that stops the test, since the lines below index the first quad.
    ASSERT_EQ(quads.size(), 1u);
    expect_corners(quads[0].quad, c.corners);
    // Scale, flip and angle live in the corners alone: the source stays the whole 20 x 10 picture,
    // with no negative width for a flip.
    EXPECT_EQ(quads[0].quad.src_left, 0);
    EXPECT_EQ(quads[0].quad.src_top, 0);
    EXPECT_EQ(quads[0].quad.src_width, 20);
    EXPECT_EQ(quads[0].quad.src_height, 10);
  }
}

// The fraction is dropped towards zero before the wrap, so -0.5 shows frame 0 and not the last
// one. A negative result is brought back into range: -4 with three frames gives 2. The last two
// cases are large: 300000002 leaves 2 when divided by 3, and 1e300, far beyond any int, is
// expected to show frame 0.
TEST_F(DrawTest, FrameIsTruncatedAndTakenModuloTheCount) {
  add_sprite(sprite_id, 4, 4, 0, 0, 3);
  const struct {
    double frame;
    int shown;
  } cases[] = {{0, 0},    {1, 1},  {2.9, 2}, {3, 0},         {7.99, 1},
               {-0.5, 0}, {-1, 2}, {-4, 2},  {300000002, 2}, {1e300, 0}};
  for (const auto& c : cases) {
    renderer->clear_calls();
    engine::draw_sprite(sprite_id, c.frame, 0, 0);
    auto quads = renderer->of_kind(CallKind::quad);
    ASSERT_EQ(quads.size(), 1u) << c.frame;
    const auto& texture = renderer->textures.at(quads[0].texture);
    // The fixture's frames differ in their first byte, 1, 11 and 21 for frames 0 to 2, so the
    // uploaded pixels tell which frame was drawn.
    EXPECT_EQ(texture.rgba[0], 10 * c.shown + 1) << "frame " << c.frame;
  }
  // Each frame went up once, on its first draw.
  EXPECT_EQ(renderer->textures.size(), 3u);
}

TEST_F(DrawTest, DrawSpriteIgnoresTheStateAndExtUsesItsArguments) {
  add_sprite(sprite_id, 8, 8, 4, 4, 1);
  // Colour and alpha are set to values that none of the four draws should pass on, so a leak from
  // the state would show in the recorded quads.
  engine::draw_set_color(0x0000FF);
  engine::draw_set_alpha(0.25);
  engine::draw_sprite(sprite_id, 0, 10, 10);
  engine::draw_sprite_ext(sprite_id, 0, 10, 10, 1, 1, 0, 0x00FF00, 0.5);
  engine::draw_sprite_part(sprite_id, 0, 0, 0, 4, 4, 10, 10);
  engine::draw_sprite_part_ext(sprite_id, 0, 0, 0, 4, 4, 10, 10, 1, 1, 0x123456, 0.75);
  auto quads = renderer->of_kind(CallKind::quad);
  ASSERT_EQ(quads.size(), 4u);
  const struct {
    engine::Colour colour;
    double alpha;
  } want[] = {{0xFFFFFF, 1}, {0x00FF00, 0.5}, {0xFFFFFF, 1}, {0x123456, 0.75}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(quads[i].colour, want[i].colour) << i;
    EXPECT_EQ(quads[i].alpha, want[i].alpha) << i;
  }
  // The colour and alpha given to the ext calls must not be written back into the drawing state.
  EXPECT_EQ(engine::draw_get_color(), 0x0000FFu);
  EXPECT_EQ(engine::draw_get_alpha(), 0.25);
}

// Rectangles are placed by their top-left corner (the origin is not applied)
// and passed on in texels, also when they reach past the picture: the
// renderer repeats the padded texture there.
TEST_F(DrawTest, PartRectanglesKeepTheirSourceAndIgnoreTheOrigin) {
  // Two frames, so that the draws of frame 1 below can be told from frame 0 by the first byte of
  // the texture.
  add_sprite(sprite_id, 16, 11, 3, 5, 2);
  const struct {
    const char* what;
    // The far corner is x + width * xscale, with no rounding: 40 + 12.4 stays 52.4, and the scaled
    // case ends at 4 * 2 = 8 across and 4 * 0.5 = 2 down. The 300 wide part of a 16 wide picture
    // is not cut either, so it ends at 400.
    double left, top, width, height, x, y, xscale, yscale;
    Corners corners;
    // clang-format off
  } cases[] = {
      {"inside the picture", 2, 3, 10, 6, 40, 30, 1, 1, {{40, 50, 50, 40}, {30, 30, 36, 36}}},
      {"fractional width", 0, 0, 12.4, 11, 40, 25, 1, 1, {{40, 52.4, 52.4, 40}, {25, 25, 36, 36}}},
      {"past the picture", 0, 0, 300, 10, 100, 90, 1, 1, {{100, 400, 400, 100}, {90, 90, 100, 100}}},
      {"scaled", 1, 1, 4, 4, 0, 0, 2, 0.5, {{0, 8, 8, 0}, {0, 0, 2, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // clang-format on
    renderer->clear_calls();
    engine::draw_sprite_part_ext(sprite_id, 1, c.left, c.top, c.width, c.height, c.x, c.y, c.xscale,
                                 c.yscale, 0xFFFFFF, 1);
    auto quads = renderer->of_kind(CallKind::quad);
    ASSERT_EQ(quads.size(), 1u);
    expect_corners(quads[0].quad, c.corners);
    // The source is compared before scaling: the scaled case still asks for 4 x 4 texels.
    EXPECT_EQ(quads[0].quad.src_left, c.left);
    EXPECT_EQ(quads[0].quad.src_top, c.top);
    EXPECT_EQ(quads[0].quad.src_width, c.width);
    EXPECT_EQ(quads[0].quad.src_height, c.height);
    EXPECT_EQ(renderer->textures.at(quads[0].texture).rgba[0], 11);  // frame 1
  }
}

TEST_F(DrawTest, BackgroundPartDrawsATileUnscaled) {
  engine::Background& b = engine::resources().backgrounds.at(3);
  b.exists = true;
  b.picture = draw_test::solid_picture(64, 64, 7);
  // A faint alpha that must not reach the tile, which is expected white and opaque.
  engine::draw_set_alpha(0.1);
  engine::draw_background_part(3, 32, 0, 32, 32, 96, 128);
  auto quads = renderer->of_kind(CallKind::quad);
  ASSERT_EQ(quads.size(), 1u);
  // Source (32, 0) lands at (96, 128) and the 32 x 32 tile ends at (128, 160), one pixel per
  // texel.
  expect_corners(quads[0].quad, {{96, 128, 128, 96}, {128, 128, 160, 160}});
  EXPECT_EQ(quads[0].quad.src_left, 32);
  EXPECT_EQ(quads[0].quad.src_width, 32);
  EXPECT_EQ(quads[0].colour, 0xFFFFFFu);
  EXPECT_EQ(quads[0].alpha, 1);
}

TEST_F(DrawTest, MissingSpritesDrawNothingAndMeasureZero) {
  add_sprite(191, 8, 6, 1, 2, 3);
  add_sprite(20, 8, 8, 0, 0, 0).exists = true;  // a sprite without frames
  // The ids cover a negative one, unused ones, the sprite without frames, the id just after an
  // existing sprite and one far beyond it. Each has to be turned down before any frame is looked
  // up.
  for (int id : {-1, 0, 5, 20, 192, 100000}) {
    engine::draw_sprite(id, 0, 0, 0);
    engine::draw_sprite_ext(id, 0, 0, 0, 1, 1, 0, 0, 1);
    engine::draw_sprite_ext_rotscale(id, 0, 0, 0, 1, 1, 0, 0, 1);
    engine::draw_sprite_part(id, 0, 0, 0, 4, 4, 0, 0);
    engine::draw_sprite_part_ext(id, 0, 0, 0, 4, 4, 0, 0, 1, 1, 0, 1);
    // Sprite 20 exists and only lacks frames, so it must draw nothing, but the checks for missing
    // sprites do not apply to it.
    if (id == 20) continue;
    EXPECT_FALSE(engine::sprite_exists(id)) << id;
    EXPECT_EQ(engine::sprite_get_width(id), 0) << id;
    EXPECT_EQ(engine::sprite_get_height(id), 0) << id;
    EXPECT_EQ(engine::sprite_get_number(id), 0) << id;
    EXPECT_EQ(engine::sprite_get_xoffset(id), 0) << id;
  }
  for (int id : {-1, 28, 0}) engine::draw_background_part(id, 0, 0, 4, 4, 0, 0);
  EXPECT_TRUE(renderer->of_kind(CallKind::quad).empty());
  // Nothing may be uploaded either; a draw that gives up only after the upload would fail here.
  EXPECT_TRUE(renderer->textures.empty());

  // The existing sprite has a different number for every measure except where 3 frames and the
  // offsets 1 and 2 are told apart anyway, so a getter returning its neighbour's value is noticed.
  EXPECT_TRUE(engine::sprite_exists(191));
  EXPECT_EQ(engine::sprite_get_width(191), 8);
  EXPECT_EQ(engine::sprite_get_height(191), 6);
  EXPECT_EQ(engine::sprite_get_number(191), 3);
  EXPECT_EQ(engine::sprite_get_xoffset(191), 1);
  EXPECT_EQ(engine::sprite_get_yoffset(191), 2);
}

TEST_F(DrawTest, BlendModeReachesTheRendererBeforeTheNextDraw) {
  add_sprite(sprite_id, 4, 4, 0, 0, 1);
  engine::draw_sprite(sprite_id, 0, 0, 0);
  engine::draw_set_blend_mode(1);
  engine::draw_sprite(sprite_id, 0, 0, 0);
  engine::draw_set_blend_mode(0);
  engine::draw_sprite(sprite_id, 0, 0, 0);
  std::vector<int> sequence;  // blend modes as sent, -1 for a quad
  for (const auto& call : renderer->calls)
    sequence.push_back(call.kind == CallKind::blend_mode ? call.mode : -1);
  // Mode 0 is expected ahead of the first quad although the test never asked for it, and each
  // change comes right before the quad it applies to.
  EXPECT_EQ(sequence, (std::vector<int>{0, -1, 1, -1, 0, -1}));
}

// The sprite (with `frames` frames), font 1 and background 2 that the
// upload tests draw.
void add_sprite_font_and_background(int frames) {
  add_sprite(sprite_id, 4, 4, 0, 0, frames);
  draw_test::add_font(1);
  engine::Background& bg = engine::resources().backgrounds[2];
  bg.exists = true;
  bg.picture = draw_test::solid_picture(8, 8, 5);
}

// Where nothing shows (headless), no quad, glyph or tile is placed, and
// every picture drawn is uploaded all the same, in the same order.
TEST_F(DrawTest, ARendererThatShowsNothingTakesTheSameTexturesAndNoQuads) {
  add_sprite_font_and_background(2);
  // The sequence draws frame 1 before frame 0, so the expected upload order is by first draw and
  // not by frame number: frame 1, frame 0, the font's atlas, the background. The -1 among the
  // layers is an empty place.
  auto draw_all = [] {
    engine::draw_sprite(sprite_id, 1, 0, 0);
    const int layers[] = {sprite_id, -1, sprite_id};
    engine::draw_sprites(layers, 3, 1, 2, 2);
    engine::draw_sprite_ext(sprite_id, 0, 3, 3, 2, 2, 30, 0xFF, 0.5);
    engine::draw_sprite_part_ext(sprite_id, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 1);
    engine::draw_text(0, 0, "ab");
    engine::BackgroundParts tiles;
    tiles.draw(2, 0, 0, 4, 4, 0, 0);
    tiles.draw(2, 4, 0, 4, 4, 4, 0);
    engine::draw_background_part(2, 0, 0, 4, 4, 0, 0);
  };
  draw_all();
  // A copy, so that the later comparison does not depend on the first renderer once another is
  // installed.
  const std::vector<test_support::RecordedTexture> shown = renderer->textures;
  EXPECT_FALSE(renderer->of_kind(CallKind::quad).empty());

  test_support::RecordingRenderer& hidden = test_support::install_recording_renderer();
  // Set before the first draw, so that no quad can be recorded while the renderer still counts as
  // showing.
  hidden.shows = false;
  draw_all();
  // The second pass finds every texture in place; the request count below would exceed 4 if hidden
  // draws did not remember their uploads.
  draw_all();
  EXPECT_TRUE(hidden.of_kind(CallKind::quad).empty());
  // Stops the test on a mismatch, because the loop below uses one list's size to index both.
  ASSERT_EQ(hidden.textures.size(), shown.size());
  EXPECT_EQ(hidden.texture_requests, 4);  // two frames, the font, the background
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(hidden.textures[k].rgba, shown[k].rgba);
}

// A row of sprites (a character's layers) gives the renderer what drawing
// each in turn gives it.
TEST_F(DrawTest, SpritesInARowDrawAsEachAlone) {
  add_sprite(sprite_id, 6, 4, 2, 1, 3);
  add_sprite(sprite_id + 1, 4, 8, 0, 4, 1);
  // Of the five layers, -1 and 190 name no sprite and are passed over, which leaves three quads.
  // The second sprite has one frame, so every frame number wraps to 0 there, while 7.5 shows frame
  // 1 of the first sprite.
  const int layers[] = {sprite_id, sprite_id + 1, -1, 190, sprite_id};
  for (const double frame : {0.0, 2.0, -1.0, 7.5}) {
    renderer->clear_calls();
    for (const int layer : layers) engine::draw_sprite(layer, frame, 10.5, -3);
    const std::vector<test_support::RenderCall> alone = renderer->of_kind(CallKind::quad);
    renderer->clear_calls();
    engine::draw_sprites(layers, 5, frame, 10.5, -3);
    const std::vector<test_support::RenderCall> row = renderer->of_kind(CallKind::quad);
    ASSERT_EQ(row.size(), 3u) << frame;
    ASSERT_EQ(row.size(), alone.size()) << frame;
    for (std::size_t k = 0; k < alone.size(); ++k) {
      EXPECT_EQ(row[k].texture, alone[k].texture);
      for (int c = 0; c < 4; ++c) {
        // Compared exactly, not within a tolerance: a row has to place its corners just as single
        // draws do.
        EXPECT_EQ(row[k].quad.corner[c].x, alone[k].quad.corner[c].x);
        EXPECT_EQ(row[k].quad.corner[c].y, alone[k].quad.corner[c].y);
      }
    }
  }
}

// A picture the renderer would not take (too large for it, say) is asked for
// once, not on every draw; a new renderer is asked again.
TEST_F(DrawTest, ARefusedPictureIsNotOfferedAgain) {
  add_sprite_font_and_background(1);
  renderer->refuse_textures = true;
  // Three rounds of four draws make twelve chances to ask, yet three requests are expected. The
  // whole sprite and its part share one frame, and so one refusal.
  for (int frame = 0; frame < 3; ++frame) {
    engine::draw_sprite(sprite_id, 0, 0, 0);
    engine::draw_sprite_part(sprite_id, 0, 0, 0, 2, 2, 0, 0);
    engine::draw_background_part(2, 0, 0, 4, 4, 0, 0);
    engine::draw_text(0, 0, "ab");
  }
  EXPECT_EQ(renderer->texture_requests, 3);  // sprite frame, background, font
  EXPECT_TRUE(renderer->of_kind(CallKind::quad).empty());

  // A refusal belongs to the renderer that gave it: the same frame goes up to the new one and is
  // drawn.
  test_support::RecordingRenderer& next = test_support::install_recording_renderer();
  engine::draw_sprite(sprite_id, 0, 0, 0);
  EXPECT_EQ(next.texture_requests, 1);
  EXPECT_EQ(next.of_kind(CallKind::quad).size(), 1u);
}

// Short of memory for a texture, the picture is reported once and not drawn,
// and drawing goes on with the others.
TEST_F(DrawTest, APictureWithNoMemoryForItsTextureIsReportedAndSkipped) {
  add_sprite_font_and_background(1);
  renderer->out_of_memory = true;
  testing::internal::CaptureStdout();
  // Drawn twice while output is captured, so a message or request repeated on the second draw
  // would break the comparisons below.
  for (int frame = 0; frame < 2; ++frame) engine::draw_sprite(sprite_id, 0, 0, 0);
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(said,
            "ERROR in some action of some event for object -5, instance id -5: out of memory for "
            "the texture of a 4 x 4 picture; it is not drawn\n");
  EXPECT_EQ(renderer->texture_requests, 1);
  EXPECT_TRUE(renderer->of_kind(CallKind::quad).empty());

  renderer->out_of_memory = false;
  // The font's atlas is first needed here, after memory is back, so it uploads normally and "ab"
  // gives two glyph quads.
  engine::draw_text(0, 0, "ab");
  EXPECT_EQ(renderer->of_kind(CallKind::quad).size(), 2u);
}

}  // namespace

namespace {

// Headless runs go through the same lazy upload: every picture drawn gets a
// handle, and nothing else is asked of the renderer.
TEST(NullRenderer, TakesEveryDrawAndHandsOutTextures) {
  // This test does not use the fixture, so it starts from an empty store itself and empties it
  // again at the end, leaving no texture handles behind for later tests.
  engine::resources() = engine::ResourceStore{};
  test_support::install_renderer(std::make_unique<engine::NullRenderer>());
  engine::Sprite& s = draw_test::add_sprite(7, 4, 4, 0, 0, 2);
  draw_test::add_font(1);
  engine::draw_sprite(7, 0, 1, 1);
  engine::draw_sprite_ext(7, 1, 1, 1, 2, 2, 45, 0xFF, 0.5);
  engine::draw_text(0, 0, "ab");
  engine::draw_rectangle(0, 0, 5, 5, false);
  engine::draw_circle_color(3, 3, 2, 0, 255, false);
  // A handle of 0 or more means the frame was uploaded. Both frames were drawn, and they must not
  // share a handle.
  EXPECT_GE(s.frames[0].texture, 0);
  EXPECT_GE(s.frames[1].texture, 0);
  EXPECT_NE(s.frames[0].texture, s.frames[1].texture);
  // The font added as number 1 sits in slot 2 of the store.
  EXPECT_GE(engine::resources().fonts[2].atlas.texture, 0);
  engine::resources() = engine::ResourceStore{};
}

}  // namespace
