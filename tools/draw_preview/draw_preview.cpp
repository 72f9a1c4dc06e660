// Draws sample screens through the engine's drawing functions and the game's
// own OpenGL renderer (offscreen, on Mesa) into PNGs, to look at fonts, text
// layout, sprite placement and texture repeat:
//   draw-preview <folder>   writes text.png and sprites.png there
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/draw/draw.h"
#include "engine/headless/headless_platform.h"
#include "engine/render/gl/offscreen_gl.h"
#include "tools/fonts/font_baker.h"
#include "tools/pack/png_file.h"

namespace {

constexpr int screen = 500;

// A fresh 500 x 500 screen: the game's renderer drawing into the offscreen
// framebuffer, with no picture uploaded yet.
engine::Renderer& fresh_screen(const engine::OffscreenGl& gl) {
  auto owned = gl.make_renderer();
  engine::Renderer& renderer = *owned;
  engine::set_platform(std::make_unique<engine::HeadlessPlatform>(std::move(owned)));
  engine::draw_forget_textures();
  engine::draw_reset_state();
  return renderer;
}

// Nine copies around the point in black, then the text in the colour.
void outlined(double x, double y, const std::string& text, engine::Colour colour, double wrap) {
  engine::draw_set_color(0);
  for (int i = -1; i <= 1; ++i)
    for (int o = -1; o <= 1; ++o) engine::draw_text_ext(x + i, y + o, text, -1, wrap);
  engine::draw_set_color(colour);
  engine::draw_text_ext(x, y, text, -1, wrap);
}

void draw_texts(engine::Renderer& r) {
  using namespace engine;
  r.clear(make_color_rgb(222, 200, 150));  // parchment tone

  draw_set_font(0);
  const char* items[] = {"Play", "Play challenge mode", "Credits", "Quit"};
  for (int i = 0; i < 4; ++i) {
    draw_set_color(i == 0 ? 0xFFFFFF : 0);
    draw_text(30, 30 + 50 * i, items[i]);
  }
  draw_set_color(0);
  draw_set_halign(1);
  draw_set_valign(1);
  draw_text(250, 250, "Tamberlow's Quest:\nthe Staff of Orrimond");
  outlined(250, 150, "Congratulations on winning!", make_color_hsv(40, 255, 200), -1);

  // A dialogue box: black box at half alpha, outlined text wrapped at 300.
  draw_set_font(2);
  const std::string line =
      "Wizard, the lich lord waits beyond the frozen lake. Take the staff, call the "
      "slimes, and do not linger near the burning cups.";
  const double h = string_height_ext(line, -1, 300);
  draw_set_color(0);
  draw_set_alpha(0.5);
  draw_rectangle(250 - 170, 380 - h / 2 - 20, 250 + 170, 380 + h / 2 + 20, false);
  draw_set_alpha(1);
  outlined(250, 380, line, make_color_rgb(128, 128, 255), 300);

  // A scrolled band of small text: lines whose moved top lies in [20, 80].
  draw_set_halign(0);
  draw_set_valign(0);
  draw_set_color(0);
  draw_text_ext_part(300, 20,
                     "Credits\n\nFonts: Liberation Sans,\nDejaVu Sans\n\nMade with FreeType, zlib\n"
                     "and a lot of tea.",
                     -1, 190, 12, 60);
  draw_line(296, 20, 296, 80);
  draw_set_font(-1);
  draw_text(300, 100, "Default font 0123456789");
  draw_set_font(1);
  draw_set_color(0xFFFFFF);
  draw_text(300, 120, "fps is: 30   2/5");
  draw_reset_state();
}

// A 24 x 16 arrow-ish picture: dark body, a bright tip on the right, a red
// corner at the top-left so turns and flips show.
engine::Picture arrow_picture(int width, int height) {
  engine::Picture p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const bool corner = x < 5 && y < 5;
      const bool tip = x >= width - 6;
      const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      px[0] = corner ? 230 : tip ? 250 : border ? 20 : 60;
      px[1] = corner ? 30 : tip ? 230 : border ? 20 : 120;
      px[2] = corner ? 30 : tip ? 90 : border ? 20 : 200;
      px[3] = 255;
    }
  return p;
}

void draw_sprites(engine::Renderer& r) {
  using namespace engine;
  r.clear(make_color_rgb(40, 44, 52));
  Sprite& arrow = resources().sprites[10];
  arrow = Sprite{};
  arrow.exists = true;
  arrow.width = 24;
  arrow.height = 16;
  arrow.xorigin = 12;
  arrow.yorigin = 8;
  arrow.frames.push_back(arrow_picture(24, 16));

  draw_set_font(1);
  draw_set_color(0xFFFFFF);
  draw_text(10, 10, "ext: scale 2 x 1, turned 0, 30, 60, 90 (origin at the centre)");
  draw_text(10, 110, "rotscale: turned first, then 2 x 1 along the screen");
  for (int i = 0; i < 4; ++i) {
    const double x = 70 + 110 * i;
    draw_point(x, 65);
    draw_sprite_ext(10, 0, x, 65, 2, 1, 30 * i, 0xFFFFFF, 1);
    draw_sprite_ext_rotscale(10, 0, x, 165, 2, 1, 30 * i, 0xFFFFFF, 1);
  }

  // A 24 x 16 picture pads to 32 x 16: a part 200 wide shows it, 8 empty
  // columns, and again.
  draw_text(10, 210, "part 200 x 16 of a 24 x 16 picture: repeated with padding");
  draw_sprite_part(10, 0, 0, 0, 200, 16, 20, 235);
  draw_text(10, 260, "part_ext tinted green, alpha 0.5, scale 1 x 2; fractional width 30.5");
  draw_sprite_part_ext(10, 0, 0, 0, 30.5, 16, 20, 285, 1, 2, make_color_rgb(0, 255, 0), 0.5);

  draw_text(10, 330, "draw_sprite ignores colour and alpha; ext tinted red at 0.6");
  draw_set_color(make_color_rgb(255, 0, 0));
  draw_set_alpha(0.2);
  draw_sprite(10, 0, 60, 370);
  draw_sprite_ext(10, 0, 140, 370, 1, 1, 0, make_color_rgb(255, 0, 0), 0.6);
  draw_set_alpha(1);

  draw_set_color(0xFFFFFF);
  draw_text(10, 400, "additive red glow, inner 255 to outer 0");
  draw_set_blend_mode(1);
  draw_circle_color(80, 455, 24, 255, 0, false);
  draw_circle_color(100, 455, 24, 255, 0, false);
  draw_set_blend_mode(0);
  draw_set_color(make_color_rgb(255, 255, 0));
  draw_rectangle(200, 440, 260, 470, true);
  draw_rectangle(280, 440, 340, 470, false);
  draw_reset_state();
}

bool save(const engine::OffscreenGl& gl, const std::string& path) {
  engine::platform().renderer().end_frame();
  engine::Picture picture;
  picture.width = gl.width();
  picture.height = gl.height();
  picture.rgba = gl.read_pixels();
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    picture.rgba[i] = 255;  // a screen is opaque
  try {
    tamberlow_pack::write_png(path, picture);
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "draw-preview: %s\n", e.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: draw-preview <folder>\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  try {
    fonts::install_game_fonts();
  } catch (const fonts::BakeError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::string failure;
  auto gl = engine::OffscreenGl::open(screen, screen, failure);
  if (!gl) {
    std::fprintf(stderr, "draw-preview: %s\n", failure.c_str());
    return 1;
  }
  draw_texts(fresh_screen(*gl));
  if (!save(*gl, folder + "/text.png")) return 1;
  draw_sprites(fresh_screen(*gl));
  if (!save(*gl, folder + "/sprites.png")) return 1;
  engine::set_platform(nullptr);  // the renderer goes before its context
  return 0;
}
