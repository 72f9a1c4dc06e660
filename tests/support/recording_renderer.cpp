#include "tests/support/recording_renderer.h"

#include <memory>
#include <string>

#include "engine/draw/draw.h"
#include "engine/platform/platform.h"

namespace test_support {

std::vector<RenderCall> RecordingRenderer::of_kind(CallKind kind) const {
  std::vector<RenderCall> found;
  for (const RenderCall& call : calls)
    if (call.kind == kind) found.push_back(call);
  return found;
}

int RecordingRenderer::create_texture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return -1;
  RecordedTexture t;
  t.width = width;
  t.height = height;
  t.rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
  textures.push_back(std::move(t));
  return static_cast<int>(textures.size()) - 1;
}

void RecordingRenderer::begin_view(int port_x, int port_y, int port_w, int port_h, double view_x,
                                   double view_y, double view_w, double view_h) {
  RenderCall c;
  c.kind = CallKind::begin_view;
  c.port[0] = port_x;
  c.port[1] = port_y;
  c.port[2] = port_w;
  c.port[3] = port_h;
  c.view[0] = view_x;
  c.view[1] = view_y;
  c.view[2] = view_w;
  c.view[3] = view_h;
  calls.push_back(c);
}

void RecordingRenderer::clear(engine::Colour colour) {
  RenderCall c;
  c.kind = CallKind::clear;
  c.colour = colour;
  calls.push_back(c);
}

void RecordingRenderer::set_blend_mode(int mode) {
  RenderCall c;
  c.kind = CallKind::blend_mode;
  c.mode = mode;
  calls.push_back(c);
}

void RecordingRenderer::draw_quad(int texture, const engine::TexturedQuad& quad,
                                  engine::Colour colour, double alpha) {
  RenderCall c;
  c.kind = CallKind::quad;
  c.texture = texture;
  c.quad = quad;
  c.colour = colour;
  c.alpha = alpha;
  calls.push_back(c);
}

void RecordingRenderer::draw_rectangle(double x1, double y1, double x2, double y2,
                                       engine::Colour colour, double alpha) {
  RenderCall c;
  c.kind = CallKind::rectangle;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.colour = colour;
  c.alpha = alpha;
  calls.push_back(c);
}

void RecordingRenderer::draw_line(double x1, double y1, double x2, double y2,
                                  engine::Colour colour, double alpha) {
  RenderCall c;
  c.kind = CallKind::line;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.colour = colour;
  c.alpha = alpha;
  calls.push_back(c);
}

void RecordingRenderer::draw_point(double x, double y, engine::Colour colour, double alpha) {
  RenderCall c;
  c.kind = CallKind::point;
  c.x1 = x;
  c.y1 = y;
  c.colour = colour;
  c.alpha = alpha;
  calls.push_back(c);
}

void RecordingRenderer::draw_circle(double x, double y, double radius, engine::Colour inner,
                                    engine::Colour outer, double alpha) {
  RenderCall c;
  c.kind = CallKind::circle;
  c.x1 = x;
  c.y1 = y;
  c.radius = radius;
  c.colour = inner;
  c.outer = outer;
  c.alpha = alpha;
  calls.push_back(c);
}

void RecordingRenderer::end_frame() {
  RenderCall c;
  c.kind = CallKind::end_frame;
  calls.push_back(c);
}

namespace {

// No window, no input, a clock that stands still: only the renderer matters.
class RecordingPlatform final : public engine::Platform {
 public:
  bool open_window(int, int) override { return true; }
  void resize_window(int, int) override {}
  void set_caption(const std::string&) override {}
  bool poll_event(engine::WindowEvent&) override { return false; }
  void pointer_position(int& x, int& y) override { x = y = 0; }
  void present() override {}
  std::int64_t now_microseconds() override { return 0; }
  void sleep_microseconds(std::int64_t) override {}
  std::string executable_path() override { return {}; }
  engine::Renderer& renderer() override { return *renderer_; }
  void close_window() override {}

  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace

engine::Renderer& install_renderer(std::unique_ptr<engine::Renderer> renderer) {
  auto platform = std::make_unique<RecordingPlatform>();
  platform->renderer_ = std::move(renderer);
  engine::Renderer& installed = *platform->renderer_;
  engine::set_platform(std::move(platform));
  engine::draw_forget_textures();
  engine::draw_reset_state();
  return installed;
}

RecordingRenderer& install_recording_renderer() {
  return static_cast<RecordingRenderer&>(install_renderer(std::make_unique<RecordingRenderer>()));
}

}  // namespace test_support
