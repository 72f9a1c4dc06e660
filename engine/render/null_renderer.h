// A renderer that accepts every call and draws nothing: the headless game
// runs its whole draw pass through it, so state and random numbers move as
// they do in a window. A bench of the drawing layer asks it to say it shows
// what is drawn, so that layer does all its work short of the renderer.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(bool shows_drawing = false) : shows_drawing_(shows_drawing) {}

  int create_texture(int width, int height, const std::uint8_t* rgba) override;
  bool reads_pixels() const override { return false; }
  bool shows_drawing() const override { return shows_drawing_; }
  void begin_view(int, int, int, int, double, double, double, double) override {}
  void clear(Colour) override {}
  void set_blend_mode(int) override {}
  void draw_quad(int, const TexturedQuad&, Colour, double) override {}
  void draw_rectangle(double, double, double, double, Colour, double) override {}
  void draw_line(double, double, double, double, Colour, double) override {}
  void draw_point(double, double, Colour, double) override {}
  void draw_circle(double, double, double, Colour, Colour, double) override {}
  void end_frame() override {}

 private:
  bool shows_drawing_;
  int next_texture_ = 0;
};

}  // namespace engine
