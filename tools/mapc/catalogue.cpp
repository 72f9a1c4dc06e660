/*
 * Loads the tile piece catalogue and computes the names and choices by which a map picks its
 * pieces. load parses each line and passes single pieces, or the expanded pieces of a corner
 * block, to add, which keeps the lookup map and the file order in step. The free functions need no
 * catalogue: they turn neighbour masks and corner tones into piece names, and hash cell
 * coordinates into repeatable tones and variants.
 */
#include "tools/mapc/catalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mapc {

namespace {
constexpr int kMaxCell = 63;  // sheets are at most 64 cells a side
constexpr int kMaxTones = 4;

// Both multipliers are odd and each shift-xor can be undone, so two different inputs never give
// the same result.
std::uint32_t mix(std::uint32_t h) {
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

}  // namespace

// The casts make negative coordinates wrap in a defined way. Changing a constant here changes the
// tones and variants picked for existing maps.
std::uint32_t cell_hash(int c, int r, std::uint32_t salt) {
  return mix(static_cast<std::uint32_t>(c) * 0x9E3779B1u ^
             static_cast<std::uint32_t>(r) * 0x85EBCA77u ^ mix(salt));
}

// The first entry of a name wins. order_ grows only when the map does, so looking up its keys with
// at() cannot throw.
void Catalogue::add(const std::string& background, const std::string& name, const Piece& p) {
  if (pieces_.emplace(std::make_pair(background, name), p).second)
    order_.emplace_back(background, name);
}

Catalogue Catalogue::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the piece catalogue " + path);
  Catalogue cat;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A comment must start in the first column. The \r lets the blank lines of a file with CRLF
    // endings pass.
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    std::istringstream words(line);
    std::string background, name;
    Piece p;
    auto fail = [&](const std::string& what) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + what);
    };
    if (!(words >> background >> p.col >> p.row >> name) || p.col < 0 || p.row < 0 ||
        p.col > kMaxCell || p.row > kMaxCell)
      fail("expected <background> <col> <row> <piece> <description>");
    const std::string block = "corners";
    if (name.size() >= block.size() &&
        name.compare(name.size() - block.size(), block.size(), block) == 0) {
      // "corners" alone leaves an empty prefix; "dirt_corners" leaves "dirt_".
      std::string prefix = name.substr(0, name.size() - block.size());
      int tones = 0, per_row = 0;
      if (!(words >> tones >> per_row) || tones < 1 || tones > kMaxTones || per_row < 1)
        fail("expected <background> <col> <row> corners <tones 1-4> <per row> <description>");
      std::getline(words >> std::ws, p.description);
      // Four corners with a free tone each: 2 tones make 16 pieces, the maximum of 4 makes 256.
      int count = tones * tones * tones * tones;
      // Checks the block's last column and last row: 16 pieces at 4 per row end 3 columns right of
      // and 3 rows below the start.
      if (p.col + per_row - 1 > kMaxCell || p.row + (count - 1) / per_row > kMaxCell)
        fail("the corner block leaves the sheet");
      for (int k = 0; k < count; ++k) {
        // The digits of k in base tones, north-west first. With 2 tones, k = 6 gives 0, 1, 1, 0,
        // so full_c0110; at 4 per row it sits 2 columns right and 1 row down.
        int d[4] = {k / (tones * tones * tones), k / (tones * tones) % tones, k / tones % tones,
                    k % tones};
        Piece q{p.col + k % per_row, p.row + k / per_row, p.description};
        cat.add(background, prefix + corner_piece_name(d[0], d[1], d[2], d[3]), q);
      }
      cat.tones_[{background, prefix}] = tones;
      continue;
    }
    std::getline(words >> std::ws, p.description);
    cat.add(background, name, p);
  }
  return cat;
}

bool Catalogue::has(const std::string& background, const std::string& name) const {
  return pieces_.count({background, name}) != 0;
}

Piece Catalogue::piece(const std::string& background, const std::string& name) const {
  auto it = pieces_.find({background, name});
  if (it == pieces_.end())
    throw std::runtime_error("tile catalogue has no piece " + background + " " + name);
  return it->second;
}

std::string Catalogue::name_at(const std::string& background, int col, int row) const {
  // Where two names share a cell, the one earlier in the file is returned.
  for (const auto& key : order_) {
    const Piece& p = pieces_.at(key);
    if (key.first == background && p.col == col && p.row == row) return key.second;
  }
  return "";
}

std::vector<std::pair<std::string, Piece>> Catalogue::pieces_of(
    const std::string& background) const {
  std::vector<std::pair<std::string, Piece>> out;
  // Goes through order_ because the map itself is sorted by name.
  for (const auto& key : order_)
    if (key.first == background) out.emplace_back(key.second, pieces_.at(key));
  return out;
}

std::vector<Catalogue::Listed> Catalogue::all() const {
  std::vector<Listed> out;
  for (const auto& key : order_) out.push_back({key.first, key.second, pieces_.at(key)});
  return out;
}

int Catalogue::corner_tones(const std::string& background, const std::string& prefix) const {
  auto it = tones_.find({background, prefix});
  return it == tones_.end() ? 0 : it->second;
}

int Catalogue::variants(const std::string& background, const std::string& name) const {
  // Counting stops at the first gap: with #1, #2 and #4 present the result is 2.
  int k = 0;
  while (has(background, name + "#" + std::to_string(k + 1))) ++k;
  return k;
}

namespace {
// The index is the bit number in the side masks, so the order must stay n, e, s, w.
const char kSides[4] = {'n', 'e', 's', 'w'};
// corner i lies between side i and side i + 1 (NE between N and E, ...)
const char* const kCorners[4] = {"ne", "se", "sw", "nw"};
}  // namespace

// Missing sides are named first, then inner corners. Mask 13 lacks E and gives open_e; with
// diagonals 11, which lacks SW, it becomes open_e_in_sw. Mask 15 with diagonals 14 gives
// full_in_ne.
std::string edge_piece_name(int mask, int diagonals) {
  std::string name = "full";
  if (mask != 15) {
    name = "open_";
    for (int i = 0; i < 4; ++i)
      if (!(mask & (1 << i))) name += kSides[i];
  }
  std::string inner;
  for (int i = 0; i < 4; ++i) {
    // The remainder wraps the last corner, NW, round to sides W and N.
    bool sides = (mask & (1 << i)) && (mask & (1 << ((i + 1) % 4)));
    if (sides && !(diagonals & (1 << i))) inner += std::string("_") + kCorners[i];
  }
  return inner.empty() ? name : name + "_in" + inner;
}

std::string corner_piece_name(int nw, int ne, int se, int sw) {
  return "full_c" + std::to_string(nw) + std::to_string(ne) + std::to_string(se) +
         std::to_string(sw);
}

int corner_tone(int vc, int vr, std::uint32_t salt, const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w > 0 ? w : 0;
  // Negative weights count as zero; with nothing left to share out, tone 0 is returned and the
  // modulo below never divides by zero.
  if (total <= 0) return 0;
  int pick = static_cast<int>(cell_hash(vc, vr, salt) % static_cast<std::uint32_t>(total));
  // Subtracts weights until the pick falls inside one. For weights 3, 0, 1 the picks 0 to 2 give
  // tone 0 and pick 3 gives tone 2.
  for (std::size_t k = 0; k < weights.size(); ++k) {
    if (weights[k] <= 0) continue;
    if (pick < weights[k]) return static_cast<int>(k);
    pick -= weights[k];
  }
  return 0;
}

int variant_of(int c, int r, std::uint32_t salt, int variants) {
  if (variants <= 0) return 0;
  // The changed salt gives a draw of its own, apart from corner_tone's at the same coordinates and
  // salt. With 2 variants the result is 0, 1 or 2.
  return static_cast<int>(cell_hash(c, r, salt ^ 0x5bd1e995u) %
                          static_cast<std::uint32_t>(variants + 1));
}

std::string lip_piece_name(int holes, int hole_diagonals) {
  std::string name = edge_piece_name(holes, hole_diagonals);
  // "full" means holes on all sides and diagonals, so there is no grass edge to draw.
  return name == "full" ? "" : "lip_" + name;
}

}  // namespace mapc
