#include "tools/mapc/catalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mapc {

Catalogue Catalogue::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read tile catalogue " + path);
  Catalogue cat;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string background, name;
    Piece p;
    if (!(words >> background >> p.col >> p.row >> name))
      throw std::runtime_error(path + ":" + std::to_string(number) + ": expected <background> <col> <row> <piece>");
    cat.pieces_[{background, name}] = p;
  }
  return cat;
}

bool Catalogue::has(const std::string& background, const std::string& name) const {
  return pieces_.count({background, name}) != 0;
}

Piece Catalogue::piece(const std::string& background, const std::string& name) const {
  auto it = pieces_.find({background, name});
  if (it == pieces_.end()) throw std::runtime_error("tile catalogue has no piece " + background + " " + name);
  return it->second;
}

std::string Catalogue::name_at(const std::string& background, int col, int row) const {
  for (const auto& [key, p] : pieces_)
    if (key.first == background && p.col == col && p.row == row) return key.second;
  return "";
}

namespace {
const char kSides[4] = {'n', 'e', 's', 'w'};
}

std::string edge_piece_name(int mask) {
  if (mask == 15) return "full";
  std::string name = "open_";
  for (int i = 0; i < 4; ++i)
    if (!(mask & (1 << i))) name += kSides[i];
  return name;
}

std::string lip_piece_name(int mask) {
  if (mask == 0) return "lip_none";
  std::string name = "lip_";
  for (int i = 0; i < 4; ++i)
    if (mask & (1 << i)) name += kSides[i];
  return name;
}

}  // namespace mapc
