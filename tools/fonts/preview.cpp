// Draws sample screens of the game's texts with the baked fonts through the
// engine's text functions into a PNG, to look at the fonts and the layout:
//   font-preview <output.png>
// A small software renderer stands in for the window (axis-aligned quads,
// rectangles and points only; enough for text).
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/platform/platform.h"
#include "tools/fonts/font_baker.h"

namespace {

// Width and height alike; pixel x, y has index y * screen + x throughout.
constexpr int screen = 500;

// Draws straight into rgb. put does not check its index, so every shape must clip to the screen
// before calling it.
class SoftwareRenderer final : public engine::Renderer {
 public:
  // Public because main hands it to write_png once the drawing is done.
  std::vector<float> rgb = std::vector<float>(screen * screen * 3, 0.0f);

  int create_texture(int width, int height, const std::uint8_t* rgba) override {
    // Copies the pixels, so the caller's buffer may go afterwards; the index returned is what
    // draw_quad expects back.
    textures_.push_back({width, height, std::vector<std::uint8_t>(rgba, rgba + width * height * 4)});
    return static_cast<int>(textures_.size()) - 1;
  }
  void begin_view(int, int, int, int, double, double, double, double) override {}
  void clear(engine::Colour colour) override {
    for (int p = 0; p < screen * screen; ++p) put(p, colour, 1);
  }
  void set_blend_mode(int mode) override { mode_ = mode; }
  void draw_quad(int texture, const engine::TexturedQuad& q, engine::Colour colour,
                 double alpha) override {
    // An index that create_texture never returned throws std::out_of_range.
    const Texture& t = textures_.at(texture);
    // Corners 0 and 2 are opposite, which is enough for an upright quad with corner 0 at the top
    // left.
    const double x0 = q.corner[0].x, y0 = q.corner[0].y, x1 = q.corner[2].x, y1 = q.corner[2].y;
    for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min<double>(screen, y1); ++y)
      for (int x = std::max(0, static_cast<int>(std::floor(x0))); x < std::min<double>(screen, x1); ++x) {
        // Samples at the pixel's centre: with x0 30, x1 40 and a source 10 wide from 50, pixel 33
        // reads 50 + 3.5, column 53.
        const int u = static_cast<int>(q.src_left + (x + 0.5 - x0) / (x1 - x0) * q.src_width);
        const int v = static_cast<int>(q.src_top + (y + 0.5 - y0) / (y1 - y0) * q.src_height);
        if (u < 0 || v < 0 || u >= t.width || v >= t.height) continue;
        const std::uint8_t* texel = &t.rgba[(static_cast<std::size_t>(v) * t.width + u) * 4];
        // Multiplies texel and colour channel by channel, red in the lowest byte. A white texel
        // takes the colour unchanged, which is how one white glyph atlas serves text in any
        // colour.
        const engine::Colour tinted = (texel[0] * (colour & 255) / 255) |
                                      (texel[1] * ((colour >> 8) & 255) / 255) << 8 |
                                      (texel[2] * ((colour >> 16) & 255) / 255) << 16;
        // The texel's alpha scales the caller's, so the empty parts of a glyph leave the
        // background as it was.
        put(y * screen + x, tinted, alpha * texel[3] / 255.0);
      }
  }
  void draw_rectangle(double x1, double y1, double x2, double y2, engine::Colour colour,
                      double alpha) override {
    // The last row and column are included, so the upper limit is screen - 1: x from 10 to 12
    // fills three columns.
    for (int y = std::max(0, static_cast<int>(y1)); y <= std::min<double>(screen - 1, y2); ++y)
      for (int x = std::max(0, static_cast<int>(x1)); x <= std::min<double>(screen - 1, x2); ++x)
        put(y * screen + x, colour, alpha);
  }
  void draw_line(double x1, double y1, double x2, double y2, engine::Colour colour,
                 double alpha) override {
    // The extra step keeps the divisor above 0 when both ends are the same point.
    const int steps = static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1))) + 1;
    for (int i = 0; i <= steps; ++i)
      draw_point(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, colour, alpha);
  }
  void draw_point(double x, double y, engine::Colour colour, double alpha) override {
    // A rectangle of one pixel, which brings the clipping along. Taking the floor matters left of
    // the screen: -0.5 becomes -1 and draws nothing, where a plain cast would land on column 0.
    draw_rectangle(std::floor(x), std::floor(y), std::floor(x), std::floor(y), colour, alpha);
  }
  void draw_circle(double, double, double, engine::Colour, engine::Colour, double) override {}
  void end_frame() override {}

 private:
  struct Texture {
    int width, height;
    std::vector<std::uint8_t> rgba;
  };
  void put(int p, engine::Colour colour, double alpha) {
    for (int c = 0; c < 3; ++c) {
      const float source = static_cast<float>((colour >> (8 * c)) & 255) / 255.0f;
      // Black at alpha 0.5 over 0.8 leaves 0.4; in mode 1 the sum is capped at 1 instead.
      float& d = rgb[p * 3 + c];
      const float a = static_cast<float>(alpha);
      d = mode_ == 1 ? std::min(1.0f, d + source * a) : d * (1 - a) + source * a;
    }
  }
  std::vector<Texture> textures_;
  int mode_ = 0;
};

// Exists so that the engine has a platform to get its renderer from. The rest does nothing or
// gives fixed answers: no events, a clock that stands at 0, a pointer at 0, 0.
class PreviewPlatform final : public engine::Platform {
 public:
  bool open_window(int, int) override { return true; }
  void resize_window(int, int) override {}
  void set_caption(const std::string&) override {}
  bool poll_event(engine::WindowEvent&) override { return false; }
  void pointer_position(int& x, int& y) override { x = y = 0; }
  void present() override {}
  std::int64_t now_microseconds() override { return 0; }
  void sleep_microseconds(std::int64_t) override {}
  std::string executable_path() override { return {}; }
  engine::Renderer& renderer() override { return renderer_; }
  void close_window() override {}
  // Public so that main can keep a reference to it after giving the platform away.
  SoftwareRenderer renderer_;
};

// Writes length, type, data and checksum, the two numbers highest byte first. The length counts
// the data alone, while the checksum runs over type and data.
void chunk(std::FILE* out, const char* type, const std::vector<unsigned char>& data) {
  const unsigned char length[4] = {static_cast<unsigned char>(data.size() >> 24),
                                   static_cast<unsigned char>(data.size() >> 16),
                                   static_cast<unsigned char>(data.size() >> 8),
                                   static_cast<unsigned char>(data.size())};
  std::fwrite(length, 1, 4, out);
  std::fwrite(type, 1, 4, out);
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), out);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  // The test is needed for IEND: an empty vector may give a null pointer, for which crc32 returns
  // its starting value and loses the sum over the type.
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  const unsigned char tail[4] = {static_cast<unsigned char>(crc >> 24),
                                 static_cast<unsigned char>(crc >> 16),
                                 static_cast<unsigned char>(crc >> 8),
                                 static_cast<unsigned char>(crc)};
  std::fwrite(tail, 1, 4, out);
}

bool write_png(const std::string& path, const std::vector<float>& rgb) {
  std::vector<unsigned char> raw;
  for (int y = 0; y < screen; ++y) {
    // Each row begins with its filter type, 0 for none, so a row takes 1501 bytes.
    raw.push_back(0);
    // No clamping is needed as long as alpha stays within 0 to 1, because put then keeps each
    // channel there too.
    for (int x = 0; x < screen * 3; ++x)
      raw.push_back(static_cast<unsigned char>(std::lround(rgb[y * screen * 3 + x] * 255)));
  }
  // compress needs the worst-case size on entry and replaces it with the real one, to which the
  // buffer is then cut.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(size);
  if (compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
    return false;
  packed.resize(size);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  static const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  std::fwrite(signature, 1, 8, out);
  // Width and height take four bytes each, 500 being 0, 0, 1, 244; then 8 bits a channel, colour
  // type 2 for RGB, and the default methods without interlacing.
  chunk(out, "IHDR", {0, 0, screen >> 8, screen & 255, 0, 0, screen >> 8, screen & 255, 8, 2, 0, 0, 0});
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return std::fclose(out) == 0;
}

// Font, colour, alignment and alpha stay set from one call to the next, so moving a block means
// checking what it inherits from those before it.
void draw_samples(SoftwareRenderer& r) {
  using namespace engine;
  r.clear(make_color_rgb(222, 200, 150));  // parchment tone
  draw_reset_state();

  // Menu items, the title screen's two centred lines.
  draw_set_font(0);
  const char* items[] = {"Play", "Play challenge mode", "Credits", "Quit"};
  // The items stand 50 pixels apart, at y 30, 80, 130 and 180, with the first in white as if
  // selected.
  for (int i = 0; i < 4; ++i) {
    draw_set_color(i == 0 ? 0xFFFFFF : 0);
    draw_text(30, 30 + 50 * i, items[i]);
  }
  draw_set_color(0);
  // This alignment also serves the dialogue and the victory line, which are placed by their
  // middle.
  draw_set_halign(1);
  draw_set_valign(1);
  draw_text(250, 250, "Tamberlow's Quest:\nthe Staff of Orrimond");

  // A dialogue box: black box at half alpha, outlined wrapped text.
  draw_set_font(2);
  const std::string line =
      "Wizard, the lich lord waits beyond the frozen lake. Take the staff, call the "
      "slimes, and do not linger near the burning cups.";
  // Measured with the same font, spacing and wrap width as the drawing below, so the box fits the
  // text. It leaves 20 pixels on every side: 340 wide for text of 300, and from 340 to 440 when h
  // is 40.
  const double h = string_height_ext(line, -1, 300);
  draw_set_alpha(0.5);
  draw_rectangle(250 - 170, 380 - h / 2 - 20, 250 + 170, 380 + h / 2 + 20, false);
  // Back to opaque before the text, or the outline and letters would be half transparent as well.
  draw_set_alpha(1);
  // Nine copies shifted by up to a pixel form the outline, still in the black set for the title.
  // The coloured text must come last to stay on top.
  for (int i = -1; i <= 1; ++i)
    for (int o = -1; o <= 1; ++o) draw_text_ext(250 + i, 380 + o, line, -1, 300);
  draw_set_color(make_color_rgb(128, 128, 255));
  draw_text_ext(250, 380, line, -1, 300);

  // The victory line in a hue, outlined.
  draw_set_font(0);
  // The dialogue left its own colour set, so the outline needs black again.
  draw_set_color(0);
  for (int i = -1; i <= 1; ++i)
    for (int o = -1; o <= 1; ++o) draw_text(250 + i, 150 + o, "Congratulations on winning!");
  draw_set_color(make_color_hsv(40, 255, 200));
  draw_text(250, 150, "Congratulations on winning!");

  // A scrolled band of small text and the default font; the count overlay.
  draw_set_halign(0);
  draw_set_valign(0);
  draw_set_color(0);
  draw_set_font(2);
  draw_text_ext_part(300, 20, "Credits\n\nFonts: Liberation Sans,\nDejaVu Sans\n\nMade with "
                     "FreeType, zlib\nand a lot of tea.", -1, 190, 12, 60);
  draw_set_font(-1);
  draw_text(300, 100, "Default font 0123456789");
  draw_set_font(1);
  draw_text(300, 120, "fps is: 30   2/5");
  // Leaves no font, colour or alignment behind for later drawing.
  draw_reset_state();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: font-preview <output.png>\n", stderr);
    return 2;
  }
  try {
    // The fonts must be in their slots before any text is drawn or measured. Slot 0 holds the
    // engine default, so font number n lies in slot n + 1.
    const auto baked = fonts::bake_game_fonts();
    for (std::size_t slot = 0; slot < baked.size(); ++slot) engine::resources().fonts[slot] = baked[slot];
  } catch (const fonts::BakeError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  auto platform = std::make_unique<PreviewPlatform>();
  // Taken before the platform is moved away. The move passes on only the pointer, so the reference
  // stays good while that platform is installed.
  SoftwareRenderer& renderer = platform->renderer_;
  engine::set_platform(std::move(platform));
  draw_samples(renderer);
  if (!write_png(argv[1], renderer.rgb)) {
    std::fprintf(stderr, "font-preview: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
