// The art's sprite geometry for headless tests: every sprite of the art
// generator's manifest with its size, origin, box and frame count, without
// pictures, so rooms block and touch as in the game.
#pragma once

namespace test_support {

// Into the resource store; for start_game's load_pictures.
void load_art_geometry();

}  // namespace test_support
