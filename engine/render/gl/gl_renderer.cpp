#include "engine/render/gl/gl_renderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A room's pictures on a few pages; small enough that the last page's
// unused part, touched or not, costs little (pages of 2048 held 1.8 MB more
// after four large rooms, for no fewer draws).
constexpr int page_size = 1024;

// Quads a draw of triangle pairs holds at most: the software renderer's
// vertex buffers hold 4 KB, 85 of its vertices with a colour and a texel
// place each.
constexpr GLsizei triangle_pairs_a_draw = 20;

// The corners of each quad of such a draw, as two triangles.
const std::array<GLushort, triangle_pairs_a_draw* 6> pair_indices = [] {
  std::array<GLushort, triangle_pairs_a_draw * 6> indices{};
  constexpr GLushort corners[6] = {0, 1, 2, 0, 2, 3};
  for (std::size_t i = 0; i < indices.size(); ++i)
    indices[i] = static_cast<GLushort>(i / 6 * 4 + corners[i % 6]);
  return indices;
}();

std::uint8_t alpha_byte(double alpha) {
  const double a = std::clamp(std::isnan(alpha) ? 0.0 : alpha, 0.0, 1.0);
  return static_cast<std::uint8_t>(std::lround(a * 255));
}

Rgba rgba(Colour c, double alpha) {
  return {static_cast<std::uint8_t>(c & 255), static_cast<std::uint8_t>((c >> 8) & 255),
          static_cast<std::uint8_t>((c >> 16) & 255), alpha_byte(alpha)};
}

// How near a pixel's centre may come to the edge between two texels (in
// texels) before a shared texture may show the other one: the rounding of
// texture coordinates on a large page errs by up to about 1e-4 texels.
constexpr double texel_edge_margin = 1e-3;

// Whether a pixel centre between window coordinates a and b (either order),
// which show the source from `from` over `span` texels, comes near a texel
// edge. Only the pixels of the port from `first` to `end` count.
bool near_texel_edge(double a, double b, double from, double span, int first, int end) {
  if (a == b || span == 0) return false;
  const double per_pixel = span / (b - a);
  const double low = std::max(std::floor(std::min(a, b)) - 1, static_cast<double>(first));
  const double high = std::min(std::ceil(std::max(a, b)) + 1, static_cast<double>(end));
  const auto near_edge = [&](double pixel) {
    const double s = from + (pixel + 0.5 - a) * per_pixel;
    return std::abs(s - std::round(s)) < texel_edge_margin;
  };
  // Unscaled, every pixel centre sits equally far from its texel's edge.
  if (std::abs(std::abs(per_pixel) - 1) < 1e-9) return low < high && near_edge(low);
  for (double pixel = low; pixel < high; ++pixel)
    if (near_edge(pixel)) return true;
  return false;
}

// The quad cut to the part of its source outside the picture's wholly
// transparent cells round it; false when nothing of it shows. Those pixels
// leave the window as it was in either blend mode. Only for quads whose
// pixel centres fall clear of texel edges, so the cut (on a texel edge)
// takes no pixel that shows.
bool without_clear_margins(const PlacedPicture& p, const TexturedQuad& q, TexturedQuad& out) {
  if (!(q.src_width > 0 && q.src_height > 0)) {
    out = q;
    return true;
  }
  double left = 0, top = 0, right = 0, bottom = 0;
  if (!p.visible_part(q, left, top, right, bottom)) return false;
  out = cut_to(q, left, top, right, bottom);
  return true;
}

// Whether the quad's corners make a rectangle along the axes (sprites that
// are not turned, tiles): its pixels then sample only its source rectangle.
bool along_the_axes(const TexturedQuad& q) {
  return q.corner[0].y == q.corner[1].y && q.corner[1].x == q.corner[2].x &&
         q.corner[2].y == q.corner[3].y && q.corner[3].x == q.corner[0].x;
}

}  // namespace

// The result of the first call is kept for the process, failure included, so a context must be
// current before that call.
bool initialise_gl_entry_points() {
  static const bool ready = glewInit() == GLEW_OK;
  return ready;
}

GlRenderer::GlRenderer(int window_width, int window_height, Batching batching, Programs programs)
    : window_width_(window_width),
      window_height_(window_height),
      batching_(batching),
      use_programs_(batching == Batching::on && programs == Programs::when_available &&
                    programs_.ready()),
      pictures_(batching == Batching::on ? page_size : 0, use_programs_) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  set_blend_mode(0);
  begin_view(0, 0, window_width, window_height, 0, 0, window_width, window_height);
}

GlRenderer::~GlRenderer() = default;

// Changes only the size used to flip y; the viewport and scissor stay as they are until the next
// begin_view.
void GlRenderer::set_window_size(int width, int height) {
  window_width_ = width;
  window_height_ = height;
}

int GlRenderer::create_texture(int width, int height, const std::uint8_t* rgba) {
  return create_texture_from(width, height, rgba, {});
}

int GlRenderer::create_texture_from(int width, int height, const std::uint8_t* rgba,
                                    PixelsAgain again) {
  const int handle = pictures_.add(width, height, rgba, std::move(again));
  bound_ = ~0u;  // the upload bound a texture
  return handle;
}

void GlRenderer::begin_room() {
  send();
  pictures_.let_go_of_textures();
  bound_ = ~0u;
}

void GlRenderer::begin_view(int port_x, int port_y, int port_w, int port_h, double view_x,
                            double view_y, double view_w, double view_h) {
  if (port_w <= 0 || port_h <= 0 || !(view_w > 0) || !(view_h > 0)) return;
  send();
  int gl_y = window_height_ - port_y - port_h;
  glViewport(port_x, gl_y, port_w, port_h);
  glScissor(port_x, gl_y, port_w, port_h);
  // Unscaled views land on whole pixels, so tiles meet without seams.
  if (view_w == port_w && view_h == port_h) {
    view_x = std::round(view_x);
    view_y = std::round(view_y);
  }
  view_ = {port_x, port_y, port_w, port_h, view_x, view_y, port_w / view_w, port_h / view_h};
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(view_x, view_x + view_w, view_y + view_h, view_y, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GlRenderer::clear(Colour colour) {
  send();
  glClearColor((colour & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f,
               ((colour >> 16) & 255) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::set_blend_mode(int mode) {
  send();
  // Additive is (source alpha, one) whatever alpha the framebuffer keeps.
  glBlendFunc(GL_SRC_ALPHA, mode == 1 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  blend_mode_ = mode;
}

void GlRenderer::begin_run(const RunState& state) {
  if (!(state == run_) || batching_ == Batching::off) send();
  run_ = state;
}

void GlRenderer::vertex(double x, double y, double u, double v, Rgba colour) {
  positions_.push_back(static_cast<float>(x));
  positions_.push_back(static_cast<float>(y));
  texels_.push_back(static_cast<float>(u));
  texels_.push_back(static_cast<float>(v));
  colours_.push_back(colour);
}

void GlRenderer::textured_quad(const TextureSpot& p, const TexturedQuad& quad, Rgba colour,
                               bool blending, unsigned program, bool pair) {
  begin_run({p.texture, blending, pair ? GLenum{GL_TRIANGLES} : GLenum{GL_QUADS}, program});
  (blending ? frame_.blended_pixels : frame_.opaque_pixels) += port_pixels(quad);
  if (program) ++frame_.program_quads;
  const double u0 = (p.x + quad.src_left) / p.width;
  const double v0 = (p.y + quad.src_top) / p.height;
  const double u1 = (p.x + quad.src_left + quad.src_width) / p.width;
  const double v1 = (p.y + quad.src_top + quad.src_height) / p.height;
  vertex(quad.corner[0].x, quad.corner[0].y, u0, v0, colour);
  vertex(quad.corner[1].x, quad.corner[1].y, u1, v0, colour);
  vertex(quad.corner[2].x, quad.corner[2].y, u1, v1, colour);
  vertex(quad.corner[3].x, quad.corner[3].y, u0, v1, colour);
}

double GlRenderer::port_pixels(const TexturedQuad& q) const {
  double left = q.corner[0].x, right = left, top = q.corner[0].y, bottom = top;
  for (const Point2& c : q.corner) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  const double x0 = std::max(0.0, (left - view_.view_x) * view_.scale_x);
  const double x1 =
      std::min(static_cast<double>(view_.port_w), (right - view_.view_x) * view_.scale_x);
  const double y0 = std::max(0.0, (top - view_.view_y) * view_.scale_y);
  const double y1 =
      std::min(static_cast<double>(view_.port_h), (bottom - view_.view_y) * view_.scale_y);
  return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0;
}

unsigned GlRenderer::program_for(Rgba colour) const {
  if (!use_programs_ || colour.a != 255) return 0;
  if (colour.r == 255 && colour.g == 255 && colour.b == 255) return programs_.plain();
  const auto whole = [](std::uint8_t part) { return part == 0 || part == 255; };
  return whole(colour.r) && whole(colour.g) && whole(colour.b) ? programs_.tinted() : 0;
}

bool GlRenderer::meets_texel_edges(const TexturedQuad& q) const {
  // Where the vertices land in the window, from the floats GL is given.
  const auto window_x = [&](double x) {
    return view_.port_x + (static_cast<float>(x) - view_.view_x) * view_.scale_x;
  };
  const auto window_y = [&](double y) {
    return view_.port_y + (static_cast<float>(y) - view_.view_y) * view_.scale_y;
  };
  return near_texel_edge(window_x(q.corner[0].x), window_x(q.corner[1].x), q.src_left, q.src_width,
                         view_.port_x, view_.port_x + view_.port_w) ||
         near_texel_edge(window_y(q.corner[0].y), window_y(q.corner[3].y), q.src_top, q.src_height,
                         view_.port_y, view_.port_y + view_.port_h);
}

void GlRenderer::draw_quad(int texture, const TexturedQuad& whole, Colour c, double alpha) {
  const PlacedPicture* p = pictures_.find(texture);
  if (!p) return;
  // Let go with its page when the room began: the gathered quads sample
  // only pictures already on their pages, so they may wait.
  if (p->on_pages && !p->page.texture) {
    pictures_.place_again(texture);
    bound_ = ~0u;  // placing it bound a page
  }
  const Rgba colour = rgba(c, alpha);
  const bool axes = along_the_axes(whole);
  const bool clear_of_edges = axes && !meets_texel_edges(whole);
  const bool inside = inside_picture(whole, p->shape);
  const bool from_page = p->page.texture && clear_of_edges;
  if (from_page && !inside) {
    // Past the picture: what a texture of its own repeats, piece by piece.
    wrapped_pieces(whole, p->shape, pieces_);
    const unsigned program = program_for(colour);
    for (const TexturedQuad& piece : pieces_)
      textured_quad(p->page, piece, colour, true, program, true);
    return;
  }
  const bool batched = batching_ == Batching::on;
  TexturedQuad trimmed;
  const bool trim = batched && clear_of_edges && inside;
  if (trim && !without_clear_margins(*p, whole, trimmed)) return;
  const TexturedQuad& quad = trim ? trimmed : whole;
  const bool blending = !(blend_mode_ == 0 && colour.a == 255 && axes && p->opaque(quad));
  // A program only where the picture's texels fall clear of pixel centres:
  // its rows round texel places in their own way.
  const unsigned program = clear_of_edges && inside ? program_for(colour) : 0;
  if (from_page) {
    textured_quad(p->page, quad, colour, blending, program, true);
    return;
  }
  const bool had_own = p->own.texture != 0;
  const TextureSpot& own = pictures_.own_texture(texture);
  if (!had_own) bound_ = ~0u;  // making it bound it
  const TextureSpot& spot = own.texture ? own : p->page;
  if (spot.texture) textured_quad(spot, quad, colour, blending, program, batched && clear_of_edges);
}

void GlRenderer::untextured_quad(double left, double top, double right, double bottom,
                                 Rgba colour) {
  begin_run({0, true, batching_ == Batching::on ? GLenum{GL_TRIANGLES} : GLenum{GL_QUADS}});
  vertex(left, top, 0, 0, colour);
  vertex(right, top, 0, 0, colour);
  vertex(right, bottom, 0, 0, colour);
  vertex(left, bottom, 0, 0, colour);
}

void GlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                                double alpha) {
  // Pixels x1..x2 and y1..y2 inclusive: the far edge is one pixel further.
  untextured_quad(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1,
                  rgba(colour, alpha));
}

void GlRenderer::draw_line(double x1, double y1, double x2, double y2, Colour colour,
                           double alpha) {
  begin_run({0, true, GL_LINES});
  const Rgba c = rgba(colour, alpha);
  vertex(x1 + 0.5, y1 + 0.5, 0, 0, c);
  vertex(x2 + 0.5, y2 + 0.5, 0, 0, c);
}

void GlRenderer::draw_point(double x, double y, Colour colour, double alpha) {
  const double px = std::floor(x), py = std::floor(y);
  untextured_quad(px, py, px + 1, py + 1, rgba(colour, alpha));
}

void GlRenderer::draw_circle(double x, double y, double radius, Colour inner, Colour outer,
                             double alpha) {
  if (!(radius > 0)) return;
  // A fan of its own: fans do not join.
  send();
  begin_run({0, true, GL_TRIANGLE_FAN});
  const int segments = std::clamp(static_cast<int>(radius * 2), 16, 128);
  vertex(x, y, 0, 0, rgba(inner, alpha));
  const Rgba rim = rgba(outer, alpha);
  for (int i = 0; i <= segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    vertex(x + radius * std::cos(a), y + radius * std::sin(a), 0, 0, rim);
  }
  send();
}

void GlRenderer::apply(const RunState& state) {
  if (state.texture != 0) {
    if (!texturing_) glEnable(GL_TEXTURE_2D);
    texturing_ = true;
    if (bound_ != state.texture) {
      glBindTexture(GL_TEXTURE_2D, state.texture);
      ++frame_.texture_binds;
    }
    bound_ = state.texture;
  } else if (texturing_) {
    glDisable(GL_TEXTURE_2D);
    texturing_ = false;
  }
  if (state.program != program_) {
    if (state.program) {
      if (!program_) glEnable(GL_FRAGMENT_PROGRAM_ARB);
      glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, state.program);
    } else {
      glDisable(GL_FRAGMENT_PROGRAM_ARB);
    }
    program_ = state.program;
  }
  if (state.blending != blending_) {
    if (state.blending)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    blending_ = state.blending;
  }
}

void GlRenderer::send() {
  if (colours_.empty()) return;
  apply(run_);
  const GLsizei count = static_cast<GLsizei>(colours_.size());
  if (run_.primitive != GL_TRIANGLES) {
    glVertexPointer(2, GL_FLOAT, 0, positions_.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texels_.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours_.data());
    glDrawArrays(run_.primitive, 0, count);
    ++frame_.draw_calls;
  } else {
    // Quads of four corners, each drawn as the triangles 0 1 2 and 0 2 3.
    // The software renderer takes a pair for one rectangle only when a
    // batch it is handed holds whole pairs, and it cuts long draws
    // anywhere: a few quads a draw.
    constexpr GLsizei most = triangle_pairs_a_draw * 4;
    for (GLsizei first = 0; first < count; first += most) {
      glVertexPointer(2, GL_FLOAT, 0, positions_.data() + first * 2);
      glTexCoordPointer(2, GL_FLOAT, 0, texels_.data() + first * 2);
      glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours_.data() + first);
      glDrawElements(GL_TRIANGLES, std::min(most, count - first) / 4 * 6, GL_UNSIGNED_SHORT,
                     pair_indices.data());
      ++frame_.draw_calls;
    }
  }
  ++frame_.draws;
  positions_.clear();
  texels_.clear();
  colours_.clear();
}

void GlRenderer::end_frame() {
  send();
  pictures_.end_frame();
  last_frame_ = frame_;
  frame_ = {};
  glFlush();
}

double GlRenderer::page_fill() const {
  const double texels = static_cast<double>(pictures_.page_count()) * page_size * page_size;
  return texels > 0 ? pictures_.page_texels_taken() / texels : 0;
}

std::vector<std::uint8_t> GlRenderer::read_pixels(int x, int y, int width, int height) {
  send();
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
