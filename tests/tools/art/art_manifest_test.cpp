// Structure of the generated art: the resource set, frame counts and origins
// the game's clocks rely on, repeat-safe sizes, boxes and colour rules.
#include "tests/tools/art/manifest.h"
#include "tools/mapc/catalogue.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/names.h"
#include "tools/mapc/preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Named {
  int id;
  const char* name;
};
const std::vector<Named> kSprites = {
#define TAMBERLOW_SPRITE(id, name) {id, #name},
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
};
const std::vector<Named> kBackgrounds = {
#define TAMBERLOW_BACKGROUND(id, name) {id, #name},
#include "runtime/background_index.def"
#undef TAMBERLOW_BACKGROUND
};

bool pow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

const mapc::Catalogue& catalogue() {
  static const mapc::Catalogue c = mapc::Catalogue::load(TAMBERLOW_PIECES);
  return c;
}

const ArtEntry& sprite(const std::string& name) {
  static const ArtEntry none{};
  auto it = art_manifest().sprites.find(name);
  return it == art_manifest().sprites.end() ? none : it->second;
}

TEST(ArtSet, ExactlyTheNamedSpritesAndBackgroundsWithTheirIds) {
  const ArtManifest& m = art_manifest();
  ASSERT_EQ(m.sprites.size(), 174u);
  ASSERT_EQ(m.backgrounds.size(), 26u);
  std::set<int> ids;
  for (const Named& s : kSprites) {
    ASSERT_TRUE(m.sprites.count(s.name)) << s.name;
    EXPECT_EQ(m.sprites.at(s.name).id, s.id) << s.name;
    ids.insert(s.id);
  }
  for (int gap : {0, 1, 7, 8, 13, 14, 19, 20, 25, 30, 31, 32, 108, 125, 172, 183, 185, 186, 192})
    EXPECT_FALSE(ids.count(gap)) << gap;
  for (const Named& b : kBackgrounds) {
    ASSERT_TRUE(m.backgrounds.count(b.name)) << b.name;
    EXPECT_EQ(m.backgrounds.at(b.name).id, b.id);
  }
}

TEST(ArtSet, EveryPictureHasItsFramesSideBySide) {
  for (const auto& [name, e] : art_manifest().sprites) {
    ArtImage img(e.png);
    EXPECT_EQ(img.width(), e.frames * e.width) << name;
    EXPECT_EQ(img.height(), e.height) << name;
    EXPECT_TRUE(e.left <= e.right && e.top <= e.bottom && e.left >= 0 && e.top >= 0 &&
                e.right < e.width && e.bottom < e.height)
        << name;
  }
}

// Every layer of a row shares the frame count of spr_hood_<row>_up, its size
// and its origin, so the eight layers line up under one frame clock.
TEST(Characters, RowsShareFrameCountSizeAndOrigin) {
  struct Row {
    const char* row;
    int frames;
    std::vector<const char*> parts;
  };
  const std::vector<Row> rows = {
      {"stand",
       1,
       {"hood", "robe", "shoes", "robepants", "beltrope", "bodymalewhite", "bodyskeleton"}},
      {"spellcast",
       7,
       {"hood", "robe", "shoes", "robepants", "beltrope", "bodymalewhite", "bodyskeleton",
        "redgloweyes", "armorhands"}},
      {"walk",
       8,
       {"hood", "robe", "shoes", "robepants", "beltrope", "bodymalewhite", "bodyskeleton"}},
      {"slash", 7, {"hood", "bodyskeleton"}},
  };
  const ArtEntry& ref = sprite("spr_hood_stand_up");
  for (const Row& r : rows) {
    const ArtEntry& clock = sprite(std::string("spr_hood_") + r.row + "_up");
    EXPECT_EQ(clock.frames, r.frames) << r.row;
    for (const char* part : r.parts)
      for (const char* facing : {"up", "left", "down", "right"}) {
        std::string name = std::string("spr_") + part + "_" + r.row + "_" + facing;
        const ArtEntry& e = sprite(name);
        EXPECT_EQ(e.frames, clock.frames) << name;
        EXPECT_EQ(e.width, ref.width) << name;
        EXPECT_EQ(e.height, ref.height) << name;
        EXPECT_EQ(e.xorigin, ref.xorigin) << name;
        EXPECT_EQ(e.yorigin, ref.yorigin) << name;
      }
  }
  // Drawn 25 px above the ground point, the picture stays within the
  // 64-pixel cull margin.
  EXPECT_LE(ref.xorigin, 64);
  EXPECT_LE(ref.width - ref.xorigin, 64);
  EXPECT_LE(ref.yorigin + 25, 64);
  EXPECT_LE(ref.height - ref.yorigin - 25, 64);
}

// Pixels of one frame of a layer (x, y in the frame) that show in the
// stacked figure: opaque, and not covered by any layer drawn after it.
std::vector<std::pair<int, int>> showing(const std::string& layer,
                                         const std::vector<std::string>& over, int frame) {
  const ArtEntry& e = sprite(layer);
  ArtImage img(e.png);
  std::vector<std::unique_ptr<ArtImage>> covers;
  for (const std::string& o : over) covers.push_back(std::make_unique<ArtImage>(sprite(o).png));
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < e.height; ++y)
    for (int x = 0; x < e.width; ++x) {
      if (img.at(frame * e.width + x, y).a < 160) continue;
      bool hidden = false;
      for (const auto& c : covers) hidden = hidden || c->at(frame * e.width + x, y).a > 128;
      if (!hidden) out.emplace_back(x, y);
    }
  return out;
}

// The wizard's walk strides: the feet show below the robe in every frame and
// move well apart and back over the eight frames, seen from every side.
TEST(Characters, WalkStridesThroughItsEightFrames) {
  for (const char* facing : {"down", "up", "left", "right"}) {
    SCOPED_TRACE(facing);
    bool profile = std::string(facing) == "left" || std::string(facing) == "right";
    double least = 1e9, most = -1e9;
    for (int f = 0; f < 8; ++f) {
      std::string row = std::string("_walk_") + facing;
      auto feet = showing("spr_shoes" + row,
                          {"spr_robepants" + row, "spr_robe" + row, "spr_hood" + row}, f);
      ASSERT_GT(feet.size(), 8u) << "frame " << f << ": the feet hide under the robe";
      // profiles: how far apart the feet are; front and back: how far
      // one foot stands above the other
      double a = 0, b = 0;
      int na = 0, nb = 0;
      for (auto [x, y] : feet) {
        if (x < 32)
          a += profile ? x : y, ++na;
        else
          b += profile ? x : y, ++nb;
      }
      double spread = profile ? 0 : (na && nb ? a / na - b / nb : 0);
      if (profile) {
        int lo = 64, hi = -1;
        for (auto [x, y] : feet) lo = std::min(lo, x), hi = std::max(hi, x);
        spread = hi - lo;
      }
      least = std::min(least, spread);
      most = std::max(most, spread);
    }
    EXPECT_GE(most - least, profile ? 8.0 : 4.0) << "the stride barely moves";
  }
}

// Casting, the lich lord's bony hands rise clear of its robe and hood.
TEST(Characters, LichHandsStandClearOfTheRobeInTheCast) {
  for (const char* facing : {"down", "up", "left", "right"}) {
    std::string row = std::string("_spellcast_") + facing;
    auto bones = showing("spr_bodyskeleton" + row,
                         {"spr_shoes" + row, "spr_robe" + row, "spr_robepants" + row,
                          "spr_hood" + row, "spr_beltrope" + row},
                         3);
    int outside = 0;
    for (auto [x, y] : bones) outside += std::abs(x - 32) > 10 && y < 50;
    EXPECT_GE(outside, 12) << facing;
  }
}

TEST(Characters, EmptyLayerIsOneTransparentFrame) {
  const ArtEntry& e = sprite("spr_empty");
  ASSERT_EQ(e.frames, 1);
  ArtImage img(e.png);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) EXPECT_EQ(img.at(x, y).a, 0);
}

TEST(Frames, CountsTheFrameClocksNeed) {
  struct Case {
    const char* name;
    int min, max;
  };
  const Case cases[] = {
      {"spr_explosion", 17, 1000}, {"spr_spikes1", 10, 10},          {"spr_spikes1_ice", 10, 10},
      {"spr_fire1", 10, 1000},     {"spr_energy_orb", 1, 1},         {"spr_bolt", 1, 1},
      {"spr_cup", 1, 1},           {"spr_symbol_1", 1, 1},           {"spr_slime_circle", 1, 1},
      {"spr_question_mark", 1, 1}, {"spr_summoning_circle_1", 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_GE(sprite(c.name).frames, c.min) << c.name;
    EXPECT_LE(sprite(c.name).frames, c.max) << c.name;
  }
  // Facing sprites share one clock, so all four have one count.
  for (const char* stem : {"spr_ghost_", "spr_slime_"}) {
    int n = sprite(std::string(stem) + "up").frames;
    for (const char* f : {"left", "down", "right"})
      EXPECT_EQ(sprite(std::string(stem) + f).frames, n) << stem << f;
  }
}

// Pieces drawn by part and repeated must be powers of two in the repeated
// direction, or padding gaps show.
TEST(Sizes, RepeatedPiecesArePowersOfTwo) {
  struct Case {
    const char* name;
    bool width, height;
  };
  const Case cases[] = {
      {"spr_healthbar_part2", true, false}, {"spr_manabar_part2", true, false},
      {"spr_scroll_2_2", true, true},       {"spr_scroll_1_2", true, false},
      {"spr_scroll_3_2", true, false},      {"spr_scroll_2_1", false, true},
      {"spr_scroll_2_3", false, true},
  };
  for (const Case& c : cases) {
    const ArtEntry& e = sprite(c.name);
    if (c.width) {
      EXPECT_TRUE(pow2(e.width)) << c.name << " width " << e.width;
    }
    if (c.height) {
      EXPECT_TRUE(pow2(e.height)) << c.name << " height " << e.height;
    }
  }
  const ArtEntry& edge = sprite("spr_scroll_2_1");
  EXPECT_EQ(sprite("spr_scroll_1_2").height, edge.height);
  EXPECT_EQ(sprite("spr_scroll_3_2").height, edge.height);
  EXPECT_EQ(sprite("spr_scroll_2_3").width, edge.width);
  EXPECT_LE(edge.width, 40);
  EXPECT_LE(edge.height, 40);
  for (const auto& [name, b] : art_manifest().backgrounds) {
    EXPECT_TRUE(pow2(b.width) && pow2(b.height)) << name;
    EXPECT_GE(b.width, 32) << name;
    EXPECT_GE(b.height, 32) << name;
  }
  EXPECT_GE(art_manifest().backgrounds.at("bkg_mountains_1").width, 64);
  EXPECT_GE(art_manifest().backgrounds.at("bkg_mountains_1").height, 128);
}

TEST(Sizes, ScrollCornersHaveTheirOriginOnTheInnerCorner) {
  struct Case {
    const char* name;
    bool right, bottom;  // the inner corner lies on the picture's right / bottom side
  };
  const Case cases[] = {{"spr_scroll_1_1", true, true},
                        {"spr_scroll_1_3", false, true},
                        {"spr_scroll_3_1", true, false},
                        {"spr_scroll_3_3", false, false}};
  const ArtEntry& edge = sprite("spr_scroll_2_1");
  for (const Case& c : cases) {
    const ArtEntry& e = sprite(c.name);
    EXPECT_EQ(e.xorigin, c.right ? e.width : 0) << c.name;
    EXPECT_EQ(e.yorigin, c.bottom ? e.height : 0) << c.name;
    EXPECT_GE(e.width, edge.width) << c.name;
    EXPECT_GE(e.height, edge.height) << c.name;
  }
}

TEST(Sizes, BarsLineUpOnTheBarLine) {
  for (const char* stem : {"spr_healthbar_part", "spr_manabar_part"}) {
    const ArtEntry& p1 = sprite(std::string(stem) + "1");
    const ArtEntry& p3 = sprite(std::string(stem) + "3");
    EXPECT_EQ(p1.xorigin, 0) << stem;
    EXPECT_EQ(p1.yorigin, 5) << stem;
    EXPECT_LE(p1.width + p3.width, 32) << stem;
    for (int k = 1; k <= 3; ++k)
      EXPECT_GE(sprite(std::string(stem) + std::to_string(k)).height, 11) << stem << k;
  }
}

TEST(Sizes, IconsAndFrameAreCentredSquares) {
  for (const char* name :
       {"spr_icon_energy_orb", "spr_icon_energy_orb_fire", "spr_icon_spikes", "spr_icon_spikes_ice",
        "spr_icon_slime_green", "spr_icon_slime_red", "spr_icon_frame1"}) {
    const ArtEntry& e = sprite(name);
    EXPECT_EQ(e.width, 256) << name;
    EXPECT_EQ(e.height, 256) << name;
    EXPECT_EQ(e.xorigin, 128) << name;
    EXPECT_EQ(e.yorigin, 128) << name;
    EXPECT_EQ(e.frames, 1) << name;
  }
}

// Boxes relative to the origin, in pixels (inclusive), as the level checks
// and the movement rules assume them.
TEST(Masks, BoxesKeepTheGamePlayable) {
  struct Case {
    const char* name;
    int left, top, right, bottom;
  };
  const Case exact[] = {
      {"spr_mask_standard_obstacle", 0, 0, 31, 31},
      {"spr_mask_big_obstacle", 0, 0, 63, 63},
  };
  for (const Case& c : exact) {
    const ArtEntry& e = sprite(c.name);
    EXPECT_EQ(e.left - e.xorigin, c.left) << c.name;
    EXPECT_EQ(e.top - e.yorigin, c.top) << c.name;
    EXPECT_EQ(e.right - e.xorigin, c.right) << c.name;
    EXPECT_EQ(e.bottom - e.yorigin, c.bottom) << c.name;
  }
  const ArtEntry& unit = sprite("spr_mask_standard");
  int w = unit.right - unit.left + 1, h = unit.bottom - unit.top + 1;
  EXPECT_LE(w, 24);
  EXPECT_LE(h, 16);
  // around the ground point, so centre-to-centre reach means what it says
  EXPECT_LE(std::abs((unit.left + unit.right) - 2 * unit.xorigin), 1);
  EXPECT_LE(std::abs((unit.top + unit.bottom) - 2 * unit.yorigin), 1);
  // a slash of 50 reaches a touching neighbour from any side, diagonals too
  EXPECT_LT(std::hypot(w, h), 50.0);
  // missiles' masks are smaller than the units they must hit
  EXPECT_LT(sprite("spr_mask_small").right - sprite("spr_mask_small").left, w);
  EXPECT_LT(sprite("spr_mask_tiny").right - sprite("spr_mask_tiny").left,
            sprite("spr_mask_small").right - sprite("spr_mask_small").left);
}

// Pictures the code tints multiply a grey texture: any colour would shift
// the tint.
TEST(Colours, TintedGlowsAreNeutralGrey) {
  for (const char* name :
       {"spr_energy_orb", "spr_bolt", "spr_orb_tiny", "spr_summoning_circle_1"}) {
    const ArtEntry& e = sprite(name);
    ArtImage img(e.png);
    int seen = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        Rgba p = img.at(x, y);
        if (p.a < 32) continue;
        ++seen;
        ASSERT_LE(std::abs(p.r - p.g), 4) << name << " at " << x << "," << y;
        ASSERT_LE(std::abs(p.g - p.b), 4) << name << " at " << x << "," << y;
      }
    EXPECT_GT(seen, 0) << name;
  }
}

double channel_spread(const ArtEntry& e, int channel) {
  ArtImage img(e.png);
  double sum = 0, sq = 0;
  int n = 0;
  for (int y = 0; y < e.height; ++y)
    for (int x = 0; x < e.width; ++x) {
      Rgba p = img.at(x, y);
      if (p.a < 200) continue;
      double v = channel == 0 ? p.r : channel == 1 ? p.g : p.b;
      sum += v;
      sq += v * v;
      ++n;
    }
  if (n == 0) return 0;
  double mean = sum / n;
  return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

// The red slime keeps only red; the lich lord's clothes only green; its belt
// mostly red. Their shape must survive in that channel: the clothes' green
// runs from deep folds to lit crowns, and stays bright enough to read.
TEST(Colours, TintedPicturesKeepTheirShapeInTheKeptChannel) {
  struct Case {
    const char* name;
    int channel;
    double min_spread;  // the kept channel's standard deviation
    double min_mean;    // and its mean
  };
  const Case cases[] = {
      {"spr_slime_right", 0, 12, 100},         {"spr_slime_circle", 0, 12, 90},
      {"spr_robe_walk_down", 1, 30, 100},      {"spr_hood_stand_down", 1, 30, 85},
      {"spr_robepants_walk_right", 1, 16, 70}, {"spr_shoes_stand_down", 1, 12, 60},
      {"spr_beltrope_stand_down", 0, 12, 120},
  };
  for (const Case& c : cases) {
    const ArtEntry& e = sprite(c.name);
    EXPECT_GT(channel_spread(e, c.channel), c.min_spread) << c.name;
    ArtImage img(e.png);
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        Rgba p = img.at(x, y);
        if (p.a < 200) continue;
        sum += c.channel == 0 ? p.r : p.g;
        ++n;
      }
    ASSERT_GT(n, 0) << c.name;
    EXPECT_GT(sum / n, c.min_mean) << c.name;
  }
}

// The wizard's robe is blue, not a pale lavender: blue leads, red stays low.
TEST(Colours, TheRobeIsBlue) {
  for (const char* name : {"spr_robe_stand_down", "spr_hood_walk_left"}) {
    ArtImage img(sprite(name).png);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        Rgba p = img.at(x, y);
        if (p.a < 200) continue;
        r += p.r, g += p.g, b += p.b, ++n;
      }
    ASSERT_GT(n, 0) << name;
    EXPECT_GT(b / n, r / n + 80) << name;
    EXPECT_GT(b / n, g / n + 40) << name;
  }
}

// A help picture is drawn at the view centre with the scroll around it: the
// scroll must stay inside the 500 x 500 view and off the minimap square.
TEST(HelpPictures, FitTheScrollInsideTheView) {
  const ArtEntry& edge = sprite("spr_scroll_2_1");
  for (const char* name : {"spr_keys_movement", "spr_keys_orb", "spr_keys_spikes",
                           "spr_keys_escape", "spr_keys_text", "spr_keys_slimes"}) {
    const ArtEntry& e = sprite(name);
    EXPECT_EQ(e.xorigin, e.width / 2) << name;
    EXPECT_EQ(e.yorigin, e.height / 2) << name;
    EXPECT_EQ(e.frames, 1) << name;
    double left = 250 - e.width / 2.0 - edge.width, right = 250 + e.width / 2.0 + edge.width;
    double top = 250 - e.height / 2.0 - edge.height, bottom = 250 + e.height / 2.0 + edge.height;
    EXPECT_GE(left, 0) << name;
    EXPECT_GE(top, 0) << name;
    EXPECT_LE(right, 500) << name;
    EXPECT_LE(bottom, 500) << name;
    bool on_minimap = right > 420 && bottom > 420;
    EXPECT_FALSE(on_minimap) << name;
  }
  const ArtEntry& menu = sprite("spr_keys_menu");
  EXPECT_EQ(menu.xorigin, menu.width / 2);
  EXPECT_EQ(menu.yorigin, menu.height / 2);
  EXPECT_LE(400 + menu.height / 2, 460);  // inside the title parchment
}

// Every piece the level maps list exists: its cell lies inside its sheet and
// shows something.
TEST(Tiles, EveryListedPieceIsDrawnAtItsCell) {
  int checked = 0;
  std::map<std::string, std::unique_ptr<ArtImage>> sheets;
  for (const auto& l : catalogue().all()) {
    const std::string& bg = l.background;
    const std::string& piece = l.name;
    int col = l.piece.col, row = l.piece.row;
    auto it = art_manifest().backgrounds.find(bg);
    ASSERT_NE(it, art_manifest().backgrounds.end()) << bg;
    const ArtEntry& b = it->second;
    ASSERT_LE(32 * (col + 1), b.width) << bg << " " << piece;
    ASSERT_LE(32 * (row + 1), b.height) << bg << " " << piece;
    auto& sheet = sheets[bg];
    if (!sheet) sheet = std::make_unique<ArtImage>(b.png);
    const ArtImage& img = *sheet;
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) opaque += img.at(32 * col + x, 32 * row + y).a > 0;
    EXPECT_GT(opaque, 8) << bg << " " << piece;
    if (piece == "full") {
      EXPECT_EQ(opaque, 32 * 32) << bg << " full piece has holes";
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

// The chapter 2 wall pieces beside the mountain edge set (cols 4-7, piece
// m = N + 2E + 4S + 8W at col 4 + m % 4, row m / 4) sink into the void
// colour (50, 33, 37) on every open side, so walls meet the void seamlessly.
TEST(Tiles, VoidSideWallsFadeIntoTheVoidColour) {
  const ArtEntry& b = art_manifest().backgrounds.at("bkg_mountains_1");
  ASSERT_GE(b.width, 256);
  ArtImage img(b.png);
  for (int m = 0; m < 15; ++m) {
    int x0 = 32 * (4 + m % 4), y0 = 32 * (m / 4);
    struct Side {
      int bit, x, y;
    };
    const Side sides[] = {{1, 16, 0}, {2, 31, 16}, {4, 16, 31}, {8, 0, 16}};
    for (const Side& s : sides) {
      if (m & s.bit) continue;  // a neighbour wall there: no void
      Rgba p = img.at(x0 + s.x, y0 + s.y);
      EXPECT_EQ(p.a, 255) << "piece " << m;
      EXPECT_LE(std::abs(p.r - 50) + std::abs(p.g - 33) + std::abs(p.b - 37), 3)
          << "piece " << m << " side " << s.bit;
    }
    Rgba centre = img.at(x0 + 16, y0 + 16);
    if (m == 5 || m == 10) {
      EXPECT_GT(std::abs(centre.r - 50) + std::abs(centre.g - 33), 20) << "piece " << m;
    }
  }
}

}  // namespace

namespace {

double colour_step(const ArtImage& img, int x0, int y0, int xa, int ya, int xb, int yb) {
  Rgba a = img.at(x0 + xa, y0 + ya), b = img.at(x0 + xb, y0 + yb);
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A full ground piece repeats without a visible seam: the step across its
// wrap-around edge is no larger than the steps inside it.
TEST(Tiles, FullGroundPiecesRepeatWithoutSeams) {
  for (const auto& [name, b] : art_manifest().backgrounds) {
    // laid flagstones have a joint on the cell edge by design, like the one inside
    if (name == "bkg_floor_2") continue;
    for (const auto& [piece, where] : catalogue().pieces_of(name)) {
      if (piece != "full") continue;
      int col = where.col, row = where.row;
      ArtImage img(b.png);
      int x0 = 32 * col, y0 = 32 * row;
      double seam = 0, inside = 0;
      for (int k = 0; k < 32; ++k) {
        seam += colour_step(img, x0, y0, 31, k, 0, k) + colour_step(img, x0, y0, k, 31, k, 0);
        for (int j = 0; j < 31; ++j)
          inside +=
              colour_step(img, x0, y0, j, k, j + 1, k) + colour_step(img, x0, y0, k, j, k, j + 1);
      }
      seam /= 64;
      inside /= 64 * 31;
      EXPECT_LE(seam, inside * 2.0 + 6) << name << " seam " << seam << " inside " << inside;
    }
  }
}

}  // namespace

namespace {

// Edge pieces line up across cells: a north rim meets the next north rim
// at the same height, a west rim the next west rim at the same depth.
TEST(Tiles, EdgeRimsLineUpAcrossCells) {
  int checked = 0;
  for (const auto& l : catalogue().all()) {
    const std::string& bg = l.background;
    // variants too: their rims wander only inside the cell
    std::string piece = l.name.substr(0, l.name.find('#'));
    if (piece != "open_n" && piece != "open_w") continue;
    int col = l.piece.col, row = l.piece.row;
    const ArtEntry& b = art_manifest().backgrounds.at(bg);
    ArtImage img(b.png);
    int x0 = 32 * col, y0 = 32 * row;
    int worst = 0;
    for (int k = 0; k < 32; ++k) {
      int a = piece == "open_n" ? img.at(x0 + 31, y0 + k).a : img.at(x0 + k, y0 + 31).a;
      int c = piece == "open_n" ? img.at(x0, y0 + k).a : img.at(x0 + k, y0).a;
      worst = std::max(worst, std::abs(a - c));
    }
    EXPECT_LE(worst, 96) << bg << " " << piece;
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

}  // namespace

namespace {

// Pieces of a background's sheet by name, from the catalogue.
std::map<std::string, std::pair<int, int>> pieces_of(const std::string& background) {
  std::map<std::string, std::pair<int, int>> out;
  for (const auto& [name, p] : catalogue().pieces_of(background)) out[name] = {p.col, p.row};
  return out;
}

// An inner corner leaves its corner open and meets the rims of the two
// neighbours beside it: the cell above or below is open on the corner's
// side, the cell beside it open towards the corner's row.
TEST(Tiles, InnerCornersMeetTheirNeighbours) {
  struct Corner {
    const char* name;
    int cx, cy;            // the corner pixel
    const char* vertical;  // the neighbour above or below
    int our_row, their_row;
    const char* horizontal;  // the neighbour beside
    int our_col, their_col;
  };
  const Corner corners[] = {
      {"ne", 31, 0, "open_e", 0, 31, "open_n", 31, 0},
      {"se", 31, 31, "open_e", 31, 0, "open_s", 31, 0},
      {"sw", 0, 31, "open_w", 31, 0, "open_s", 0, 31},
      {"nw", 0, 0, "open_w", 0, 31, "open_n", 0, 31},
  };
  int checked = 0;
  for (const auto& [name, b] : art_manifest().backgrounds) {
    auto pieces = pieces_of(name);
    ArtImage img(b.png);
    for (const char* prefix : {"", "cave_"}) {
      std::string p = prefix;
      if (!pieces.count(p + "full_in_ne")) continue;
      auto at = [&](const std::string& piece, int x, int y) {
        auto [col, row] = pieces.at(p + piece);
        return img.at(32 * col + x, 32 * row + y);
      };
      for (const Corner& c : corners) {
        std::string piece = std::string("full_in_") + c.name;
        SCOPED_TRACE(name + " " + p + piece);
        EXPECT_LT(at(piece, c.cx, c.cy).a, 128);  // kerbed floors have a narrow rim
        EXPECT_EQ(at("full", c.cx, c.cy).a, 255);
        EXPECT_EQ(at(piece, 31 - c.cx, 31 - c.cy).a, 255);
        // across the seam the rim steps no more than it does from one
        // pixel to the next inside the piece (ragged rims step a lot)
        int worst = 0, inside = 0;
        int row_in = c.our_row == 0 ? 1 : 30, col_in = c.our_col == 0 ? 1 : 30;
        for (int k = 0; k < 32; ++k) {
          worst = std::max(worst,
                           std::abs(at(piece, k, c.our_row).a - at(c.vertical, k, c.their_row).a));
          worst = std::max(
              worst, std::abs(at(piece, c.our_col, k).a - at(c.horizontal, c.their_col, k).a));
          inside = std::max(inside, std::abs(at(piece, k, c.our_row).a - at(piece, k, row_in).a));
          inside = std::max(inside, std::abs(at(piece, c.our_col, k).a - at(piece, col_in, k).a));
        }
        EXPECT_LE(worst, std::max(96, inside + 24));
        ++checked;
      }
      // the full pieces of every mix of corner tones are whole
      for (int k = 0; k < 81; ++k) {
        std::string v = std::string("full_c") + char('0' + k / 27) + char('0' + k / 9 % 3) +
                        char('0' + k / 3 % 3) + char('0' + k % 3);
        ASSERT_TRUE(pieces.count(p + v)) << name << " " << p << v;
        int opaque = 0;
        for (int j = 0; j < 32; ++j)
          for (int i = 0; i < 32; ++i) opaque += at(v, i, j).a == 255;
        EXPECT_EQ(opaque, 32 * 32) << name << " " << p << v;
      }
    }
  }
  EXPECT_GE(checked, 40);
}

}  // namespace

namespace {

// Laid as a map lays them, a blob of every ground joins at every cell side:
// the step from one tile to the next is no larger than the steps inside the
// tiles next to it.
TEST(Tiles, GroundsJoinAtEveryCellSideOfAMap) {
  for (const auto& [set, prefix] :
       std::vector<std::pair<std::string, std::string>>{{"bkg_grass_1", ""},
                                                        {"bkg_dirt_1", ""},
                                                        {"bkg_water_1", ""},
                                                        {"bkg_water_1", "cave_"},
                                                        {"bkg_mountains_1", ""},
                                                        {"bkg_lava_1", ""},
                                                        {"bkg_lavarock_1", ""},
                                                        {"bkg_dirt_night_1", ""},
                                                        {"bkg_grass_2", ""}}) {
    SCOPED_TRACE(set + " " + prefix);
    std::string text = "map blob 640 640\ntile_ids 1 400\nseed 9\n";
    if (!prefix.empty()) text += "style " + set + " " + prefix + "\n";
    text += "layer 0 " + set + " edges growto 170 (cell 10 10) within rect 1 1 18 18 draw " +
            std::to_string(prefix.empty() ? 4 : 5) + "\n";
    mapc::Map m = mapc::build_map_text("blob", text, catalogue());
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(
        (art_manifest().dir + "/" + art_manifest().backgrounds.at(set).png).c_str());
    cairo_surface_t* field = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 640);
    cairo_t* cr = cairo_create(field);
    mapc::draw_tiles(cr, m.tiles, catalogue(), {{mapc::background_index(set), sheet}});
    cairo_destroy(cr);
    cairo_surface_flush(field);
    std::set<std::pair<int, int>> cells;
    for (const auto& t : m.tiles) cells.insert({t.c, t.r});
    auto px = [&](int x, int y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          cairo_image_surface_get_data(field) + y * cairo_image_surface_get_stride(field));
      std::uint32_t v = row[x];
      return std::array<int, 4>{int(v >> 24), int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
    };
    auto step = [&](int x0, int y0, int x1, int y1) {
      auto a = px(x0, y0), b = px(x1, y1);
      return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) +
             std::abs(a[3] - b[3]);
    };
    double seam = 0, inside = 0;
    int seams = 0;
    for (const auto& [c, r] : cells) {
      for (int k = 0; k < 32; ++k) {
        if (cells.count({c + 1, r})) {  // across the east side, and one pixel to each side of it
          int x = c * 32 + 31, y = r * 32 + k;
          seam += step(x, y, x + 1, y);
          inside += (step(x - 1, y, x, y) + step(x + 1, y, x + 2, y)) / 2.0;
          ++seams;
        }
        if (cells.count({c, r + 1})) {
          int x = c * 32 + k, y = r * 32 + 31;
          seam += step(x, y, x, y + 1);
          inside += (step(x, y - 1, x, y) + step(x, y + 1, x, y + 2)) / 2.0;
          ++seams;
        }
      }
    }
    ASSERT_GT(seams, 1000);
    EXPECT_LE(seam / seams, inside / seams * 1.3 + 2)
        << "seam " << seam / seams << " inside " << inside / seams;
    cairo_surface_destroy(field);
    cairo_surface_destroy(sheet);
  }
}

}  // namespace
