// Text with a one-pixel outline, and the count of units a summoner commands
// drawn that way beside its bars.
#pragma once

#include <cmath>

#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "engine/value/var.h"

namespace engine {

// scr_draw_text_outline(X, Y, text): the text nine times, at (X + i, Y + o)
// for i and o from -1 to 1 (each sum truncated to a whole pixel), in the
// current colour, font, alpha and alignment. The loop counters are the
// caller's i and o, which hold 2 afterwards.
template <class Self>
variant scr_draw_text_outline(Self& self, const variant& x, const variant& y, const variant& text) {
  // Numbers (as every caller passes) add as numbers: the same sums without
  // going through the counters, which are given their last value after.
  const bool counters_apart = &x != &self.i.value() && &x != &self.o.value() &&
                              &y != &self.i.value() && &y != &self.o.value() &&
                              &text != &self.i.value() && &text != &self.o.value();
  if (!x.is_string() && !y.is_string() && counters_apart) {
    // Where nothing shows, only the counters are left to set.
    if (drawing_is_shown())
      for (int i = -1; i < 2; ++i)
        for (int o = -1; o < 2; ++o)
          draw_text(std::trunc(x.real() + i), std::trunc(y.real() + o), text);
    self.i = variant(2);
    self.o = variant(2);
    return 0;
  }
  self.i = variant(-1);
  while (self.i < variant(2)) {
    self.o = variant(-1);
    while (self.o < variant(2)) {
      draw_text(std::trunc((x + self.i).real()), std::trunc((y + self.o).real()), text);
      self.o += variant(1);
    }
    self.i += variant(1);
  }
  return 0;
}

// scr_draw_unit_control_count(dx, dy, current, maximum): "current/maximum",
// each rounded, black outline under white text at (x + dx, y + dy) in the
// current font and alignment. The colour stays white.
template <class Self>
variant scr_draw_unit_control_count(Self& self, const variant& dx, const variant& dy,
                                    const variant& current, const variant& maximum) {
  self.string_to_draw = variant(toString(variant(round(current.real()))) + "/" +
                                toString(variant(round(maximum.real()))));
  const double x = self.x + dx.real(), y = self.y + dy.real();
  draw_set_color(0);
  scr_draw_text_outline(self, x, y, self.string_to_draw.value());
  draw_set_color(0xFFFFFF);
  if (drawing_is_shown()) draw_text(std::trunc(x), std::trunc(y), self.string_to_draw.value());
  return 0;
}

}  // namespace engine
