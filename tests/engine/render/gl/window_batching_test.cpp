// A busy frame drawn by the batching renderer shows the same pixels as the
// same frame drawn one drawing at a time with a texture per picture: sprites
// whole, turned, scaled and mirrored, at whole, half and odd positions;
// parts inside their picture and parts that repeat it; tinted, translucent
// and additive drawing; glyphs; tiles; primitives in between; two views.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/picture_programs.h"
#include "tests/engine/render/gl/quads.h"
#include "tests/support/window_fixture.h"

namespace {

using tamberlow_test::quad_at;
using tamberlow_test::stretched_quad_at;

// A picture of w x h with every pixel its own colour; alpha by `alpha_of`.
struct TestPicture {
  int width, height;
  std::vector<std::uint8_t> rgba;
};

TestPicture make_picture(int w, int h, int seed, int (*alpha_of)(int x, int y, int w, int h)) {
  TestPicture p{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      p.rgba.push_back(static_cast<std::uint8_t>((x * 37 + y * 11 + seed * 50) % 256));
      p.rgba.push_back(static_cast<std::uint8_t>((x * 13 + y * 71 + seed * 20) % 256));
      p.rgba.push_back(static_cast<std::uint8_t>((x * 91 + y * 29 + seed * 70) % 256));
      p.rgba.push_back(static_cast<std::uint8_t>(alpha_of(x, y, w, h)));
    }
  return p;
}

int opaque(int, int, int, int) { return 255; }
// A soft disc in the middle, transparent corners: a character's frame.
int disc(int x, int y, int w, int h) {
  const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
  const double r = std::sqrt(dx * dx + dy * dy);
  return r > 0.5 ? 0 : r > 0.4 ? 128 : 255;
}
// Glyph-like coverage: stripes of partial alpha.
int coverage(int x, int y, int, int) { return (x * 53 + y * 17) % 5 == 0 ? 0 : (x * y * 7) % 256; }

engine::TexturedQuad turned(double x, double y, double w, double h, double degrees, double scale) {
  const double a = degrees * std::acos(-1.0) / 180, c = std::cos(a), s = std::sin(a);
  const double u[4] = {0, w, w, 0}, v[4] = {0, 0, h, h};
  engine::TexturedQuad q;
  for (int i = 0; i < 4; ++i) {
    const double dx = (u[i] - w / 2) * scale, dy = (v[i] - h / 2) * scale;
    q.corner[i] = {x + dx * c + dy * s, y - dx * s + dy * c};
  }
  q.src_width = w;
  q.src_height = h;
  return q;
}

// The same run of numbers on every draw of the frame.
struct Numbers {
  std::uint32_t state = 12345;
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / static_cast<double>(1 << 24);
  }
};

void draw_busy_frame(engine::GlRenderer& r) {
  const TestPicture tile = make_picture(32, 32, 1, opaque);
  const TestPicture ground = make_picture(100, 60, 2, opaque);
  const TestPicture character = make_picture(64, 64, 3, disc);
  const TestPicture odd = make_picture(24, 16, 4, disc);
  const TestPicture tiny = make_picture(3, 3, 5, opaque);
  const TestPicture font = make_picture(128, 64, 6, coverage);
  const TestPicture bar = make_picture(40, 8, 7, opaque);
  int t[7];
  const TestPicture* all[7] = {&tile, &ground, &character, &odd, &tiny, &font, &bar};
  for (int i = 0; i < 7; ++i) {
    const TestPicture* picture = all[i];
    t[i] = r.create_texture_from(picture->width, picture->height, picture->rgba.data(),
                                 [picture](std::vector<std::uint8_t>& rgba) {
                                   rgba = picture->rgba;
                                   return true;
                                 });
    ASSERT_GE(t[i], 0);
  }
  const engine::Colour white = 0xFFFFFF;
  Numbers n;

  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.set_blend_mode(0);
  r.clear(0x402010);
  // Tiles, whole and in parts, and a ground of a larger picture.
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 8; ++column)
      r.draw_quad(t[0],
                  quad_at(column * 32, row * 32, (column % 2) * 16, 0, 16 + 16 * (row % 2), 32),
                  white, 1);
  r.draw_quad(t[1], quad_at(260, 0, 0, 0, 100, 60), white, 1);
  r.draw_quad(t[1], quad_at(360, 0, 10, 5, 80, 50), white, 1);
  // Characters: whole, odd positions, halves, turned, scaled, mirrored, tinted.
  for (int k = 0; k < 120; ++k) {
    const int picture = k % 3 == 0 ? t[3] : t[2];
    const double w = k % 3 == 0 ? 24 : 64, h = k % 3 == 0 ? 16 : 64;
    const double x = n.next() * 460, y = n.next() * 460;
    const engine::Colour tint = k % 4 == 0 ? 0x80FF40 : white;
    const double alpha = k % 5 == 0 ? 0.5 : 1;
    switch (k % 6) {
      case 0:
        r.draw_quad(picture, quad_at(std::floor(x), std::floor(y), 0, 0, w, h), tint, alpha);
        break;
      case 1:
        r.draw_quad(picture, quad_at(std::floor(x) + 0.5, std::floor(y) + 0.5, 0, 0, w, h), tint,
                    alpha);
        break;
      case 2: r.draw_quad(picture, quad_at(x, y, 0, 0, w, h), tint, alpha); break;
      case 3: r.draw_quad(picture, turned(x, y, w, h, n.next() * 360, 1), tint, alpha); break;
      case 4:
        r.draw_quad(picture, stretched_quad_at(x, y, 0, 0, w, h, -1, 1.5), tint, alpha);
        break;
      default: r.draw_quad(picture, turned(x, y, w, h, 90 * (k % 4), 0.75), tint, alpha); break;
    }
    if (k % 17 == 0) r.draw_rectangle(x, y, x + 20, y + 3, 0x00FF00, 0.7);
    if (k % 23 == 0) r.draw_line(x, y, x + 30, y + 12, 0xFFFF00, 1);
  }
  // Parts that run past their picture: a scroll's sides, a credits box.
  r.draw_quad(t[4], quad_at(20, 300, 0, 0, 11, 9), white, 1);
  r.draw_quad(t[4], stretched_quad_at(40, 300, 2, 1, 13, 7, 2, 2), 0xC0C0FF, 1);
  r.draw_quad(t[3], quad_at(80, 300, 0, 0, 70, 40), white, 1);
  r.draw_quad(t[3], quad_at(160, 300, -5, -3, 50, 30), white, 0.6);
  r.draw_quad(t[6], quad_at(220, 300, 0, 0, 90, 8), white, 1);
  r.draw_quad(t[6], quad_at(220, 310, 0, 0, 27.4, 8), white, 1);
  // Additive glows over everything.
  r.set_blend_mode(1);
  for (int k = 0; k < 12; ++k)
    r.draw_quad(t[2], turned(n.next() * 500, n.next() * 500, 64, 64, k * 30, 1.25), 0xFF8040, 0.6);
  r.draw_circle(300, 200, 35, 0x2040FF, 0x000000, 0.8);
  r.set_blend_mode(0);
  // Text: glyph after glyph from one atlas, then a bar under it.
  for (int line = 0; line < 5; ++line) {
    double pen = 30;
    for (int c = 0; c < 30; ++c) {
      const int gx = (c * 7 + line * 3) % 16, gy = (c + line) % 4;
      r.draw_quad(t[5], quad_at(pen, 380 + line * 14, gx * 8, gy * 16, 7, 13),
                  line % 2 ? white : 0x3030FF, line == 4 ? 0.5 : 1);
      pen += 7 + c % 3;
    }
  }
  r.draw_rectangle(30, 450, 330, 452, 0x000000, 1);
  for (int k = 0; k < 40; ++k) r.draw_point(30 + k * 3, 455, 0xFFFFFF, 1);
  r.draw_quad(t[6], quad_at(340, 450, 0, 0, 33.7, 8), white, 1);
  r.draw_circle(420, 420, 20, 0xFFFFFF, 0xFF0000, 1);

  // A second view: part of the room, scaled onto a small port.
  r.begin_view(350, 350, 150, 150, 100, 100, 300, 300);
  r.clear(0x101010);
  for (int k = 0; k < 30; ++k)
    r.draw_quad(t[2], quad_at(100 + n.next() * 260, 100 + n.next() * 260, 0, 0, 64, 64), white, 1);
  r.draw_quad(t[4], stretched_quad_at(120, 120, 0, 0, 40, 40, 1.5, 1.5), white, 1);
  r.end_frame();
}

std::vector<std::uint8_t> busy_frame(engine::Batching batching,
                                     engine::Programs programs = engine::Programs::when_available,
                                     int* program_quads = nullptr) {
  engine::GlRenderer renderer(500, 500, batching, programs);
  draw_busy_frame(renderer);
  if (program_quads) *program_quads = renderer.last_frame().program_quads;
  return renderer.read_pixels(0, 0, 500, 500);
}

// Pixels of two frames that differ, and the first of them (-1 for none).
struct Differences {
  int count = 0, first = -1;
};

Differences differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  Differences d;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
      if (d.first < 0) d.first = static_cast<int>(i / 4);
      ++d.count;
    }
  return d;
}

using WindowBatching = tamberlow_test::WindowTest;

TEST_F(WindowBatching, ABusyFrameShowsTheSamePixelsAsOneDrawingAtATime) {
  const std::vector<std::uint8_t> one_by_one = busy_frame(engine::Batching::off);
  const std::vector<std::uint8_t> batched = busy_frame(engine::Batching::on);
  ASSERT_EQ(batched.size(), one_by_one.size());
  int differing = 0, first = -1;
  for (std::size_t i = 0; i < batched.size(); i += 4)
    if (batched[i] != one_by_one[i] || batched[i + 1] != one_by_one[i + 1] ||
        batched[i + 2] != one_by_one[i + 2]) {
      if (first < 0) first = static_cast<int>(i / 4);
      ++differing;
    }
  EXPECT_EQ(differing, 0) << "first at " << first % 500 << "," << first / 500;
}

// A room's frame as it mostly is: tiles, characters standing and walking
// unturned, a line of text. It goes out in a handful of draws from one page.
void draw_plain_frame(engine::GlRenderer& r) {
  const TestPicture tile = make_picture(32, 32, 1, opaque);
  const TestPicture character = make_picture(64, 64, 3, disc);
  const TestPicture font = make_picture(128, 64, 6, coverage);
  int t[3];
  const TestPicture* all[3] = {&tile, &character, &font};
  for (int i = 0; i < 3; ++i) {
    const TestPicture* picture = all[i];
    t[i] = r.create_texture_from(picture->width, picture->height, picture->rgba.data(),
                                 [picture](std::vector<std::uint8_t>& rgba) {
                                   rgba = picture->rgba;
                                   return true;
                                 });
  }
  r.begin_view(0, 0, 500, 500, 1000, 2000, 500, 500);
  r.clear(0);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column)
      r.draw_quad(t[0], quad_at(1000 + column * 32, 2000 + row * 32, 0, 0, 32, 32), 0xFFFFFF, 1);
  Numbers n;
  for (int k = 0; k < 60; ++k) {
    // Walkers between whole pixels, well clear of the half.
    const double x = std::floor(1000 + n.next() * 440) + (k % 2 ? 0.3 : 0);
    const double y = std::floor(2000 + n.next() * 440) + (k % 3 ? 0.8 : 0);
    r.draw_quad(t[1], quad_at(x, y, 0, 0, 64, 64), 0xFFFFFF, 1);
  }
  for (int c = 0; c < 40; ++c)
    r.draw_quad(t[2], quad_at(1010 + c * 8, 2450, (c % 16) * 8, 0, 7, 13), 0xFFFFFF, 1);
  r.end_frame();
}

TEST_F(WindowBatching, APlainFrameGoesOutInAFewDrawsFromOnePage) {
  engine::GlRenderer renderer(500, 500, engine::Batching::on);
  draw_plain_frame(renderer);
  EXPECT_EQ(renderer.page_count(), 1);
  EXPECT_EQ(renderer.own_texture_count(), 0);
  // Tiles opaque, characters blended, glyphs blended.
  EXPECT_LE(renderer.last_frame().draws, 4);
  EXPECT_EQ(renderer.last_frame().texture_binds, 1);
}

// Every kind of drawing of the busy frame, with the unturned white ones
// through the picture program, against the fixed pipeline alone, one
// drawing at a time with a texture per picture as before any batching.
TEST_F(WindowBatching, ABusyFrameShowsTheSamePixelsThroughThePictureProgram) {
  int program_quads = 0;
  const std::vector<std::uint8_t> programmed =
      busy_frame(engine::Batching::on, engine::Programs::when_available, &program_quads);
  EXPECT_GT(program_quads, 100);
  const std::vector<std::uint8_t> fixed = busy_frame(engine::Batching::on, engine::Programs::never);
  const std::vector<std::uint8_t> before =
      busy_frame(engine::Batching::off, engine::Programs::never);
  ASSERT_EQ(programmed.size(), fixed.size());
  const Differences d = differences(programmed, fixed), e = differences(programmed, before);
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
  EXPECT_EQ(e.count, 0) << "first at " << e.first % 500 << "," << e.first / 500;
}

TEST_F(WindowBatching, APlainFrameDrawsEveryQuadThroughThePictureProgramWithTheSamePixels) {
  engine::GlRenderer programmed(500, 500, engine::Batching::on);
  draw_plain_frame(programmed);
  // 256 tiles, 60 walkers, 40 glyphs.
  EXPECT_EQ(programmed.last_frame().program_quads, 356);
  const std::vector<std::uint8_t> pixels = programmed.read_pixels(0, 0, 500, 500);
  engine::GlRenderer fixed(500, 500, engine::Batching::on, engine::Programs::never);
  draw_plain_frame(fixed);
  EXPECT_EQ(fixed.last_frame().program_quads, 0);
  const Differences d = differences(pixels, fixed.read_pixels(0, 0, 500, 500));
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
}

TEST_F(WindowBatching, APlainFrameShowsTheSamePixelsAsOneDrawingAtATime) {
  engine::GlRenderer batched(500, 500, engine::Batching::on);
  draw_plain_frame(batched);
  const std::vector<std::uint8_t> pixels = batched.read_pixels(0, 0, 500, 500);
  engine::GlRenderer one_by_one(500, 500, engine::Batching::off);
  draw_plain_frame(one_by_one);
  EXPECT_EQ(pixels, one_by_one.read_pixels(0, 0, 500, 500));
  EXPECT_GT(one_by_one.last_frame().draws, 300);
}

// A picture registered so the renderer can have its pixels again.
int add_picture(engine::GlRenderer& r, const TestPicture& picture) {
  return r.create_texture_from(picture.width, picture.height, picture.rgba.data(),
                               [&picture](std::vector<std::uint8_t>& rgba) {
                                 rgba = picture.rgba;
                                 return true;
                               });
}

// Glyphs in colours whose parts are each 0 or 255 take the tinting
// program; other tints and fades the fixed pipeline. Either way the pixels
// are those of one drawing at a time.
void draw_tinted_text(engine::GlRenderer& r, const TestPicture& font) {
  const int t = add_picture(r, font);
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.clear(0x808080);
  const engine::Colour colours[] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0x80FF40};
  for (int line = 0; line < 6; ++line)
    for (int c = 0; c < 40; ++c)
      r.draw_quad(t, quad_at(20 + c * 9, 20 + line * 30, (c % 16) * 8, (c / 16) * 16, 7, 13),
                  colours[line], line == 5 && c % 2 ? 0.5 : 1);
  r.end_frame();
}

TEST_F(WindowBatching, TextInNoughtsAndFullPartsGoesThroughAProgramWithTheSamePixels) {
  const TestPicture font = make_picture(128, 64, 6, coverage);
  engine::GlRenderer batched(500, 500, engine::Batching::on);
  draw_tinted_text(batched, font);
  EXPECT_EQ(batched.last_frame().program_quads, 5 * 40);
  engine::GlRenderer one_by_one(500, 500, engine::Batching::off);
  draw_tinted_text(one_by_one, font);
  EXPECT_EQ(one_by_one.last_frame().program_quads, 0);
  const Differences d =
      differences(batched.read_pixels(0, 0, 500, 500), one_by_one.read_pixels(0, 0, 500, 500));
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
}

// Opaque in the middle 16 x 16 of 64 x 64, nothing round it.
int middle_only(int x, int y, int, int) { return x >= 24 && x < 40 && y >= 24 && y < 40 ? 255 : 0; }
int nothing(int, int, int, int) { return 0; }

void draw_margins(engine::GlRenderer& r, const TestPicture& framed, const TestPicture& empty) {
  const int f = add_picture(r, framed), e = add_picture(r, empty);
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.clear(0x204060);
  r.draw_quad(f, quad_at(100, 100, 0, 0, 64, 64), 0xFFFFFF, 1);
  r.draw_quad(f, quad_at(200.25, 100.75, 8, 0, 56, 64), 0xFFFFFF, 1);
  r.set_blend_mode(1);
  r.draw_quad(f, quad_at(300, 100, 0, 0, 64, 64), 0xFFFFFF, 1);
  r.draw_quad(e, quad_at(300, 100, 0, 0, 64, 64), 0xFFFFFF, 1);
  r.set_blend_mode(0);
  r.draw_quad(e, quad_at(100, 300, 0, 0, 64, 64), 0xFFFFFF, 1);
  r.end_frame();
}

// A quad shows only the cells of its picture that are not wholly
// transparent, and those opaque go without blending; a wholly transparent
// one is not drawn. The window shows what drawing them whole shows.
TEST_F(WindowBatching, TransparentMarginsAreNotDrawnAndTheFrameIsTheSame) {
  const TestPicture framed = make_picture(64, 64, 8, middle_only);
  const TestPicture empty = make_picture(64, 64, 9, nothing);
  engine::GlRenderer batched(500, 500, engine::Batching::on);
  draw_margins(batched, framed, empty);
  // Three middles of 16 x 16 drawn, the first two opaque; nothing of the
  // empty picture.
  EXPECT_EQ(batched.last_frame().opaque_pixels, 2 * 16 * 16);
  EXPECT_EQ(batched.last_frame().blended_pixels, 16 * 16);
  engine::GlRenderer one_by_one(500, 500, engine::Batching::off);
  draw_margins(one_by_one, framed, empty);
  EXPECT_EQ(one_by_one.last_frame().blended_pixels, 5 * 64 * 64 - 8 * 64);
  const Differences d =
      differences(batched.read_pixels(0, 0, 500, 500), one_by_one.read_pixels(0, 0, 500, 500));
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
}

// More than half a page across: a texture of its own, let go when a room
// begins and made again, to the same pixels, when drawn again.
TEST_F(WindowBatching, AWidePictureKeepsATextureOfItsOwnUntilANewRoom) {
  const TestPicture wide = make_picture(600, 40, 10, disc);
  engine::GlRenderer r(500, 500, engine::Batching::on);
  const int w = add_picture(r, wide);
  const auto frame = [&] {
    r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
    r.clear(0x102030);
    r.draw_quad(w, quad_at(-50, 200, 0, 0, 600, 40), 0xFFFFFF, 1);
    r.end_frame();
    return r.read_pixels(0, 0, 500, 500);
  };
  const std::vector<std::uint8_t> first = frame();
  EXPECT_EQ(r.page_count(), 0);
  EXPECT_EQ(r.own_texture_count(), 1);
  r.begin_room();
  EXPECT_EQ(r.own_texture_count(), 0);
  const Differences d = differences(frame(), first);
  EXPECT_EQ(r.own_texture_count(), 1);
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
}

// A new room lets go of the pages: the pictures drawn after it are placed
// again, in another order and so at other places, and show the same pixels.
TEST_F(WindowBatching, PicturesLetGoAtANewRoomArePlacedAgainToTheSamePixels) {
  const TestPicture tile = make_picture(32, 32, 13, opaque);
  const TestPicture character = make_picture(64, 64, 14, disc);
  const TestPicture font = make_picture(128, 64, 15, coverage);
  engine::GlRenderer r(500, 500, engine::Batching::on);
  const int t = add_picture(r, tile), c = add_picture(r, character), f = add_picture(r, font);
  const auto frame = [&](bool characters_first) {
    r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
    r.clear(0x102030);
    const auto characters = [&] {
      for (int k = 0; k < 6; ++k)
        r.draw_quad(c, quad_at(40 + k * 70, 300 + k * 0.3, 0, 0, 64, 64), 0xFFFFFF, 1);
    };
    if (characters_first) characters();
    for (int column = 0; column < 15; ++column)
      r.draw_quad(t, quad_at(column * 32, 100, 0, 0, 32, 32), 0xFFFFFF, 1);
    if (!characters_first) characters();
    for (int g = 0; g < 30; ++g)
      r.draw_quad(f, quad_at(20 + g * 8, 450, (g % 16) * 8, 0, 7, 13), 0x0000FF, 1);
    r.end_frame();
    return r.read_pixels(0, 0, 500, 500);
  };
  const std::vector<std::uint8_t> first = frame(false);
  EXPECT_EQ(r.page_count(), 1);
  r.begin_room();
  EXPECT_EQ(r.page_count(), 0);
  EXPECT_EQ(r.page_fill(), 0);
  const Differences d = differences(frame(true), first);
  EXPECT_EQ(r.page_count(), 1);
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
}

// Where the picture programs cannot be had, the fixed pipeline draws
// everything, to the pixels the programs give (the busy frame compares
// the two).
TEST_F(WindowBatching, ARefusedPictureProgramLeavesThePicturesToTheFixedPipeline) {
  EXPECT_TRUE(engine::GlRenderer(500, 500).uses_programs()) << "this GL has the programs";
  const engine::PicturePrograms refused("!!ARBfp1.0\nNO SUCH INSTRUCTION;\nEND\n",
                                        "!!ARBfp1.0\nMOV result.color, fragment.color;\nEND\n");
  EXPECT_FALSE(refused.ready());
  EXPECT_EQ(refused.plain(), 0u);
  EXPECT_EQ(refused.tinted(), 0u);
  engine::GlRenderer fixed(500, 500, engine::Batching::on, engine::Programs::never);
  EXPECT_FALSE(fixed.uses_programs());
  draw_plain_frame(fixed);
  EXPECT_EQ(fixed.last_frame().program_quads, 0);
  engine::GlRenderer programs(500, 500);
  draw_plain_frame(programs);
  EXPECT_GT(programs.last_frame().program_quads, 0);
  const Differences d =
      differences(fixed.read_pixels(0, 0, 500, 500), programs.read_pixels(0, 0, 500, 500));
  EXPECT_EQ(d.count, 0) << "first at " << d.first % 500 << "," << d.first / 500;
}

void run_out_of_memory() { throw std::bad_alloc(); }

std::uint8_t red_at(const std::vector<std::uint8_t>& frame, int x, int y) {
  return frame[(static_cast<std::size_t>(y) * 500 + x) * 4];
}

// Memory running out while a texture is made: when a picture is first
// given the renderer says so to its caller (who reports it) and keeps no
// texture of it; when its texture is made again at a draw (its own, or its
// place on a page after a new room), one error line names the picture,
// which is then not drawn. A picture that cannot be had again keeps its
// texture through the room and is drawn as ever.
TEST_F(WindowBatching, APictureWhoseTextureFindsNoMemoryIsSkipped) {
  const TestPicture small = make_picture(32, 32, 11, opaque);
  const TestPicture wide = make_picture(600, 40, 12, opaque);
  engine::GlRenderer r(500, 500, engine::Batching::on);
  const int s = add_picture(r, small);
  r.set_upload_check(run_out_of_memory);
  EXPECT_THROW(add_picture(r, small), std::bad_alloc);  // onto a page
  EXPECT_THROW(add_picture(r, wide), std::bad_alloc);   // a texture of its own
  EXPECT_EQ(r.own_texture_count(), 0);
  EXPECT_EQ(r.page_count(), 1);
  r.set_upload_check(nullptr);
  const int w = add_picture(r, wide);
  EXPECT_EQ(w, s + 1);
  const int kept = r.create_texture(small.width, small.height, small.rgba.data());
  const auto frame = [&] {
    r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
    r.clear(0x000000);
    r.draw_quad(w, quad_at(-50, 200, 0, 0, 600, 40), 0xFFFFFF, 1);
    r.draw_quad(s, quad_at(10, 10, 0, 0, 32, 32), 0xFFFFFF, 1);
    r.draw_quad(kept, quad_at(100, 100, 0, 0, 32, 32), 0xFFFFFF, 1);
    r.end_frame();
    return r.read_pixels(0, 0, 500, 500);
  };
  const std::vector<std::uint8_t> whole = frame();
  r.begin_room();
  testing::internal::CaptureStdout();
  r.set_upload_check(run_out_of_memory);
  const std::vector<std::uint8_t> without = frame();
  r.set_upload_check(nullptr);
  const std::vector<std::uint8_t> later = frame();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "ERROR in some action of some event for object -5, instance id -5: out of memory for "
            "the texture of a 600 x 40 picture; it is not drawn\n"
            "ERROR in some action of some event for object -5, instance id -5: out of memory for "
            "the texture of a 32 x 32 picture; it is not drawn\n");
  // The wide picture (a ramp of reds along x) and the small one are gone,
  // the one that cannot be had again stays.
  EXPECT_NE(red_at(whole, 250, 220), red_at(whole, 251, 220));
  EXPECT_EQ(red_at(without, 250, 220), 0);
  EXPECT_EQ(red_at(without, 251, 220), 0);
  EXPECT_EQ(red_at(later, 251, 220), 0);
  EXPECT_NE(red_at(whole, 20, 20), 0);
  EXPECT_EQ(red_at(without, 20, 20), 0);
  EXPECT_EQ(red_at(later, 20, 20), 0);
  EXPECT_NE(red_at(whole, 110, 110), 0);
  EXPECT_EQ(red_at(without, 110, 110), red_at(whole, 110, 110));
  EXPECT_EQ(red_at(later, 110, 110), red_at(whole, 110, 110));
}

// Memory running out while a picture's pixels are given again (the draw
// layer inflates them then) is said once, as for the texture itself: the
// picture is not asked for them again, and is not drawn.
TEST_F(WindowBatching, PixelsGivenAgainWithoutMemoryAreAskedForOnce) {
  const TestPicture small = make_picture(32, 32, 16, opaque);
  const TestPicture wide = make_picture(600, 40, 17, opaque);
  engine::GlRenderer r(500, 500, engine::Batching::on);
  int asked = 0;
  const auto short_of_memory = [&asked](std::vector<std::uint8_t>&) -> bool {
    ++asked;
    throw std::bad_alloc();
  };
  const int s =
      r.create_texture_from(small.width, small.height, small.rgba.data(), short_of_memory);
  const int w = r.create_texture_from(wide.width, wide.height, wide.rgba.data(), short_of_memory);
  r.begin_room();
  testing::internal::CaptureStdout();
  for (int frame = 0; frame < 3; ++frame) {
    r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
    r.clear(0x000000);
    r.draw_quad(s, quad_at(10, 10, 0, 0, 32, 32), 0xFFFFFF, 1);
    r.draw_quad(w, quad_at(-50, 200, 0, 0, 600, 40), 0xFFFFFF, 1);
    r.end_frame();
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "ERROR in some action of some event for object -5, instance id -5: out of memory for "
            "the texture of a 32 x 32 picture; it is not drawn\n"
            "ERROR in some action of some event for object -5, instance id -5: out of memory for "
            "the texture of a 600 x 40 picture; it is not drawn\n");
  EXPECT_EQ(asked, 2);
  const std::vector<std::uint8_t> pixels = r.read_pixels(0, 0, 500, 500);
  EXPECT_EQ(red_at(pixels, 20, 20), 0);
  EXPECT_EQ(red_at(pixels, 251, 220), 0);
}

}  // namespace
