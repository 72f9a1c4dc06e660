// Draws through OpenGL 1.x into the current context. One power-of-two texture
// per picture, repeating and unfiltered, so a source rectangle beyond the
// picture shows the padded picture repeated; views are orthographic
// projections of their area onto their port, y growing downward. A quad that
// shows only opaque pixels at full alpha in the normal blend mode is drawn
// with blending off: the same pixels, for much less work under software GL.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Loads the GL entry points once per process; false when that fails.
bool initialise_gl_entry_points();

class GlRenderer final : public Renderer {
 public:
  GlRenderer(int window_width, int window_height);
  ~GlRenderer() override;

  void set_window_size(int width, int height);

  int create_texture(int width, int height, const std::uint8_t* rgba) override;
  void begin_view(int port_x, int port_y, int port_w, int port_h, double view_x, double view_y,
                  double view_w, double view_h) override;
  void clear(Colour colour) override;
  void set_blend_mode(int mode) override;
  void draw_quad(int texture, const TexturedQuad& quad, Colour colour, double alpha) override;
  void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour,
                      double alpha) override;
  void draw_line(double x1, double y1, double x2, double y2, Colour colour, double alpha) override;
  void draw_point(double x, double y, Colour colour, double alpha) override;
  void draw_circle(double x, double y, double radius, Colour inner, Colour outer,
                   double alpha) override;
  void end_frame() override;

  // The back buffer's pixels, RGBA rows from the top of the window.
  std::vector<std::uint8_t> read_pixels(int x, int y, int width, int height) const;

 private:
  // Opacity is known per square cell of the picture.
  static constexpr int cell = 16;
  struct Texture {
    unsigned name = 0;
    int width = 0, height = 0;
    int pot_width = 1, pot_height = 1;
    int cell_columns = 0;
    std::vector<bool> opaque_cells;  // row after row
    // Whether every pixel the source rectangle takes lies in opaque cells.
    bool opaque(const TexturedQuad& quad) const;
  };
  void untextured();
  void set_blending(bool on);

  int window_width_, window_height_;
  std::vector<Texture> textures_;
  int bound_ = -2;  // texture handle in use, -1 none, -2 unknown
  int blend_mode_ = 0;
  bool blending_ = true;
};

}  // namespace engine
