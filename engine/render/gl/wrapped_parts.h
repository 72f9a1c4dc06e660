// A quad whose source rectangle reaches past its picture shows the picture
// padded with transparency to the next power of two and repeated. A picture
// that shares a texture with others cannot repeat by itself, so the quad is
// cut where the repeats and the padding begin: what is left are pieces whose
// source lies inside the picture (the padding shows nothing and drops out).
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The picture's size and the power-of-two size it repeats at.
struct RepeatingPicture {
  int width = 0, height = 0;
  int pot_width = 1, pot_height = 1;
};

// Whether the quad's source rectangle lies inside the picture.
bool inside_picture(const TexturedQuad& quad, const RepeatingPicture& picture);

// The part of the quad that shows its source from (left, top) to (right,
// bottom): its corners moved along its sides (unchanged where nothing is
// cut), its source that rectangle.
TexturedQuad cut_to(const TexturedQuad& quad, double left, double top, double right, double bottom);

// The pieces of the quad that show the picture, their sources inside it.
// At most max_pieces_a_side along either side: a quad that repeats its
// picture more often than that gives none.
constexpr int max_pieces_a_side = 256;
void wrapped_pieces(const TexturedQuad& quad, const RepeatingPicture& picture,
                    std::vector<TexturedQuad>& pieces);

}  // namespace engine
