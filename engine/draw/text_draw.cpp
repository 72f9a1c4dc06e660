// Text in the current font, colour, alpha and alignment.
#include <algorithm>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/draw/draw_context.h"
#include "engine/draw/text_layout.h"

namespace engine {

namespace {

using draw_detail::layout_lines;
using draw_detail::line_spacing;
using draw_detail::state;
using draw_detail::TextLine;
using draw_detail::whole;

constexpr double no_wrap = -1;

Font* current_font() {
  // Slots sit one above the font number: font -1 reads slot 0 and the initial font 1 reads slot 2.
  const int slot = state().font + 1;
  auto& fonts = resources().fonts;
  if (slot < 0 || slot >= static_cast<int>(fonts.size()) || !fonts[slot].exists) return nullptr;
  return &fonts[slot];
}

// Walks the pen along the line by each glyph's advance. Bytes outside the font's range are skipped
// without moving it, just as advance_of counts them as 0, so the drawn line is as wide as the
// layout measured.
void draw_glyphs(Font& font, int texture, const TextLine& line, double left, double top) {
  Renderer& r = draw_detail::target();
  const Colour colour = state().colour;
  const double alpha = state().alpha;
  double pen = left;
  for (char c : line.text) {
    const int code = static_cast<unsigned char>(c);
    if (code < font_first_char || code >= font_first_char + font_char_count) continue;
    const Glyph& g = font.glyphs[code - font_first_char];
    // A glyph without area draws nothing but still moves the pen below.
    if (g.width > 0 && g.height > 0) {
      const double x = pen + g.xoffset, y = top + g.yoffset;
      TexturedQuad quad;
      quad.corner[0] = {x, y};
      quad.corner[1] = {x + g.width, y};
      quad.corner[2] = {x + g.width, y + g.height};
      quad.corner[3] = {x, y + g.height};
      quad.src_left = g.x;
      quad.src_top = g.y;
      quad.src_width = g.width;
      quad.src_height = g.height;
      r.draw_quad(texture, quad, colour, alpha);
    }
    pen += g.advance;
  }
}

// The part of a laid-out text to draw: the lines whose top, moved up by
// scroll, lies in [y, y + height].
struct Band {
  double scroll = 0;
  double height = 0;
};

// Lays the text out with its reference point at the whole pixel of (x, y)
// and draws its lines (only those in the band, when given; each whole).
void draw_laid_out(double x, double y, const std::string& text, double separation, double width,
                   const Band* band) {
  Font* font = current_font();
  if (!font) return;
  const int texture = draw_detail::texture_of(font->atlas);
  // The atlas is asked for before this test, so it is uploaded on first use even where nothing
  // shows.
  if (texture < 0 || !drawing_is_shown()) return;
  const double ref_x = static_cast<double>(whole(x));
  const double ref_y = static_cast<double>(whole(y));
  // Kept from text to text: drawing a text allocates nothing once warm.
  static std::vector<TextLine> lines;
  // The lines are views into text and hold only during this call; layout_lines empties the list
  // before filling it again.
  layout_lines(*font, text, width, lines);
  const double spacing = line_spacing(*font, separation);
  const double block = spacing * static_cast<double>(lines.size());
  double top = ref_y;
  // Three lines spaced 20 at y = 100 make a block of 60, so centring starts them at 70 and bottom
  // alignment at 40.
  if (state().valign == 1) top -= block / 2;
  if (state().valign == 2) top -= block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Half a block or a fractional separation can leave a fraction here; rounding down keeps each
    // line on a whole pixel before any scroll is taken off.
    const double line_top = std::floor(top + spacing * static_cast<double>(i));
    const double moved = band ? line_top - band->scroll : line_top;
    // Only the line's top is tested, against y itself and not the aligned top. With y = 100,
    // scroll 30 and height 50, a line at 120 moves to 90 and is dropped, while one at 180 moves to
    // 150 and is drawn whole, reaching below the band.
    if (band && (moved < ref_y || moved > ref_y + band->height)) continue;
    double left = ref_x;
    // Dividing by 2.0 keeps the half pixel for floor: a width of 15 at x = 100 starts at 92.
    if (state().halign == 1) left = std::floor(ref_x - lines[i].width / 2.0);
    if (state().halign == 2) left = ref_x - lines[i].width;
    draw_glyphs(*font, texture, lines[i], left, moved);
  }
}

double widest(const std::vector<TextLine>& lines) {
  int w = 0;
  for (const TextLine& line : lines) w = std::max(w, line.width);
  return w;
}

}  // namespace

void draw_text(double x, double y, const std::string& text) {
  draw_text_ext(x, y, text, -1, no_wrap);
}

void draw_text_ext(double x, double y, const std::string& text, double separation, double width) {
  draw_laid_out(x, y, text, separation, width, nullptr);
}

void draw_text_ext_part(double x, double y, const std::string& text, double separation,
                        double width, double scroll, double height) {
  const Band band{scroll, height};
  draw_laid_out(x, y, text, separation, width, &band);
}

double string_width(const std::string& text) { return string_width_ext(text, -1, no_wrap); }

double string_height(const std::string& text) { return string_height_ext(text, -1, no_wrap); }

// The separation is unnamed because it only spaces lines vertically; the result is the widest line
// after breaking.
double string_width_ext(const std::string& text, double, double width) {
  const Font* font = current_font();
  if (!font) return 0;
  return widest(layout_lines(*font, text, width));
}

// Every line counts a full spacing, the last included, so an empty text is one line high. Without
// a font the height is 0.
double string_height_ext(const std::string& text, double separation, double width) {
  const Font* font = current_font();
  if (!font) return 0;
  return line_spacing(*font, separation) *
         static_cast<double>(layout_lines(*font, text, width).size());
}

}  // namespace engine
