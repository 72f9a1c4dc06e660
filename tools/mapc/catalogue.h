// The tile piece catalogue (levels/tilesets/pieces.txt): which piece of a
// tile set sits at which cell of its sheet.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace mapc {

struct Piece {
  int col = 0;
  int row = 0;
};

class Catalogue {
 public:
  // Throws std::runtime_error with the line on a malformed file.
  static Catalogue load(const std::string& path);
  // Throws when the set has no piece of that name.
  Piece piece(const std::string& background, const std::string& name) const;
  bool has(const std::string& background, const std::string& name) const;
  // The piece name at a sheet cell, "" when none.
  std::string name_at(const std::string& background, int col, int row) const;

 private:
  std::map<std::pair<std::string, std::string>, Piece> pieces_;
};

// Name of the edge piece for a mask of present neighbours (N 1, E 2, S 4, W 8).
std::string edge_piece_name(int mask);
std::string lip_piece_name(int mask);

}  // namespace mapc
