/*
 * Ends the renderer's frame before presenting, so the platform shows the completed drawing.
 */
#include "engine/loop/screen_refresh.h"

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

namespace engine {

void screen_refresh() {
  Platform& p = platform();
  p.renderer().end_frame();
  p.present();
}

}  // namespace engine
