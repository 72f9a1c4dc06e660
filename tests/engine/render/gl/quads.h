// Quads along the axes for the renderer's tests: the source rectangle
// (sl, st, sw, sh) of a picture with its top-left corner at window point
// (x, y), each source pixel `scale` (or xscale by yscale) window pixels;
// a negative scale mirrors it about that corner.
#pragma once

#include "engine/render/renderer.h"

namespace tamberlow_test {

inline engine::TexturedQuad stretched_quad_at(double x, double y, double sl, double st, double sw,
                                              double sh, double xscale, double yscale) {
  engine::TexturedQuad q;
  q.corner[0] = {x, y};
  q.corner[1] = {x + sw * xscale, y};
  q.corner[2] = {x + sw * xscale, y + sh * yscale};
  q.corner[3] = {x, y + sh * yscale};
  q.src_left = sl;
  q.src_top = st;
  q.src_width = sw;
  q.src_height = sh;
  return q;
}

inline engine::TexturedQuad quad_at(double x, double y, double sl, double st, double sw, double sh,
                                    double scale = 1) {
  return stretched_quad_at(x, y, sl, st, sw, sh, scale, scale);
}

}  // namespace tamberlow_test
