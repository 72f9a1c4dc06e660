// What the drawing functions ask of a graphics backend. The engine's drawing
// layer turns sprites, text, tiles and primitives into these calls; the OpenGL
// renderer draws them, the null renderer (headless) only accepts them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Colours are red + green*256 + blue*65536; alpha is 0..1.
using Colour = std::uint32_t;

struct Point2 {
  double x = 0, y = 0;
};

// A textured quad: four corners in room coordinates (top-left, top-right,
// bottom-right, bottom-left of the source rectangle) and the source rectangle
// in texel units of the picture. A source rectangle reaching past the
// picture's own size shows the picture padded with transparency to the next
// power of two and repeated beyond that.
struct TexturedQuad {
  Point2 corner[4];
  double src_left = 0, src_top = 0, src_width = 0, src_height = 0;
};

// Gives a picture's pixels again, as they were uploaded (false when it
// cannot; throws std::bad_alloc when memory runs out): a renderer that
// packs pictures together keeps no copy of its own and may want one alone
// later.
using PixelsAgain = std::function<bool(std::vector<std::uint8_t>& rgba)>;

// The error line's words for a picture whose texture found no memory.
inline std::string no_memory_for_texture(int width, int height) {
  return "out of memory for the texture of a " + std::to_string(width) + " x " +
         std::to_string(height) + " picture; it is not drawn";
}

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Uploads a picture (width x height, RGBA bytes, not premultiplied) and
  // returns its handle (>= 0), or -1 when it cannot be stored; throws
  // std::bad_alloc when memory runs out (the caller says so).
  virtual int create_texture(int width, int height, const std::uint8_t* rgba) = 0;
  // The same for a picture whose pixels can be had again.
  virtual int create_texture_from(int width, int height, const std::uint8_t* rgba,
                                  PixelsAgain /*again*/) {
    return create_texture(width, height, rgba);
  }
  // Whether create_texture reads the pixels; a renderer that draws nothing
  // takes null for them, so no picture is unpacked for it.
  virtual bool reads_pixels() const { return true; }
  // Whether anything drawn shows. A renderer that shows nothing (headless)
  // still takes every texture, but the drawing layer places no quads,
  // glyphs or tiles for it.
  virtual bool shows_drawing() const { return true; }

  // The frame about to be drawn is a new room's first: copies the renderer
  // can make again that the last room drew may go.
  virtual void begin_room() {}

  // Starts drawing one view: the room area (view_x, view_y, view_w, view_h)
  // maps onto the window port (port_x, port_y, port_w, port_h).
  virtual void begin_view(int port_x, int port_y, int port_w, int port_h, double view_x,
                          double view_y, double view_w, double view_h) = 0;
  // Fills the current port with one opaque colour.
  virtual void clear(Colour colour) = 0;

  // 0 normal (source alpha, one minus source alpha); 1 additive (source
  // alpha, one).
  virtual void set_blend_mode(int mode) = 0;

  // The picture multiplied by colour, with the given opacity.
  virtual void draw_quad(int texture, const TexturedQuad& quad, Colour colour, double alpha) = 0;
  // Filled axis-aligned rectangle covering the pixels x1..x2, y1..y2 inclusive.
  virtual void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                              double alpha) = 0;
  virtual void draw_line(double x1, double y1, double x2, double y2, Colour colour,
                         double alpha) = 0;
  virtual void draw_point(double x, double y, Colour colour, double alpha) = 0;
  // Filled disc, inner colour at the centre fading to outer colour at the rim.
  virtual void draw_circle(double x, double y, double radius, Colour inner, Colour outer,
                           double alpha) = 0;

  // Finishes the frame's drawing (the platform presents it).
  virtual void end_frame() = 0;
};

}  // namespace engine
