/*
 * Fills the global resource store with synthetic pictures, sprites and fonts, and gives each test
 * an empty store and a recording renderer. Add sprites and fonts only after SetUp, which wipes the
 * store; TearDown wipes it again and resets the drawing state for the next test.
 */
#include "tests/engine/draw/draw_fixture.h"

#include "engine/draw/draw.h"

namespace draw_test {

engine::Picture solid_picture(int width, int height, std::uint8_t red) {
  engine::Picture p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = red;
    p.rgba[i + 1] = 0;
    p.rgba[i + 2] = 0;
    p.rgba[i + 3] = 255;
  }
  return p;
}

engine::Sprite& add_sprite(int id, int width, int height, int xorigin, int yorigin, int frames) {
  engine::Sprite& s = engine::resources().sprites.at(id);
  s = engine::Sprite{};
  s.exists = true;
  s.name = "spr_test";
  s.width = width;
  s.height = height;
  s.xorigin = xorigin;
  s.yorigin = yorigin;
  for (int k = 0; k < frames; ++k)
    s.frames.push_back(solid_picture(width, height, static_cast<std::uint8_t>(10 * k + 1)));
  return s;
}

engine::Font& add_font(int font_id, int advance, int line_height) {
  // Slots are shifted by one, so font id -1 uses slot 0.
  engine::Font& f = engine::resources().fonts.at(font_id + 1);
  f = engine::Font{};
  f.exists = true;
  f.name = "test";
  f.line_height = line_height;
  f.ascent = 8;
  f.atlas = solid_picture(64, 64, 255);
  for (int i = 0; i < engine::font_char_count; ++i) {
    engine::Glyph& g = f.glyphs[i];
    g.advance = advance;
    // The advance is already set, so a space still moves the text on.
    if (i + engine::font_first_char == ' ') continue;
    g.x = (i % 8) * 8;
    // Rows wrap inside the 64-pixel atlas: glyph 64 is back at y 0.
    g.y = (i / 8) * 8 % 64;
    g.width = 5;
    g.height = 7;
    g.xoffset = 1;
    g.yoffset = 1;
  }
  return f;
}

void DrawTest::SetUp() {
  engine::resources() = engine::ResourceStore{};
  renderer = &test_support::install_recording_renderer();
}

void DrawTest::TearDown() {
  engine::resources() = engine::ResourceStore{};
  engine::draw_reset_state();
}

}  // namespace draw_test
