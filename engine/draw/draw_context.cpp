#include "engine/draw/draw_context.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "engine/loop/error_report.h"
#include "engine/platform/platform.h"

namespace engine::draw_detail {

namespace {
// The renderer last drawn to and the blend mode it was last given, so that a
// mode change reaches the renderer once, just before the next drawing call.
Renderer* known_renderer = nullptr;
int applied_blend_mode = -1;
}  // namespace

DrawState& state() {
  static DrawState current;
  return current;
}

void forget_applied_blend_mode() {
  known_renderer = nullptr;
  applied_blend_mode = -1;
}

Renderer& target() {
  Renderer& renderer = platform().renderer();
  if (&renderer != known_renderer || applied_blend_mode != state().blend_mode) {
    renderer.set_blend_mode(state().blend_mode);
    known_renderer = &renderer;
    applied_blend_mode = state().blend_mode;
  }
  return renderer;
}

namespace {
// Inflates the picture where the renderer reads pixels and hands it over;
// the renderer's handle, or -1 where it does not take it.
int make_texture(Picture& picture) {
  Renderer& renderer = platform().renderer();
  const std::uint8_t* pixels = nullptr;
  if (renderer.reads_pixels()) {
    if (!unpack_pixels(picture)) return -1;
    pixels = picture.rgba.data();
  }
  if (!picture.packed.stream) return renderer.create_texture(picture.width, picture.height, pixels);
  // A packed picture can be inflated again whenever the renderer asks (the
  // copy taken along holds no pixels). Memory running out there reaches the
  // renderer, which says so once and asks no more.
  return renderer.create_texture_from(
      picture.width, picture.height, pixels,
      [again = Picture{picture.width, picture.height, {}, texture_not_uploaded, picture.packed}](
          std::vector<std::uint8_t>& rgba) mutable {
        if (!unpack_pixels(again)) return false;
        rgba = std::move(again.rgba);
        return true;
      });
}
}  // namespace

int upload_texture(Picture& picture) {
  if (picture.texture != texture_not_uploaded) return picture.texture;
  if (picture.width <= 0 || picture.height <= 0) return -1;
  int handle = -1;
  try {
    handle = make_texture(picture);
  } catch (const std::bad_alloc&) {
    // Short of memory the game goes on without this picture rather than stop.
    drop_pixels(picture);
    report_error(no_memory_for_texture(picture.width, picture.height));
  }
  // A refusal is kept: offering the picture again on every draw would unpack,
  // copy and pad it each time for the same answer. Either way the renderer
  // is done with the pixels until the textures are forgotten.
  picture.texture = handle >= 0 ? handle : texture_refused;
  drop_pixels(picture);
  return picture.texture;
}

}  // namespace engine::draw_detail

namespace engine {
bool drawing_is_shown() { return platform().renderer().shows_drawing(); }
}  // namespace engine
