// What the drawing functions share: the drawing state and the way to the
// renderer. Internal to engine/draw.
#pragma once

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/resources/resource_store.h"

namespace engine::draw_detail {

struct DrawState {
  Colour colour = 0xFFFFFF;
  double alpha = 1;
  int font = 1;  // font_standard
  int halign = 0;
  int valign = 0;
  int blend_mode = 0;
};

DrawState& state();

// The platform's renderer, with the current blend mode applied to it.
Renderer& target();
// Makes the next drawing call send the blend mode again (new renderer, reset).
void forget_applied_blend_mode();

// The picture's texture handle, uploading it on first use; negative when the
// picture has no pixels or the renderer refused it (asked once).
int upload_texture(Picture& picture);
inline int texture_of(Picture& picture) {
  // Asked at every draw of every picture: the answer once known, in line.
  if (picture.texture != texture_not_uploaded) return picture.texture;
  return upload_texture(picture);
}

// Whole number of a real, truncated toward zero; NaN gives 0 and values out
// of range are clamped.
inline long long whole(double value) {
  if (std::isnan(value)) return 0;
  constexpr double limit = 9.0e18;
  if (value >= limit) return static_cast<long long>(limit);
  if (value <= -limit) return -static_cast<long long>(limit);
  return static_cast<long long>(value);  // truncates toward zero
}

}  // namespace engine::draw_detail
