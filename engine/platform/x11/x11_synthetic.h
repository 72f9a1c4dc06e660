// Window-manager stand-ins for tests that run the game as its own process on
// the display named by DISPLAY.
#pragma once

namespace engine::x11 {

// Sends WM_DELETE_WINDOW to every mapped top-level window; returns how many
// (-1 when the display cannot be opened).
int request_close_of_top_windows();
// Mapped top-level windows on the display (-1 when it cannot be opened).
int count_top_windows();

// Other programs' windows can close between listing them and asking about
// one; Xlib's default handler would end the test for that. Installs a handler
// that lets calls on such windows fail quietly and prints any other error.
void tolerate_vanished_windows();

}  // namespace engine::x11
