#include "tools/mapc/catalogue.h"

#include <cstdint>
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
// corner i lies between side i and side i + 1 (NE between N and E, ...)
const char* const kCorners[4] = {"ne", "se", "sw", "nw"};
}

std::string edge_piece_name(int mask, int diagonals) {
  std::string name = "full";
  if (mask != 15) {
    name = "open_";
    for (int i = 0; i < 4; ++i)
      if (!(mask & (1 << i))) name += kSides[i];
  }
  std::string inner;
  for (int i = 0; i < 4; ++i) {
    bool sides = (mask & (1 << i)) && (mask & (1 << ((i + 1) % 4)));
    if (sides && !(diagonals & (1 << i))) inner += std::string("_") + kCorners[i];
  }
  return inner.empty() ? name : name + "_in" + inner;
}

std::string full_piece_name(int c, int r, int variants) {
  if (variants <= 0) return "full";
  // a fixed integer mix of the cell, so a map compiles the same every time
  std::uint32_t h = static_cast<std::uint32_t>(c) * 0x9E3779B1u ^ static_cast<std::uint32_t>(r) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  int k = static_cast<int>(h % static_cast<std::uint32_t>(variants + 1));
  return k == 0 ? "full" : "full#" + std::to_string(k);
}

std::string lip_piece_name(int mask, int diagonals) {
  if (mask == 0) return "lip_none";
  std::string name = "lip_";
  for (int i = 0; i < 4; ++i)
    if (mask & (1 << i)) name += kSides[i];
  std::string taper;
  for (int i = 0; i < 4; ++i) {
    bool one_side = ((mask >> i) & 1) != ((mask >> ((i + 1) % 4)) & 1);
    if (one_side && !(diagonals & (1 << i))) taper += std::string("_") + kCorners[i];
  }
  return taper.empty() ? name : name + "_taper" + taper;
}

}  // namespace mapc
