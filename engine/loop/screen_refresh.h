#pragma once

namespace engine {

// Shows the frame drawn since the last refresh.
void screen_refresh();

}  // namespace engine
