// A renderer that draws into memory, for looking at the drawing layer's
// output without a window: quads (any parallelogram, nearest texel, the
// picture padded to powers of two and repeated), rectangles, lines, points,
// gradient discs, blend modes 0 and 1.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace preview {

class SoftwareRenderer final : public engine::Renderer {
 public:
  SoftwareRenderer(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // RGB, 0..1 a channel, row by row.
  const std::vector<float>& pixels() const { return rgb_; }

  int create_texture(int width, int height, const std::uint8_t* rgba) override;
  void begin_view(int, int, int, int, double, double, double, double) override {}
  void clear(engine::Colour colour) override;
  void set_blend_mode(int mode) override { mode_ = mode; }
  void draw_quad(int texture, const engine::TexturedQuad& quad, engine::Colour colour,
                 double alpha) override;
  void draw_rectangle(double x1, double y1, double x2, double y2, engine::Colour colour,
                      double alpha) override;
  void draw_line(double x1, double y1, double x2, double y2, engine::Colour colour,
                 double alpha) override;
  void draw_point(double x, double y, engine::Colour colour, double alpha) override;
  void draw_circle(double x, double y, double radius, engine::Colour inner, engine::Colour outer,
                   double alpha) override;
  void end_frame() override {}

 private:
  struct Texture {
    int width = 0, height = 0;          // the picture
    int pot_width = 1, pot_height = 1;  // padded
    std::vector<std::uint8_t> rgba;
  };
  // Blends an RGB colour (0..1 a channel) into one pixel.
  void put(int x, int y, const float colour[3], double alpha);
  void put(int x, int y, engine::Colour colour, double alpha);

  int width_, height_;
  std::vector<float> rgb_;
  std::vector<Texture> textures_;
  int mode_ = 0;
};

}  // namespace preview
