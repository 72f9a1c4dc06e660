// Prints a hash of the pixels of frames of every room, the wizard put on a
// grid of points over each room in turn, the game seeded alike: two builds
// that print the same lines show the same pixels in those frames.
#pragma once

namespace bench_linux {

// Runs under the display DISPLAY names; 0 when every frame was read back.
int print_frame_hashes();

}  // namespace bench_linux
