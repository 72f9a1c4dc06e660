#include "engine/render/gl/gl_renderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

int next_power_of_two(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

GLubyte alpha_byte(double alpha) {
  const double a = std::clamp(std::isnan(alpha) ? 0.0 : alpha, 0.0, 1.0);
  return static_cast<GLubyte>(std::lround(a * 255));
}

void set_colour(Colour c, double alpha) {
  glColor4ub(static_cast<GLubyte>(c & 255), static_cast<GLubyte>((c >> 8) & 255),
             static_cast<GLubyte>((c >> 16) & 255), alpha_byte(alpha));
}

// Whether the quad's corners make a rectangle along the axes (sprites that
// are not turned, tiles): its pixels then sample only its source rectangle.
bool along_the_axes(const TexturedQuad& q) {
  return q.corner[0].y == q.corner[1].y && q.corner[1].x == q.corner[2].x &&
         q.corner[2].y == q.corner[3].y && q.corner[3].x == q.corner[0].x;
}

}  // namespace

bool initialise_gl_entry_points() {
  static const bool ready = glewInit() == GLEW_OK;
  return ready;
}

GlRenderer::GlRenderer(int window_width, int window_height)
    : window_width_(window_width), window_height_(window_height) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  set_blend_mode(0);
  begin_view(0, 0, window_width, window_height, 0, 0, window_width, window_height);
}

GlRenderer::~GlRenderer() {
  for (const Texture& t : textures_) glDeleteTextures(1, &t.name);
}

void GlRenderer::set_window_size(int width, int height) {
  window_width_ = width;
  window_height_ = height;
}

int GlRenderer::create_texture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return -1;
  Texture t;
  t.pot_width = next_power_of_two(width);
  t.pot_height = next_power_of_two(height);
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  if (t.pot_width > limit || t.pot_height > limit) return -1;

  t.width = width;
  t.height = height;
  t.cell_columns = (width + cell - 1) / cell;
  const int cell_rows = (height + cell - 1) / cell;
  t.opaque_cells.assign(static_cast<std::size_t>(t.cell_columns) * cell_rows, true);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3] != 255)
        t.opaque_cells[static_cast<std::size_t>(row / cell) * t.cell_columns + column / cell] =
            false;

  // The picture sits in the top-left corner of its power-of-two texture; the
  // rest is transparent, which is what a wrapped part rectangle shows.
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(t.pot_width) * t.pot_height * 4, 0);
  for (int row = 0; row < height; ++row)
    std::copy_n(rgba + static_cast<std::size_t>(row) * width * 4, width * 4,
                padded.begin() + static_cast<std::ptrdiff_t>(row) * t.pot_width * 4);

  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D, t.name);
  bound_ = -2;  // texturing may be off; the next quad sets it up
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.pot_width, t.pot_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               padded.data());
  textures_.push_back(t);
  return static_cast<int>(textures_.size()) - 1;
}

void GlRenderer::begin_view(int port_x, int port_y, int port_w, int port_h, double view_x,
                            double view_y, double view_w, double view_h) {
  if (port_w <= 0 || port_h <= 0 || !(view_w > 0) || !(view_h > 0)) return;
  int gl_y = window_height_ - port_y - port_h;
  glViewport(port_x, gl_y, port_w, port_h);
  glScissor(port_x, gl_y, port_w, port_h);
  // Unscaled views land on whole pixels, so tiles meet without seams.
  if (view_w == port_w && view_h == port_h) {
    view_x = std::round(view_x);
    view_y = std::round(view_y);
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(view_x, view_x + view_w, view_y + view_h, view_y, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GlRenderer::clear(Colour colour) {
  glClearColor((colour & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f,
               ((colour >> 16) & 255) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::set_blend_mode(int mode) {
  // Additive is (source alpha, one) whatever alpha the framebuffer keeps.
  glBlendFunc(GL_SRC_ALPHA, mode == 1 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  blend_mode_ = mode;
}

void GlRenderer::untextured() {
  set_blending(true);
  if (bound_ != -1) glDisable(GL_TEXTURE_2D);
  bound_ = -1;
}

void GlRenderer::set_blending(bool on) {
  if (on == blending_) return;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  blending_ = on;
}

bool GlRenderer::Texture::opaque(const TexturedQuad& quad) const {
  const double right = quad.src_left + quad.src_width, bottom = quad.src_top + quad.src_height;
  if (!(quad.src_width > 0 && quad.src_height > 0 && quad.src_left >= 0 && quad.src_top >= 0 &&
        right <= width && bottom <= height))
    return false;
  const int first_column = static_cast<int>(quad.src_left) / cell;
  const int last_column = static_cast<int>(std::ceil(right) - 1) / cell;
  const int first_row = static_cast<int>(quad.src_top) / cell;
  const int last_row = static_cast<int>(std::ceil(bottom) - 1) / cell;
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column)
      if (!opaque_cells[static_cast<std::size_t>(row) * cell_columns + column]) return false;
  return true;
}

void GlRenderer::draw_quad(int texture, const TexturedQuad& quad, Colour colour, double alpha) {
  if (texture < 0 || texture >= static_cast<int>(textures_.size())) return;
  const Texture& t = textures_[texture];
  if (bound_ < 0) glEnable(GL_TEXTURE_2D);  // off after primitives, unknown after uploads
  if (bound_ != texture) glBindTexture(GL_TEXTURE_2D, t.name);
  bound_ = texture;

  double u0 = quad.src_left / t.pot_width, v0 = quad.src_top / t.pot_height;
  double u1 = (quad.src_left + quad.src_width) / t.pot_width;
  double v1 = (quad.src_top + quad.src_height) / t.pot_height;
  const double u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
  set_blending(
      !(blend_mode_ == 0 && alpha_byte(alpha) == 255 && along_the_axes(quad) && t.opaque(quad)));
  set_colour(colour, alpha);
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2d(u[i], v[i]);
    glVertex2d(quad.corner[i].x, quad.corner[i].y);
  }
  glEnd();
}

void GlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                                double alpha) {
  untextured();
  set_colour(colour, alpha);
  // Pixels x1..x2 and y1..y2 inclusive: the far edge is one pixel further.
  glRectd(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
}

void GlRenderer::draw_line(double x1, double y1, double x2, double y2, Colour colour,
                           double alpha) {
  untextured();
  set_colour(colour, alpha);
  glBegin(GL_LINES);
  glVertex2d(x1 + 0.5, y1 + 0.5);
  glVertex2d(x2 + 0.5, y2 + 0.5);
  glEnd();
}

void GlRenderer::draw_point(double x, double y, Colour colour, double alpha) {
  untextured();
  set_colour(colour, alpha);
  double px = std::floor(x), py = std::floor(y);
  glRectd(px, py, px + 1, py + 1);
}

void GlRenderer::draw_circle(double x, double y, double radius, Colour inner, Colour outer,
                             double alpha) {
  if (!(radius > 0)) return;
  untextured();
  int segments = std::clamp(static_cast<int>(radius * 2), 16, 128);
  glBegin(GL_TRIANGLE_FAN);
  set_colour(inner, alpha);
  glVertex2d(x, y);
  set_colour(outer, alpha);
  for (int i = 0; i <= segments; ++i) {
    double a = 2 * std::numbers::pi * i / segments;
    glVertex2d(x + radius * std::cos(a), y + radius * std::sin(a));
  }
  glEnd();
}

void GlRenderer::end_frame() { glFlush(); }

std::vector<std::uint8_t> GlRenderer::read_pixels(int x, int y, int width, int height) const {
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
  if (width <= 0 || height <= 0) return rows;
  std::vector<std::uint8_t> gl_rows(rows.size());
  glReadBuffer(GL_BACK);
  glReadPixels(x, window_height_ - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
               gl_rows.data());
  std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int r = 0; r < height; ++r)
    std::copy_n(gl_rows.begin() + static_cast<std::ptrdiff_t>((height - 1 - r) * stride), stride,
                rows.begin() + static_cast<std::ptrdiff_t>(r * stride));
  return rows;
}

}  // namespace engine
