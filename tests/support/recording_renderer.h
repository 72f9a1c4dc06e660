// A renderer for tests: it draws nothing and keeps every call it receives, in
// order, so a test can check the geometry the drawing functions produce.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace test_support {

enum class CallKind {
  begin_view,
  clear,
  blend_mode,
  quad,
  rectangle,
  line,
  point,
  circle,
  end_frame
};

struct RenderCall {
  CallKind kind = CallKind::end_frame;
  int texture = -1;             // quad
  engine::TexturedQuad quad{};  // quad
  engine::Colour colour = 0;    // quad, rectangle, line, point, clear; circle: inner
  engine::Colour outer = 0;     // circle
  double alpha = 1;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rectangle, line; point and circle: x1, y1
  double radius = 0;                      // circle
  int mode = 0;                           // blend_mode
  int port[4] = {0, 0, 0, 0};             // begin_view
  double view[4] = {0, 0, 0, 0};          // begin_view
};

struct RecordedTexture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

class RecordingRenderer final : public engine::Renderer {
 public:
  std::vector<RenderCall> calls;
  std::vector<RecordedTexture> textures;  // indexed by handle
  int texture_requests = 0;               // create_texture calls, taken or not
  bool refuse_textures = false;           // answer every upload with -1
  bool out_of_memory = false;             // every upload throws std::bad_alloc
  bool shows = true;                      // what shows_drawing answers

  // The calls of one kind, in order.
  std::vector<RenderCall> of_kind(CallKind kind) const;
  void clear_calls() { calls.clear(); }

  int create_texture(int width, int height, const std::uint8_t* rgba) override;
  bool shows_drawing() const override { return shows; }
  void begin_view(int port_x, int port_y, int port_w, int port_h, double view_x, double view_y,
                  double view_w, double view_h) override;
  void clear(engine::Colour colour) override;
  void set_blend_mode(int mode) override;
  void draw_quad(int texture, const engine::TexturedQuad& quad, engine::Colour colour,
                 double alpha) override;
  void draw_rectangle(double x1, double y1, double x2, double y2, engine::Colour colour,
                      double alpha) override;
  void draw_line(double x1, double y1, double x2, double y2, engine::Colour colour,
                 double alpha) override;
  void draw_point(double x, double y, engine::Colour colour, double alpha) override;
  void draw_circle(double x, double y, double radius, engine::Colour inner, engine::Colour outer,
                   double alpha) override;
  void end_frame() override;
};

// The sprite and frame of the resource store whose picture went up as this
// texture; {-1, -1} for any other texture (a glyph, a background).
struct SpriteFrame {
  int sprite = -1, frame = -1;
};
SpriteFrame sprite_frame_of_texture(int texture);

// A sprite picture the recorder received: which sprite and frame, the box
// of its corners, its colour and alpha, and the blend mode it went out in
// (the renderer hears of a mode only when a draw needs a new one; before the
// first it hears of, the normal mode is taken).
struct DrawnSprite {
  int sprite = -1, frame = -1;
  double left = 0, top = 0, right = 0, bottom = 0;
  engine::Colour colour = 0;
  double alpha = 1;
  int blend = 0;
  double centre_x() const { return (left + right) / 2; }
  double centre_y() const { return (top + bottom) / 2; }
};
// The pictures from call `first` of the recording on, in drawing order;
// only `sprite`'s when it is given.
std::vector<DrawnSprite> drawn_sprites(const RecordingRenderer& recorder, std::size_t first = 0,
                                       int sprite = -1);

// Makes the engine run on a windowless platform with the given renderer and
// returns it (valid until the platform is replaced). Textures uploaded to an
// earlier renderer are forgotten and the drawing state is reset.
engine::Renderer& install_renderer(std::unique_ptr<engine::Renderer> renderer);
// The same with a fresh recording renderer.
RecordingRenderer& install_recording_renderer();

}  // namespace test_support
