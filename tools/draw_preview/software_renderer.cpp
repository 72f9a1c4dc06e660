/*
 * Rasterises the drawing calls on the CPU into one array of floats, three per pixel. Each shape
 * works out which pixels it covers and sends them to put, the one place that clips to the picture
 * and applies the blend mode, so shapes may reach past the edges. Textures are kept as copies and
 * addressed by the index create_texture returned. Later calls draw over earlier ones, so the order
 * of calls decides the result.
 */
#include "tools/draw_preview/software_renderer.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {
// Red sits in the lowest byte: 0x0000FF gives 1, 0, 0.
void channels(engine::Colour colour, float out[3]) {
  for (int c = 0; c < 3; ++c) out[c] = static_cast<float>((colour >> (8 * c)) & 255) / 255.0f;
}
// The smallest power of two not below n: 24 gives 32, 32 stays 32, and 0 gives 1.
int power_of_two(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}
}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : width_(width), height_(height), rgb_(static_cast<std::size_t>(width) * height * 3, 0.0f) {}

int SoftwareRenderer::create_texture(int width, int height, const std::uint8_t* rgba) {
  Texture t;
  t.width = width;
  t.height = height;
  t.pot_width = power_of_two(width);
  t.pot_height = power_of_two(height);
  // Only the picture itself is stored; the padding exists just as the larger pot sizes that
  // draw_quad wraps by.
  t.rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
  textures_.push_back(std::move(t));
  return static_cast<int>(textures_.size()) - 1;
}

void SoftwareRenderer::clear(engine::Colour colour) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) put(x, y, colour, 1);
}

void SoftwareRenderer::put(int x, int y, const float colour[3], double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = static_cast<float>(alpha);
  float* d = &rgb_[(static_cast<std::size_t>(y) * width_ + x) * 3];
  // Mode 1 adds and stops at 1; other modes mix. Half-alpha white over 0.6 gives 1 when added and
  // 0.8 when mixed.
  for (int c = 0; c < 3; ++c)
    d[c] = mode_ == 1 ? std::min(1.0f, d[c] + colour[c] * a) : d[c] * (1 - a) + colour[c] * a;
}

void SoftwareRenderer::put(int x, int y, engine::Colour colour, double alpha) {
  float c[3];
  channels(colour, c);
  put(x, y, c, alpha);
}

void SoftwareRenderer::draw_quad(int texture, const engine::TexturedQuad& q,
                                 engine::Colour colour, double alpha) {
  if (texture < 0 || texture >= static_cast<int>(textures_.size())) return;
  const Texture& t = textures_[texture];
  // Corner 0 plus s times the top edge plus u times the left edge.
  const double ax = q.corner[1].x - q.corner[0].x, ay = q.corner[1].y - q.corner[0].y;
  const double bx = q.corner[3].x - q.corner[0].x, by = q.corner[3].y - q.corner[0].y;
  const double det = ax * by - ay * bx;
  // The determinant is the signed area of the quad, so a flat one has nothing to fill and would
  // divide by zero below.
  if (std::abs(det) < 1e-12) return;
  // The bounding box of all four corners limits the scan, and it holds for turned and flipped
  // quads too.
  double min_x = q.corner[0].x, max_x = min_x, min_y = q.corner[0].y, max_y = min_y;
  for (const auto& c : q.corner) {
    min_x = std::min(min_x, c.x);
    max_x = std::max(max_x, c.x);
    min_y = std::min(min_y, c.y);
    max_y = std::max(max_y, c.y);
  }
  float tint[3];
  channels(colour, tint);
  for (int y = std::max(0, static_cast<int>(std::floor(min_y)));
       y < std::min<double>(height_, std::ceil(max_y)); ++y)
    for (int x = std::max(0, static_cast<int>(std::floor(min_x)));
         x < std::min<double>(width_, std::ceil(max_x)); ++x) {
      const double px = x + 0.5 - q.corner[0].x, py = y + 0.5 - q.corner[0].y;
      // Solves pixel = s * top edge + u * left edge for the pixel's centre. For an upright 48 x 16
      // quad at 0, 0 the determinant is 768; pixel 10, 4 has its centre at 10.5, 4.5, so s =
      // 0.21875 and u = 0.28125. With a source 24 wide from 0 that is texel column 5.
      const double s = (px * by - py * bx) / det;
      const double u = (ax * py - ay * px) / det;
      if (s < 0 || s >= 1 || u < 0 || u >= 1) continue;
      // Texel in the padded picture, repeated beyond it.
      long tx = static_cast<long>(std::floor(q.src_left + s * q.src_width)) % t.pot_width;
      long ty = static_cast<long>(std::floor(q.src_top + u * q.src_height)) % t.pot_height;
      // The remainder of a negative number is negative in C++, so column -3 of a 32-wide padded
      // picture is moved to 29.
      if (tx < 0) tx += t.pot_width;
      if (ty < 0) ty += t.pot_height;
      if (tx >= t.width || ty >= t.height) continue;  // the transparent padding
      const std::uint8_t* texel = &t.rgba[(static_cast<std::size_t>(ty) * t.width + tx) * 4];
      const float c[3] = {texel[0] / 255.0f * tint[0], texel[1] / 255.0f * tint[1],
                          texel[2] / 255.0f * tint[2]};
      put(x, y, c, alpha * texel[3] / 255.0);
    }
}

void SoftwareRenderer::draw_rectangle(double x1, double y1, double x2, double y2,
                                      engine::Colour colour, double alpha) {
  // Both ends are included: x from 10 to 12 fills three columns. Swapped ends fill nothing.
  for (int y = static_cast<int>(std::floor(y1)); y <= std::floor(y2); ++y)
    for (int x = static_cast<int>(std::floor(x1)); x <= std::floor(x2); ++x)
      put(x, y, colour, alpha);
}

void SoftwareRenderer::draw_line(double x1, double y1, double x2, double y2,
                                 engine::Colour colour, double alpha) {
  // One step per pixel along the longer axis leaves no gaps: 0, 0 to 4, 2 takes 4 steps and plots
  // 5 points. A line shorter than a pixel has 0 steps and plots its start.
  const int steps = static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
  for (int i = 0; i <= steps; ++i) {
    const double f = steps == 0 ? 0 : static_cast<double>(i) / steps;
    draw_point(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, colour, alpha);
  }
}

void SoftwareRenderer::draw_point(double x, double y, engine::Colour colour, double alpha) {
  put(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), colour, alpha);
}

void SoftwareRenderer::draw_circle(double cx, double cy, double radius, engine::Colour inner,
                                   engine::Colour outer, double alpha) {
  float in[3], out[3];
  channels(inner, in);
  channels(outer, out);
  for (int y = static_cast<int>(std::floor(cy - radius)); y <= cy + radius; ++y)
    for (int x = static_cast<int>(std::floor(cx - radius)); x <= cx + radius; ++x) {
      // Distance of the pixel's centre from the disc's centre as a share of the radius: 0 takes
      // the inner colour, 1 the outer, and corners of the square beyond 1 are skipped.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d > 1) continue;
      const float f = static_cast<float>(d);
      const float c[3] = {in[0] + (out[0] - in[0]) * f, in[1] + (out[1] - in[1]) * f,
                          in[2] + (out[2] - in[2]) * f};
      put(x, y, c, alpha);
    }
}

}  // namespace preview
