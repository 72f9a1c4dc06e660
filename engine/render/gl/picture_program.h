// A one-line fragment program (ARB_fragment_program) that draws a picture
// white and at full alpha: the texel alone, which is what the fixed
// pipeline's modulate gives for white. Mesa's software renderer runs such a
// program over screen-aligned rectangles of a picture held in blue, green,
// red, alpha order in 8-bit rows, several times cheaper than its general
// pixel code, which the fixed pipeline's own program never escapes. A tint
// or a fade stays with the fixed pipeline: those rows round products
// otherwise. An assembly program, not GLSL: Mesa's GLSL compiler alone holds
// some 7 MB once it has run. Without the extension (or when the program is
// refused) there is none. Needs the GL context current; the program stays
// bound, and enabling GL_FRAGMENT_PROGRAM_ARB puts it to work.
#pragma once

namespace engine {

class PictureProgram {
 public:
  PictureProgram();
  ~PictureProgram();
  PictureProgram(const PictureProgram&) = delete;
  PictureProgram& operator=(const PictureProgram&) = delete;

  bool ready() const { return program_ != 0; }

 private:
  unsigned program_ = 0;
};

}  // namespace engine
