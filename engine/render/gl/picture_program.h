// A small GLSL program that draws a picture white and at full alpha: the
// texel alone, which is what the fixed pipeline's modulate gives for white.
// Mesa's software renderer runs such a program over screen-aligned
// rectangles of a picture held in blue, green, red, alpha order in 8-bit
// rows, several times cheaper than its general pixel code, which the fixed
// pipeline's own program never escapes. A tint or a fade stays with the
// fixed pipeline: those rows round products otherwise. Needs OpenGL 2.0;
// without it (or when the program does not build) there is none. Needs the
// GL context current.
#pragma once

namespace engine {

class PictureProgram {
 public:
  PictureProgram();
  ~PictureProgram();
  PictureProgram(const PictureProgram&) = delete;
  PictureProgram& operator=(const PictureProgram&) = delete;

  // The GL program, 0 for none.
  unsigned name() const { return program_; }

 private:
  unsigned program_ = 0;
};

}  // namespace engine
