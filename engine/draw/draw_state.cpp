// The drawing state and the colour helpers.
#include <algorithm>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/draw/draw_context.h"

namespace engine {

using draw_detail::state;

void draw_set_color(Colour colour) { state().colour = colour & 0xFFFFFFu; }

// NaN is caught before the clamp, whose comparisons are all false for NaN and would let it through
// to the renderer.
void draw_set_alpha(double alpha) {
  state().alpha = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
}

void draw_set_font(int font) { state().font = font; }
void draw_set_halign(int align) { state().halign = align; }
void draw_set_valign(int align) { state().valign = align; }
// Any mode but 1 is stored as 0. The renderer hears of the change only when target() next runs.
void draw_set_blend_mode(int mode) { state().blend_mode = mode == 1 ? 1 : 0; }

Colour draw_get_color() { return state().colour; }
double draw_get_alpha() { return state().alpha; }
int draw_get_font() { return state().font; }
int draw_get_halign() { return state().halign; }
int draw_get_valign() { return state().valign; }
int draw_get_blend_mode() { return state().blend_mode; }

void draw_reset_state() {
  state() = draw_detail::DrawState{};
  // The renderer may still hold mode 1, so the remembered mode is dropped too and the next
  // target() sends 0 again.
  draw_detail::forget_applied_blend_mode();
}

namespace {
// A colour channel from a real: whole number, kept within 0..255.
Colour channel(double value) {
  // whole() runs first, so NaN gives 0, 254.9 gives 254 and -3 is raised to 0.
  return static_cast<Colour>(std::clamp<long long>(draw_detail::whole(value), 0, 255));
}
}  // namespace

Colour make_color_rgb(double red, double green, double blue) {
  // Red takes the lowest byte: (255, 128, 0) gives 255 + 32768 = 33023.
  return channel(red) + channel(green) * 256 + channel(blue) * 65536;
}

Colour make_color_hsv(double hue, double saturation, double value) {
  const double h = static_cast<double>(channel(hue)) / 255.0 * 6.0;  // sector 0..6
  const double s = static_cast<double>(channel(saturation)) / 255.0;
  const double v = static_cast<double>(channel(value));
  // Hue 255 makes h exactly 6; the remainder brings it back to sector 0 with f = 0, so it gives
  // the same colour as hue 0.
  const int sector = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = v * (1 - s);
  const double q = v * (1 - s * f);
  const double t = v * (1 - s * (1 - f));
  double r = 0, g = 0, b = 0;
  // clang-format off
  switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
  // clang-format on
  return make_color_rgb(std::round(r), std::round(g), std::round(b));
}

}  // namespace engine
