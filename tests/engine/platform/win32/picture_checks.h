// What the window tests ask of a picture of a game's window: how much of it
// differs from another, how much of its outer band matches a map preview,
// and the picture once it holds still.
#pragma once

#include "tests/engine/platform/win32/x_display.h"

namespace wine_test {

// Share of pixels that differ by more than 8 on some channel (1 for
// pictures of different sizes or none).
double difference(const Picture& a, const Picture& b);

// Share of the pixels in the window's outer band (outside the menus'
// parchment, which leaves 8 pixels free on every side) equal within 8 on
// every channel.
double band_sameness(const Picture& a, const Picture& b);

// Waits until the picture holds still for a while (the start-up room has
// passed and the menu stands; a frame-rate figure may still flicker), then
// returns it.
Picture settled_picture(XDisplay& x, const WindowPlace& w);

}  // namespace wine_test
