#include "tests/support/recording_renderer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/draw/draw.h"
#include "engine/headless/headless_platform.h"
#include "engine/resources/resource_store.h"

namespace test_support {

namespace {

// A rectangle's corners or a line's ends.
RenderCall two_points(CallKind kind, double x1, double y1, double x2, double y2,
                      engine::Colour colour, double alpha) {
  return {.kind = kind, .colour = colour, .alpha = alpha, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

}  // namespace

std::vector<RenderCall> RecordingRenderer::of_kind(CallKind kind) const {
  std::vector<RenderCall> found;
  for (const RenderCall& call : calls)
    if (call.kind == kind) found.push_back(call);
  return found;
}

int RecordingRenderer::create_texture(int width, int height, const std::uint8_t* rgba) {
  ++texture_requests;
  if (out_of_memory) throw std::bad_alloc();
  if (refuse_textures || width <= 0 || height <= 0 || !rgba) return -1;
  RecordedTexture t;
  t.width = width;
  t.height = height;
  t.rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
  textures.push_back(std::move(t));
  return static_cast<int>(textures.size()) - 1;
}

void RecordingRenderer::begin_view(int port_x, int port_y, int port_w, int port_h, double view_x,
                                   double view_y, double view_w, double view_h) {
  calls.push_back({.kind = CallKind::begin_view,
                   .port = {port_x, port_y, port_w, port_h},
                   .view = {view_x, view_y, view_w, view_h}});
}

void RecordingRenderer::clear(engine::Colour colour) {
  calls.push_back({.kind = CallKind::clear, .colour = colour});
}

void RecordingRenderer::set_blend_mode(int mode) {
  calls.push_back({.kind = CallKind::blend_mode, .mode = mode});
}

void RecordingRenderer::draw_quad(int texture, const engine::TexturedQuad& quad,
                                  engine::Colour colour, double alpha) {
  calls.push_back(
      {.kind = CallKind::quad, .texture = texture, .quad = quad, .colour = colour, .alpha = alpha});
}

void RecordingRenderer::draw_rectangle(double x1, double y1, double x2, double y2,
                                       engine::Colour colour, double alpha) {
  calls.push_back(two_points(CallKind::rectangle, x1, y1, x2, y2, colour, alpha));
}

void RecordingRenderer::draw_line(double x1, double y1, double x2, double y2, engine::Colour colour,
                                  double alpha) {
  calls.push_back(two_points(CallKind::line, x1, y1, x2, y2, colour, alpha));
}

void RecordingRenderer::draw_point(double x, double y, engine::Colour colour, double alpha) {
  calls.push_back({.kind = CallKind::point, .colour = colour, .alpha = alpha, .x1 = x, .y1 = y});
}

void RecordingRenderer::draw_circle(double x, double y, double radius, engine::Colour inner,
                                    engine::Colour outer, double alpha) {
  calls.push_back({.kind = CallKind::circle,
                   .colour = inner,
                   .outer = outer,
                   .alpha = alpha,
                   .x1 = x,
                   .y1 = y,
                   .radius = radius});
}

void RecordingRenderer::end_frame() { calls.push_back({.kind = CallKind::end_frame}); }

SpriteFrame sprite_frame_of_texture(int texture) {
  const auto& sprites = engine::resources().sprites;
  // A linear search through the whole store; the first frame holding the handle wins.
  for (int id = 0; id < static_cast<int>(sprites.size()); ++id)
    for (int f = 0; f < static_cast<int>(sprites[id].frames.size()); ++f)
      if (sprites[id].frames[f].texture == texture) return {id, f};
  return {};
}

std::vector<DrawnSprite> drawn_sprites(const RecordingRenderer& recorder, std::size_t first,
                                       int sprite) {
  std::vector<DrawnSprite> out;
  int blend = 0;
  for (std::size_t k = 0; k < recorder.calls.size(); ++k) {
    const RenderCall& call = recorder.calls[k];
    if (call.kind == CallKind::blend_mode) blend = call.mode;
    if (call.kind != CallKind::quad || k < first) continue;
    const SpriteFrame source = sprite_frame_of_texture(call.texture);
    if (sprite >= 0 && source.sprite != sprite) continue;
    const auto& c = call.quad.corner;
    out.push_back({.sprite = source.sprite,
                   .frame = source.frame,
                   .left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                   .top = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                   .right = std::max({c[0].x, c[1].x, c[2].x, c[3].x}),
                   .bottom = std::max({c[0].y, c[1].y, c[2].y, c[3].y}),
                   .colour = call.colour,
                   .alpha = call.alpha,
                   .blend = blend});
  }
  return out;
}

engine::Renderer& install_renderer(std::unique_ptr<engine::Renderer> renderer) {
  auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(renderer));
  // Taken before the move, which leaves `platform` null; the platform object itself stays where it
  // is, so the reference holds.
  engine::Renderer& installed = platform->renderer();
  engine::set_platform(std::move(platform));
  // Handles from the former renderer mean nothing to the new one: a recorder numbers its textures
  // from 0 again, so a stale handle could name the wrong picture.
  engine::draw_forget_textures();
  engine::draw_reset_state();
  return installed;
}

RecordingRenderer& install_recording_renderer() {
  // The cast relies on the platform giving back the very renderer it was handed.
  return static_cast<RecordingRenderer&>(install_renderer(std::make_unique<RecordingRenderer>()));
}

}  // namespace test_support
