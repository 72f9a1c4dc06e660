#include "engine/render/null_renderer.h"

namespace engine {

// Hands out fresh handles so pictures count as uploaded, as in a window; the
// pixels are never read, so they may be null.
int NullRenderer::create_texture(int width, int height, const std::uint8_t*) {
  if (width <= 0 || height <= 0) return -1;
  return next_texture_++;
}

}  // namespace engine
