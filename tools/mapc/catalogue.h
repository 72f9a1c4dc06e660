// The tile piece catalogue (levels/tilesets/pieces.txt): which piece of a
// tile set sits at which cell of its sheet, and how a map picks its pieces.
//
// A line names one piece, or a block of full pieces by their corner tones:
//   <background> <col> <row> <piece> <what it shows>
//   <background> <col> <row> <prefix>corners <tones> <per row> <what they show>
// The block holds "<prefix>full_c<nw><ne><se><sw>" for every mix of corner
// tones 0..tones-1, laid out row by row from (col, row), <per row> a row.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mapc {

struct Piece {
  int col = 0;
  int row = 0;
  std::string description;
};

class Catalogue {
 public:
  // Throws std::runtime_error with the file and line on a malformed file.
  static Catalogue load(const std::string& path);
  // Throws when the set has no piece of that name.
  Piece piece(const std::string& background, const std::string& name) const;
  bool has(const std::string& background, const std::string& name) const;
  // The piece name at a sheet cell, "" when none.
  std::string name_at(const std::string& background, int col, int row) const;
  // Every piece of a background, in file order.
  std::vector<std::pair<std::string, Piece>> pieces_of(const std::string& background) const;
  // Every piece, in file order: (background, name, piece).
  struct Listed {
    std::string background, name;
    Piece piece;
  };
  std::vector<Listed> all() const;
  // The corner tones of the set's full pieces with this prefix, 0 without a block.
  int corner_tones(const std::string& background, const std::string& prefix = "") const;
  // How many variants "<name>#1", "<name>#2" ... the set has besides the piece.
  int variants(const std::string& background, const std::string& name) const;

 private:
  void add(const std::string& background, const std::string& name, const Piece& p);
  std::map<std::pair<std::string, std::string>, Piece> pieces_;
  std::vector<std::pair<std::string, std::string>> order_;
  std::map<std::pair<std::string, std::string>, int> tones_;  // (background, prefix) -> tones
};

// Name of the edge piece for a mask of present side neighbours (N 1, E 2, S 4, W 8)
// and of present diagonal neighbours (NE 1, SE 2, SW 4, NW 8). A diagonal counts only
// where both sides beside it are present: then a missing one is an inner corner.
std::string edge_piece_name(int mask, int diagonals = 15);

// The full piece with these corner tones (north-west, north-east, south-east,
// south-west): "full_c<nw><ne><se><sw>".
std::string corner_piece_name(int nw, int ne, int se, int sw);

// A fixed integer mix of a cell, so a map compiles the same every time.
std::uint32_t cell_hash(int c, int r, std::uint32_t salt);

// The tone of the grid corner (vc, vr) of a layer: a fixed hash of the corner
// and the salt, spread over the tones by their weights (one weight a tone).
int corner_tone(int vc, int vr, std::uint32_t salt, const std::vector<int>& weights);

// Which of a piece's variants a cell shows: 0 the piece itself, k "<piece>#k".
int variant_of(int c, int r, std::uint32_t salt, int variants);

// The grass lip over a hole in a grass cover: the hole's own edge piece (its
// sides and diagonals that are holes too count as present) with "lip_" before
// it; "" where no grass touches the hole.
std::string lip_piece_name(int holes, int hole_diagonals);

}  // namespace mapc
