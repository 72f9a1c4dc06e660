// The end of a frame: the renderer finishes what the draw pass gave it and
// the platform shows it. The step calls it right after its draw pass.
#pragma once

namespace engine {

// Shows the frame drawn since the last refresh.
void screen_refresh();

}  // namespace engine
