// Two one-line fragment programs (ARB_fragment_program) for pictures: the
// texel alone, for pictures drawn white at full alpha (what the fixed
// pipeline's modulate gives for white), and the texel times the vertex
// colour, for colours whose parts are each 0 or 255 at full alpha (black
// text, say), where that product is exact. Mesa's software renderer runs
// such programs over screen-aligned rectangles of pictures held in blue,
// green, red, alpha order in 8-bit rows, several times cheaper than its
// general pixel code, which the fixed pipeline's own program never
// escapes. Other tints and fades stay with the fixed pipeline: those rows
// round other products otherwise. Assembly programs, not GLSL: Mesa's GLSL
// compiler alone holds some 7 MB once it has run. Without the extension
// (or when a program is refused) there are none. Needs the GL context
// current.
#pragma once

namespace engine {

class PicturePrograms {
 public:
  PicturePrograms();
  // From other sources: what a refused program leaves (a test's).
  PicturePrograms(const char* plain_source, const char* tinted_source);
  ~PicturePrograms();
  PicturePrograms(const PicturePrograms&) = delete;
  PicturePrograms& operator=(const PicturePrograms&) = delete;

  bool ready() const { return plain_ != 0 && tinted_ != 0; }
  unsigned plain() const { return plain_; }
  unsigned tinted() const { return tinted_; }

 private:
  unsigned plain_ = 0, tinted_ = 0;
};

}  // namespace engine
