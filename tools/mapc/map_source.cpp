/*
 * Reads a map description line by line and builds the Map from it. Builder splits a line into
 * words and runs one statement, whose cell arguments are expressions read by recursive descent:
 * cells joins terms, and term calls the rule for a shape or looks up a named set. Statements act
 * at once on shared state (sets, tiles, scenery, occupied cells, styles), so a line sees only what
 * earlier lines did. Ids are given out at the end, when the number of tiles and scenery pieces is
 * known.
 */
#include "tools/mapc/map_source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tools/mapc/names.h"
#include "tools/mapc/tone_field.h"

namespace mapc {

// Takes a pixel position and returns the cells a 32 px box centred there touches. At x = 64 the
// columns run from 48 / 32 = 1 to 79 / 32 = 2; at x = 80, the middle of a cell, both ends give 2.
// A point on a cell corner therefore yields four cells and a cell centre yields one.
std::vector<std::pair<int, int>> footprint(int x, int y) {
  // Boxes reach about 16 px around the point: the cells that share it.
  std::vector<std::pair<int, int>> cells;
  for (int c = (x - 16) / 32; c <= (x + 15) / 32; ++c)
    for (int r = (y - 16) / 32; r <= (y + 15) / 32; ++r) cells.emplace_back(c, r);
  return cells;
}

namespace {

// Serves for one map: run is called once, and the cursor pos_ into words_ is shared by all the
// reading methods. Each of them takes exactly its own words and leaves the cursor on the next.
class Builder {
 public:
  Builder(const std::string& path, const Catalogue& cat, const std::vector<Instance>& actors)
      : path_(path), cat_(cat), actors_(actors) {}

  Map run(std::istream& in) {
    map_.source = path_;
    std::string text;
    while (std::getline(in, text)) {
      ++line_;
      // Everything from the first # is dropped, so a piece name with a variant suffix such as
      // full#2 cannot be written in a map file.
      auto hash = text.find('#');
      if (hash != std::string::npos) text.resize(hash);
      std::string spaced;
      // Brackets become words of their own even when written against a name. The operators + - &
      // get no such help and need spaces round them.
      for (char ch : text) {
        if (ch == '(' || ch == ')')
          spaced += std::string(" ") + ch + " ";
        else
          spaced += ch;
      }
      std::istringstream words(spaced);
      words_.clear();
      pos_ = 0;
      for (std::string w; words >> w;) words_.push_back(w);
      if (words_.empty()) continue;
      // Errors thrown while reading a line carry no position; this adds path and line number in
      // one place.
      try {
        take_draw();
        statement();
        // A draw that no random rule used is refused, so a leftover number cannot stay reserved
        // unnoticed.
        if (draw_ && !drew_)
          fail("draw " + std::to_string(*draw_) + " on a line that draws nothing");
      } catch (const std::exception& e) {
        throw std::runtime_error(path_ + ":" + std::to_string(line_) + ": " + e.what());
      }
    }
    finish();
    return map_;
  }

 private:
  [[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }
  bool more() const { return pos_ < words_.size(); }
  std::string word() {
    if (!more()) fail("line ends too early");
    return words_[pos_++];
  }
  int number() {
    std::string w = word();
    try {
      std::size_t used = 0;
      // stoi stops at the first odd character, so 12px would give 12; comparing the used length
      // with the word's length refuses it.
      int v = std::stoi(w, &used);
      if (used != w.size()) throw std::invalid_argument(w);
      return v;
    } catch (const std::exception&) {
      fail("expected a number, found " + w);
    }
  }
  void expect(const std::string& w) {
    std::string got = word();
    if (got != w) fail("expected " + w + ", found " + got);
  }
  // A line's random rules draw from the map's seed and the line's own
  // `draw <n>`, so lines may come and go without moving what others drew.
  void take_draw() {
    draw_.reset();
    drew_ = false;
    const std::size_t n = words_.size();
    // Asks for three words so that a statement remains in front of the pair. The pair is then cut
    // off, and statement never sees it.
    if (n < 3 || words_[n - 2] != "draw") return;
    pos_ = n - 1;
    const int draw = number();
    words_.resize(n - 2);
    pos_ = 0;
    // The map from draw to line makes each number unique within the file; a second use would
    // repeat the first line's random choices.
    auto [first, fresh] = draw_lines_.emplace(draw, line_);
    if (!fresh)
      fail("draw " + std::to_string(draw) + " is already drawn on line " +
           std::to_string(first->second));
    draw_ = draw;
  }
  Random random() {
    if (!draw_) fail("a random rule needs its own draw: end the line with draw <n>");
    drew_ = true;
    // With seed 1 and draw 3 the generator starts from 1000006. Two random rules on one line both
    // start from that same number. The seed in force is the one read so far, so a seed line must
    // precede the lines it is meant for.
    return Random(seed_ * 1000003ull + static_cast<unsigned>(*draw_));
  }

  int background(const std::string& name) {
    int id = background_index(name);
    if (id < 0) fail("unknown tile set " + name);
    return id;
  }

  void need_map() {
    if (!map_.cols) fail("the map statement comes first");
  }

  // Operators apply strictly from left to right without precedence: a + b & c means (a + b) & c.
  // Reading stops at any other word, which is how keywords such as holes, within or avoid end an
  // expression.
  Cells cells() {
    Cells acc = term();
    while (more() && (words_[pos_] == "+" || words_[pos_] == "-" || words_[pos_] == "&")) {
      std::string op = word();
      Cells rhs = term();
      acc = op == "+" ? acc + rhs : op == "-" ? acc - rhs : acc & rhs;
    }
    return acc;
  }

  // A term of a cell-set expression: a shape, a set made from other terms,
  // or a named set.
  using TermRule = Cells (Builder::*)();
  // Built-in words are looked up before named sets, so a set defined under the name rect could
  // never be read back. Most shape rules read further terms, which makes expressions nest.
  Cells term() {
    need_map();
    static const std::map<std::string, TermRule> rules = {
        {"(", &Builder::read_group},         {"all", &Builder::read_all},
        {"none", &Builder::read_none},       {"rect", &Builder::read_rect},
        {"ellipse", &Builder::read_ellipse}, {"rounded", &Builder::read_rounded},
        {"cell", &Builder::read_cell},       {"path", &Builder::read_path},
        {"outline", &Builder::read_outline}, {"edge", &Builder::read_edge},
        {"grow", &Builder::read_grow},       {"shrink", &Builder::read_shrink},
        {"growto", &Builder::read_growto},   {"scatter", &Builder::read_scatter},
        {"take", &Builder::read_take},       {"stride", &Builder::read_stride},
        {"near", &Builder::read_near},       {"tiles", &Builder::read_tiles},
        {"scenery", &Builder::read_scenery},
    };
    std::string w = word();
    auto rule = rules.find(w);
    if (rule != rules.end()) return (this->*rule->second)();
    auto it = map_.sets.find(w);
    if (it == map_.sets.end()) fail("unknown cell set " + w);
    return it->second;
  }

  // term has already taken the opening bracket, so only the closing one is expected here.
  Cells read_group() {
    Cells inner = cells();
    expect(")");
    return inner;
  }
  Cells read_all() { return rect(map_.cols, map_.rows, 0, 0, map_.cols - 1, map_.rows - 1); }
  Cells read_none() { return Cells(map_.cols, map_.rows); }
  Cells read_rect() {
    // The numbers go into variables first because declarators are evaluated from left to right,
    // while the order of function arguments is not fixed; calling number() inside the argument
    // list could mix them up.
    int a = number(), b = number(), c = number(), d = number();
    return rect(map_.cols, map_.rows, a, b, c, d);
  }
  Cells read_ellipse() {
    int a = number(), b = number(), c = number(), d = number();
    return ellipse(map_.cols, map_.rows, a, b, c, d);
  }
  Cells read_rounded() {
    // A rectangle with rounded corners: |dx|^p + |dy|^p <= 1.
    int C = map_.cols, R = map_.rows;
    // The exponent p sets the shape: 2 gives an ellipse, larger values come closer to a rectangle.
    // With rx = ry = 4 and p = 4, the cell 3 across and 3 down has 0.316 + 0.316 and is in, while
    // 4 across and 4 down has 2 and is out.
    double cx = number(), cy = number(), rx = number(), ry = number(), p = number();
    Cells out(C, R);
    for (int r = 0; r < R; ++r)
      for (int c = 0; c < C; ++c)
        if (std::pow(std::abs(c - cx) / rx, p) + std::pow(std::abs(r - cy) / ry, p) <= 1.0)
          out.set(c, r);
    return out;
  }
  Cells read_cell() {
    int a = number(), b = number();
    return rect(map_.cols, map_.rows, a, b, a, b);
  }
  Cells read_path() {
    int width = number();
    std::vector<int> pts;
    // The list of points has no length, so it ends at the first word that is not a number. A lone
    // - is the set operator, whereas -3 is a coordinate.
    while (more() &&
           (std::isdigit(static_cast<unsigned char>(words_[pos_][0])) || words_[pos_][0] == '-') &&
           words_[pos_] != "-")
      pts.push_back(number());
    return path(map_.cols, map_.rows, width, pts);
  }
  Cells read_outline() { return outline(term()); }
  Cells read_edge() {
    // Cells outside the set sharing a side with it: enough to seal a
    // walker, since boxes meeting at a corner already touch.
    Cells s = term(), out(map_.cols, map_.rows);
    for (int r = 0; r < map_.rows; ++r)
      for (int c = 0; c < map_.cols; ++c)
        if (!s.at(c, r) && (s.at(c, r - 1) || s.at(c + 1, r) || s.at(c, r + 1) || s.at(c - 1, r)))
          out.set(c, r);
    return out;
  }
  Cells read_grow() {
    Cells s = term();
    return grow(s, number());
  }
  Cells read_shrink() {
    Cells s = term();
    return shrink(s, number());
  }
  Cells read_growto() {
    int n = number();
    Cells s = term();
    expect("within");
    Cells limit = term();
    Random rnd = random();
    return grow_to(s, n, limit, rnd);
  }
  Cells read_scatter() {
    int n = number();
    Cells s = term();
    Random rnd = random();
    return scatter(s, n, rnd);
  }
  Cells read_take() {
    int n = number();
    return take(term(), n);
  }
  Cells read_stride() {
    int sx = number(), sy = number(), ox = number(), oy = number();
    if (sx < 1 || sy < 1) fail("stride steps must be 1 or more");
    return stride(term(), sx, sy, ox, oy);
  }
  // Cells within k of an actor's footprint, for keeping scenery away from actors. Empty when the
  // map was given no actors.
  Cells read_near() {
    int k = number();
    Cells out(map_.cols, map_.rows);
    for (const auto& a : actors_)
      for (auto [c, r] : footprint(a.x, a.y)) out.set(c, r);
    return grow(out, k);
  }
  // Sees only the tiles laid by earlier lines, at any depth.
  Cells read_tiles() {
    int id = background(word());
    Cells out(map_.cols, map_.rows);
    for (const auto& t : map_.tiles)
      if (t.background == id) out.set(t.c, t.r);
    return out;
  }
  Cells read_scenery() { return occupied_; }

  // The names are one word joined by commas, without spaces. Naming a piece twice makes it come up
  // more often, as the layer rule picks by position in the list.
  std::vector<std::string> piece_list(const std::string& set) {
    std::vector<std::string> names;
    std::stringstream list(word());
    for (std::string n; std::getline(list, n, ',');) {
      if (!cat_.has(set, n)) fail("tile catalogue has no piece " + set + " " + n);
      names.push_back(n);
    }
    return names;
  }

  // The edge piece of a cell of `s` from its 8 neighbours; a set without inner
  // corners keeps its side piece. Full pieces get their corner tones later.
  std::string edge_piece(const std::string& set, const std::string& prefix, const Cells& s, int c,
                         int r) const {
    // Cells beyond the map count as present, so a layer that runs up to the room's border gets no
    // edge there.
    auto present = [&](int cc, int rr) { return !s.inside(cc, rr) || s.at(cc, rr); };
    // A bit is set where the neighbour is present: north 1, east 2, south 4, west 8. A cell
    // missing only its northern neighbour gives 2 + 4 + 8 = 14. The diagonals go north-east 1,
    // south-east 2, south-west 4, north-west 8.
    int sides = present(c, r - 1) * 1 + present(c + 1, r) * 2 + present(c, r + 1) * 4 +
                present(c - 1, r) * 8;
    int diagonals = present(c + 1, r - 1) * 1 + present(c + 1, r + 1) * 2 +
                    present(c - 1, r + 1) * 4 + present(c - 1, r - 1) * 8;
    std::string name = edge_piece_name(sides, diagonals);
    if (!cat_.has(set, prefix + name)) name = edge_piece_name(sides);
    return prefix + name;
  }

  std::string style(const std::string& set) const {
    auto it = styles_.find(set);
    return it == styles_.end() ? "" : it->second;
  }

  // The pieces one layer rule lays, in row order, before they become tiles.
  struct Laid {
    int c, r;
    std::string piece;
  };

  // Full pieces take the tones of their four grid corners, so neighbouring
  // cells share what lies across their corners and no motif repeats cell by
  // cell. A corner touching any other piece of the layer, or a cell it
  // joins, keeps tone 0, the tone the edge pieces are drawn with. Then
  // pieces with variants spread over them by a fixed hash of the cell.
  void finish_pieces(const std::string& set, const std::string& prefix, const Cells& joined,
                     int depth, std::vector<Laid>& laid) const {
    const std::string full = prefix + "full";
    const int tones = cat_.corner_tones(set, prefix);
    // Mixes depth and tile set into the hash, so layers of different depth or set do not choose
    // the same tones at the same cells. The product wraps, which is well defined for unsigned
    // values.
    const std::uint32_t salt = static_cast<std::uint32_t>(depth) * 2654435761u ^
                               static_cast<std::uint32_t>(background_index(set)) * 40503u;
    if (tones > 0) {
      // Indexed by grid corners, not cells: a map 20 cells wide has 21 corners across, and cell
      // (c, r) owns the corners (c, r) to (c + 1, r + 1).
      Cells other(map_.cols + 1, map_.rows + 1);
      auto mark_corners = [&](int c, int r) {
        for (int dr = 0; dr < 2; ++dr)
          for (int dc = 0; dc < 2; ++dc) other.set(c + dc, r + dr);
      };
      // All marks must be set before the renaming loop below, because it changes the names that
      // this comparison depends on.
      for (const Laid& l : laid)
        if (l.piece != full) mark_corners(l.c, l.r);
      for (int r = 0; r < joined.rows(); ++r)
        for (int c = 0; c < joined.cols(); ++c)
          if (joined.at(c, r)) mark_corners(c, r);
      auto size = patch_sizes_.find(set);
      std::optional<ToneField> field;
      if (size != patch_sizes_.end()) field.emplace(map_.cols, map_.rows, size->second, salt);
      auto tone = [&](int vc, int vr) {
        if (other.at(vc, vr)) return 0;
        if (!field) return corner_tone(vc, vr, salt, tone_weights(set, vc, vr, tones));
        // In a patched set the weights are read at a corner shifted by the field's wander, so the
        // borders between tone zones need not follow the cells they were drawn with.
        auto [dc, dr] = field->wander(vc, vr);
        return field->tone(vc, vr, tone_weights(set, vc + dc, vr + dr, tones));
      };
      for (Laid& l : laid)
        if (l.piece == full)
          l.piece = prefix + corner_piece_name(tone(l.c, l.r), tone(l.c + 1, l.r),
                                               tone(l.c + 1, l.r + 1), tone(l.c, l.r + 1));
    }
    // Runs after the tones, because the number of variants is looked up under the final piece
    // name. Variant 0 is the plain name; the others add # and their number.
    for (Laid& l : laid) {
      int k = variant_of(l.c, l.r, salt, cat_.variants(set, l.piece));
      if (k > 0) l.piece += "#" + std::to_string(k);
    }
  }

  // The weights of each tone at a grid corner: the last `tones` statement
  // covering the cell south-east of it, or all alike.
  std::vector<int> tone_weights(const std::string& set, int vc, int vr, int tones) const {
    auto it = tone_zones_.find(set);
    if (it != tone_zones_.end())
      for (auto z = it->second.rbegin(); z != it->second.rend(); ++z)
        if (z->cells.at(std::clamp(vc, 0, map_.cols - 1), std::clamp(vr, 0, map_.rows - 1))) {
          std::vector<int> w = z->weights;
          // Fits the list to the set's tones: with three tones, weights 2 1 become 2 1 0, so tone
          // 2 is not chosen by weight there, and surplus weights are dropped.
          w.resize(static_cast<std::size_t>(tones), 0);
          return w;
        }
    return std::vector<int>(static_cast<std::size_t>(tones), 1);
  }

  // Tiles are appended in the order of laid, and finish later numbers them in that order, so the
  // order of layer lines decides the tile ids.
  void lay(int bkg, const std::string& set, int depth, std::vector<Laid> laid,
           const std::string& prefix, const Cells& joined) {
    finish_pieces(set, prefix, joined, depth, laid);
    for (const Laid& l : laid) add_tile(bkg, set, l.piece, depth, l.c, l.r);
  }

  void add_tile(int bkg, const std::string& set, const std::string& piece, int depth, int c,
                int r) {
    Piece p = cat_.piece(set, piece);
    // The id stays 0 until finish gives out the real ones.
    map_.tiles.push_back({bkg, p.col, p.row, depth, c, r, 0});
  }

  int layer_count(int depth, int bkg) const {
    int n = 0;
    for (const auto& t : map_.tiles) n += t.depth == depth && t.background == bkg;
    return n;
  }

  // Reads one layer line. Each rule fills laid with cells and piece names, and lay then settles
  // tones and variants and adds the tiles in one step.
  void layer() {
    int depth = number();
    std::string set = word();
    int bkg = background(set);
    std::string how = word();
    int C = map_.cols, R = map_.rows;
    std::vector<Laid> laid;
    std::string prefix = style(set);
    Cells joined(C, R);  // cells beyond the layer that its pieces run on into
    if (how == "edges") {
      Cells s = cells();
      if (more() && words_[pos_] == "against") {
        word();
        // Cells named after against count as neighbours when edge pieces are chosen, so no border
        // is drawn towards them, but nothing is laid on them. Taking s away keeps the layer's own
        // cells out of joined.
        joined = cells() - s;
      }
      if (more() && words_[pos_] == "as") {
        word();
        // Replaces the set's style for this line only.
        prefix = word();
        if (!cat_.has(set, prefix + "full"))
          fail("tile catalogue has no piece " + set + " " + prefix + "full");
      }
      Cells present = s + joined;
      for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
          if (s.at(c, r)) laid.push_back({c, r, edge_piece(set, prefix, present, c, r)});
    } else if (how == "cover") {
      Cells s = cells();
      expect("holes");
      // Limits the holes to the covered area, so the two branches below split s without overlap.
      Cells holes = cells() & s;
      Cells solid = s - holes;
      for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
          if (solid.at(c, r)) {
            // Neighbours are judged against s, holes included, so a solid cell beside a hole keeps
            // its full piece. The border is drawn inside the hole by the lip piece instead.
            laid.push_back({c, r, edge_piece(set, prefix, s, c, r)});
          } else if (holes.at(c, r)) {
            // grass reaches into the hole from every solid neighbour, round the
            // hole's own outline
            auto hole = [&](int cc, int rr) { return !solid.at(cc, rr); };
            // The bits have the opposite sense to edge_piece: they are set where the neighbour is
            // not solid.
            int sides =
                hole(c, r - 1) * 1 + hole(c + 1, r) * 2 + hole(c, r + 1) * 4 + hole(c - 1, r) * 8;
            int diagonals = hole(c + 1, r - 1) * 1 + hole(c + 1, r + 1) * 2 +
                            hole(c - 1, r + 1) * 4 + hole(c - 1, r - 1) * 8;
            std::string name = lip_piece_name(sides, diagonals);
            // An empty name means that the hole cell gets no tile at all.
            if (!name.empty()) {
              if (!cat_.has(set, name)) fail("tile catalogue has no piece " + set + " " + name);
              laid.push_back({c, r, name});
            }
          }
        }
    } else if (how == "piece" || how == "upto") {
      int target = how == "upto" ? number() : 0;
      auto names = piece_list(set);
      Cells s = cells();
      if (how == "upto") {
        // The target counts the whole layer, that is depth and tile set together, including tiles
        // from earlier lines. With a target of 100 and 88 already laid, 12 more are scattered.
        int need = target - layer_count(depth, bkg);
        if (need < 0)
          fail("layer " + std::to_string(depth) + " " + set + " already holds " +
               std::to_string(-need) + " more than " + std::to_string(target));
        Random rnd = random();
        s = scatter(s, need, rnd);
      }
      int k = 0;
      for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
          if (s.at(c, r))
            laid.push_back({c, r,
                            names[static_cast<std::size_t>((c * 7 + r * 13 + k++) %
                                                           static_cast<int>(names.size()))]});
    } else if (how == "rim") {
      Cells pond = cells();
      Cells ring = outline(pond);
      if (more() && words_[pos_] == "within") {
        word();
        ring = ring & cells();
      }
      for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
          if (!ring.at(c, r)) continue;
          // The suffix names the direction in which the pond lies. Straight sides are tested
          // before diagonals, so a ring cell with pond both below and to the right becomes rim_s,
          // not rim_se.
          std::string piece = pond.at(c, r + 1)       ? "rim_s"
                              : pond.at(c, r - 1)     ? "rim_n"
                              : pond.at(c + 1, r)     ? "rim_e"
                              : pond.at(c - 1, r)     ? "rim_w"
                              : pond.at(c + 1, r + 1) ? "rim_se"
                              : pond.at(c - 1, r + 1) ? "rim_sw"
                              : pond.at(c + 1, r - 1) ? "rim_ne"
                                                      : "rim_nw";
          laid.push_back({c, r, piece});
        }
    } else {
      fail("unknown layer rule " + how);
    }
    lay(bkg, set, depth, std::move(laid), prefix, joined);
  }

  int object(const std::string& name) {
    int index = object_index(name);
    if (index < 0) fail("unknown object " + name);
    return index;
  }

  // Stores the top left cell and marks the whole box as occupied, which later place lines and the
  // scenery set then see.
  void put(int obj, int c, int r, int size) {
    map_.scenery.push_back({obj, c, r, 0});
    for (int dr = 0; dr < size; ++dr)
      for (int dc = 0; dc < size; ++dc) occupied_.set(c + dc, r + dr);
  }

  int scenery_count(int obj) const {
    int n = 0;
    for (const auto& s : map_.scenery) n += s.object == obj;
    return n;
  }

  void place() {
    int obj = object(word());
    // Must agree with box_size in the checks, or the walls tested there would differ from the
    // cells kept free here.
    int size = obj == object_index("obj_bush_1") ? 2 : 1;
    bool upto = more() && words_[pos_] == "upto";
    int target = 0;
    if (upto) {
      word();
      target = number();
    }
    Cells s = cells() - occupied_;
    if (!upto) {
      for (int r = 0; r < map_.rows; ++r)
        for (int c = 0; c < map_.cols; ++c)
          if (s.at(c, r)) put(obj, c, r, size);
      return;
    }
    // Counts the object over the whole map, so pieces from earlier lines go towards the target.
    int need = target - scenery_count(obj);
    if (need < 0)
      fail(object_name(obj) + " already placed " + std::to_string(-need) + " more than " +
           std::to_string(target));
    // Random cells of the set where the whole box fits.
    Random rnd = random();
    std::vector<std::pair<int, int>> spots;
    for (int r = 0; r < map_.rows; ++r)
      for (int c = 0; c < map_.cols; ++c)
        if (s.at(c, r)) spots.emplace_back(c, r);
    for (std::size_t i = 0; i < spots.size() && need > 0; ++i) {
      // Swaps a random one of the spots not yet tried into position i, so each spot is tried once
      // at most and the order is random without shuffling more than needed.
      std::swap(spots[i],
                spots[i + static_cast<std::size_t>(rnd.below(static_cast<int>(spots.size() - i)))]);
      auto [c, r] = spots[i];
      bool fits = true;
      for (int dr = 0; dr < size; ++dr)
        for (int dc = 0; dc < size; ++dc)
          fits = fits && s.at(c + dc, r + dr) && !occupied_.at(c + dc, r + dr);
      if (fits) put(obj, c, r, size), --need;
    }
    // Falling short is an error, so a line that succeeds leaves exactly the target number on the
    // map.
    if (need > 0) fail("no room for " + std::to_string(need) + " more " + object_name(obj));
  }

  // Covers every wanted cell with 2 x 2 boxes, going row by row. Where no box fits, the object
  // named after else takes the single cell, and without one the line fails.
  void bushes() {
    int obj = object(word());
    Cells want = cells();
    expect("avoid");
    // Bushes may overlap each other, never the avoided cells.
    Cells avoid = cells();
    int fallback = -1;
    if (more()) {
      expect("else");
      fallback = object(word());
    }
    for (int r = 0; r < map_.rows; ++r)
      for (int c = 0; c < map_.cols; ++c) {
        // Cells already covered by an earlier box are skipped, which keeps the number of bushes
        // down.
        if (!want.at(c, r) || occupied_.at(c, r)) continue;
        bool done = false;
        // Prefer the placement that covers the most wanted cells.
        int best = -1, bc = 0, br = 0;
        // Tries the four boxes that contain the cell, beginning with the one that has it at its
        // top left.
        for (int dr = 0; dr >= -1; --dr)
          for (int dc = 0; dc >= -1; --dc) {
            int c0 = c + dc, r0 = r + dr;
            bool fits = true;
            int gain = 0;
            for (int y = 0; y < 2 && fits; ++y)
              for (int x = 0; x < 2 && fits; ++x) {
                // A box must lie inside the map and touch no avoided cell. occupied_ serves only
                // for its bounds here, so overlapping other scenery is allowed.
                if (!occupied_.inside(c0 + x, r0 + y) || avoid.at(c0 + x, r0 + y)) fits = false;
                gain += want.at(c0 + x, r0 + y);
              }
            // A tie keeps the earlier box. If (5, 3), (6, 3) and (5, 4) are wanted, the box
            // starting at (5, 3) gains 3, and the one starting at (4, 3) gains 2 and is passed
            // over.
            if (fits && gain > best) best = gain, bc = c0, br = r0;
          }
        if (best >= 0) put(obj, bc, br, 2), done = true;
        if (!done && fallback >= 0) put(fallback, c, r, 1), done = true;
        if (!done)
          fail("no 2 x 2 place for " + object_name(obj) + " covering cell " + std::to_string(c) +
               " " + std::to_string(r));
      }
  }

  void statement() {
    std::string w = word();
    if (w == "map") {
      map_.name = word();
      map_.width = number();
      map_.height = number();
      // Rounded up, so a partial cell at the border still counts: a width of 650 gives 681 / 32 =
      // 21 columns.
      map_.cols = (map_.width + 31) / 32;
      map_.rows = (map_.height + 31) / 32;
      // Needs the sizes just computed; scenery placed from here on is marked in it.
      occupied_ = Cells(map_.cols, map_.rows);
    } else if (w == "tile_ids") {
      map_.first_tile_id = number();
      map_.last_tile_id = number();
    } else if (w == "scenery_ids") {
      map_.first_scenery_id = number();
      map_.last_scenery_id = number();
    } else if (w == "seed") {
      seed_ = static_cast<unsigned>(number());
    } else if (w == "set") {
      std::string name = word();
      expect("=");
      // The expression is worked out now and its result stored, so later changes to the sets it
      // used have no effect. The right side is evaluated first, so a set may be redefined from its
      // own old value.
      map_.sets[name] = cells();
    } else if (w == "count") {
      // Prints the size of a set while drawing a map.
      std::string label = words_[pos_];
      std::fprintf(stderr, "mapc: %s:%d: %s holds %d cells\n", path_.c_str(), line_, label.c_str(),
                   cells().count());
    } else if (w == "style") {
      std::string set = word();
      background(set);
      std::string prefix = word();
      if (!cat_.has(set, prefix + "full"))
        fail("tile catalogue has no piece " + set + " " + prefix + "full");
      styles_[set] = prefix;
    } else if (w == "tones") {
      // tones <set> <weight of tone 0> <weight of tone 1> ... <cells>
      std::string set = word();
      background(set);
      ToneZone z;
      while (more() && std::isdigit(static_cast<unsigned char>(words_[pos_][0])))
        z.weights.push_back(number());
      if (z.weights.empty()) fail("tones needs a weight for each tone");
      z.cells = cells();
      // Tones, patches and styles are read while a layer is laid, so they affect only layer lines
      // that come after them.
      tone_zones_[set].push_back(z);
    } else if (w == "patches") {
      // patches <set> <cells across>: its corner tones lie in patches
      std::string set = word();
      background(set);
      int size = number();
      if (size < 2) fail("patches are 2 cells across or more");
      patch_sizes_[set] = size;
    } else if (w == "layer") {
      layer();
    } else if (w == "tile") {
      int depth = number();
      std::string set = word();
      std::string piece = word();
      int c = number(), r = number();
      // A single tile keeps the exact piece named: it gets no style prefix, corner tones or
      // variant.
      add_tile(background(set), set, piece, depth, c, r);
    } else if (w == "place") {
      place();
    } else if (w == "bushes") {
      bushes();
    } else if (w == "variant") {
      std::string name = word();
      Variant::Edit e;
      std::string how = word();
      e.renumber = how == "renumber";
      if (!e.renumber && how != "remove") fail("variant edits are remove or renumber");
      e.x = number();
      e.y = number();
      e.depth = number();
      if (e.renumber) e.id = number();
      // Edits are only recorded here, in file order, and several lines may add to the same
      // variant. compose applies them when a room asks for the variant.
      map_.variants[name].edits.push_back(e);
    } else {
      fail("unknown statement " + w);
    }
    // Words left over mean the line was not understood in full, so they are refused.
    if (more()) fail("unexpected " + words_[pos_]);
  }

  void finish() {
    need_map();
    // Ids spread evenly over their ranges, in order.
    int n = static_cast<int>(map_.tiles.size());
    // The first tile gets the first id and the last tile the last: four tiles over 1000 to 1009
    // get 1000, 1003, 1006 and 1009. A single tile is handled apart because n - 1 would be zero,
    // and the product is formed in long long so that it cannot overflow an int.
    for (int i = 0; i < n; ++i)
      map_.tiles[static_cast<std::size_t>(i)].id =
          n == 1 ? map_.first_tile_id
                 : map_.first_tile_id +
                       static_cast<int>(static_cast<long long>(i) *
                                        (map_.last_tile_id - map_.first_tile_id) / (n - 1));
    // Scenery is numbered from top to bottom and left to right, whatever the order of the lines
    // that placed it. Tiles keep the order they were laid in.
    std::stable_sort(
        map_.scenery.begin(), map_.scenery.end(),
        [](const Scenery& a, const Scenery& b) { return a.r != b.r ? a.r < b.r : a.c < b.c; });
    int m = static_cast<int>(map_.scenery.size());
    // m distinct ids need a span of at least m - 1. Three pieces over 10 to 11 would get 10, 10
    // and 11.
    if (m > 1 && map_.last_scenery_id - map_.first_scenery_id < m - 1)
      throw std::runtime_error(path_ + ": scenery_ids " + std::to_string(map_.first_scenery_id) +
                               "-" + std::to_string(map_.last_scenery_id) +
                               " hold fewer ids than the " + std::to_string(m) +
                               " scenery instances");
    for (int i = 0; i < m; ++i)
      map_.scenery[static_cast<std::size_t>(i)].id =
          m == 1 ? map_.first_scenery_id
                 : map_.first_scenery_id +
                       static_cast<int>(static_cast<long long>(i) *
                                        (map_.last_scenery_id - map_.first_scenery_id) / (m - 1));
  }

  std::string path_;
  // Catalogue and actors are held by reference, so both must live until run returns.
  const Catalogue& cat_;
  const std::vector<Instance>& actors_;
  Map map_;
  Cells occupied_;
  std::vector<std::string> words_;
  // Next unread word of the line; run sets it back to 0 for each line.
  std::size_t pos_ = 0;
  int line_ = 0;
  unsigned seed_ = 1;
  std::optional<int> draw_;                    // this line's draw, if it names one
  bool drew_ = false;                          // whether this line's random rules used it
  std::map<int, int> draw_lines_;              // draw -> the line that names it
  std::map<std::string, std::string> styles_;  // set -> prefix of its edge pieces
  struct ToneZone {
    std::vector<int> weights;
    Cells cells;
  };
  std::map<std::string, std::vector<ToneZone>> tone_zones_;  // set -> zones, later ones win
  std::map<std::string, int> patch_sizes_;  // set -> how many cells its tone patches span
};

}  // namespace

// Throws if the file cannot be opened, and passes on errors from the lines with path and line
// number in front.
Map build_map(const std::string& path, const Catalogue& catalogue,
              const std::vector<Instance>& actors) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read map " + path);
  return Builder(path, catalogue, actors).run(in);
}

// Builds from text in memory, with name standing in for the path in messages. There are no actors,
// so near yields no cells. The empty list is a temporary that lives until the end of the return
// statement, long enough for run.
Map build_map_text(const std::string& name, const std::string& text, const Catalogue& catalogue) {
  std::istringstream in(text);
  return Builder(name, catalogue, {}).run(in);
}

}  // namespace mapc
