// Collision boxes: the bounding box of mask_index, else of sprite_index,
// placed at the instance's position; none without either. Boxes are
// inclusive pixel ranges: left..right covers the pixels left to right, so as
// an extent it reaches right + 1. Two boxes meet when both ranges overlap
// (sharing a pixel column and row, corners included); at fractional
// positions the extents are compared the same way.
#pragma once

namespace engine {

class object_collisions;

struct Box {
  double left = 0, top = 0, right = -1, bottom = -1;
};

// The box offsets of a sprite relative to the instance position; false when
// the sprite does not exist or has an empty box.
bool sprite_box_offsets(int sprite, Box& offsets);

// How far (in x or y) a position may lie outside its own box: the most of
// every box worked out so far, never less, give or take rounding.
double box_reach_seen();

// The instance's box at (x, y); false when it has none.
bool box_at(const object_collisions& instance, double x, double y, Box& box);
bool box_now(const object_collisions& instance, Box& box);

inline bool boxes_meet(const Box& a, const Box& b) {
  return a.left < b.right + 1 && b.left < a.right + 1 && a.top < b.bottom + 1 &&
         b.top < a.bottom + 1;
}

}  // namespace engine
