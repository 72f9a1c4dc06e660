// The outline of an edge piece: where a layer's material ends inside a
// 32-pixel cell, from the sides that have no neighbour of the same layer and
// the inner corners (both sides beside a corner present, its diagonal not).
//
// The rim crosses every cell side at the same depth, square to the side, so
// any two pieces that can meet join without a step. Between those crossings
// it is free: a corner turns on one broad curve across the whole cell, so a
// diagonal shore runs on a slant instead of stepping cell by cell; a notch
// rounds an inner corner; a small wobble, pinned to nothing at the cell's
// sides, keeps straight shores from looking ruled.
#pragma once

#include <string>

namespace art::tiles {

struct Sides {
  bool n = false, e = false, s = false, w = false;      // open sides
  bool ne = false, se = false, sw = false, nw = false;  // inner corners
};
Sides sides_of(const std::string& letters);  // "nesw" letters
// A piece name "full", "open_<letters>", either followed by "_in_<corners>"
// ("ne_sw"); false for other names. A "#k" variant suffix is not part of it.
bool edge_sides_of(const std::string& piece, Sides& s);
// A grass lip "lip_<edge piece of the hole>": the hole's open sides and
// corners, where grass comes in.
bool lip_sides_of(const std::string& piece, Sides& s);

// Depth (px) of (x, y) inside the cell's material measured from its open
// sides: the plain distance from an open side along a straight rim, less
// round turns and notches. Large inside a full cell.
double shape_depth(const Sides& open, double x, double y);

// The rim at `inset` px: d is the distance inside the material from the rim
// (negative beyond it), (nx, ny) the rim's outward direction there.
struct Rim {
  double d = 99;
  double nx = 0, ny = 0;
};
Rim rim_at(const Sides& open, double inset, double wobble, unsigned seed, double x, double y);

// Straight below (x, y) inside the cell: how far down the rim is and which
// way it faces there; false when no rim lies below within the cell.
bool rim_below(const Sides& open, double inset, double wobble, unsigned seed, double x, double y,
               double& distance, Rim& at_rim);

}  // namespace art::tiles
