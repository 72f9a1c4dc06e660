// Tile props: small drawings on transparent cells (stumps, bones, flowers,
// furniture), each set's table in props/, and multi-cell pieces cut from one
// larger drawing.
#include "tools/art/tile_props.h"

#include "tools/art/draw.h"
#include "tools/art/noise.h"
#include "tools/art/props/prop_drawing.h"
#include "tools/art/props/prop_sets.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace art::tiles {
namespace {

// --- multi-cell furniture: each half draws the whole thing shifted ------------------

void sarcophagus(cairo_t* cr) {
  // The shadow is the slab's 56 x 20 outline moved 3 pixels right and down. It is filled first, so
  // the stone drawn next leaves just its right and lower edges showing.
  rounded_rect(cr, 6, 8, 56, 20, 3);
  set(cr, rgb(10, 6, 10), 0.35);
  cairo_fill(cr);
  box(cr, 3, 5, 56, 20, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 3);
  box(cr, 7, 8, 48, 14, rgb(170, 166, 172), pal::flag, rgb(60, 56, 64), 2);
  skull(cr, 14, 15, 3.2);
  set(cr, rgb(60, 56, 64), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 22, 15);
  cairo_line_to(cr, 50, 15);
  cairo_move_to(cr, 36, 10);
  cairo_line_to(cr, 36, 20);
  cairo_stroke(cr);
}

// Drawn 64 x 32 for two cells, with the seam at x = 32. The middle fish spans about x 30 to 38, so
// each half paints its own share of it; moving a fish needs no care for the seam.
void fish_tank(cairo_t* cr) {
  drop_shadow_rect(cr, 3, 4, 58, 24);
  box(cr, 3, 4, 58, 24, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
  rounded_rect(cr, 6, 7, 52, 18, 1.5);
  set(cr, pal::water);
  cairo_fill(cr);
  // d is the way a fish faces: 1 for right, -1 for left. The tail goes on the opposite side, so
  // the fish at x = 16 with d = 1 has its tail between x = 12 and x = 9.5.
  for (auto [x, y, d] :
       {std::tuple{16.0, 13.0, 1.0}, std::tuple{34.0, 19.0, -1.0}, std::tuple{48.0, 12.0, 1.0}}) {
    ellipse(cr, x, y, 4, 1.6);
    set(cr, rgb(240, 150, 60));
    cairo_fill(cr);
    cairo_move_to(cr, x - d * 4, y);
    cairo_line_to(cr, x - d * 6.5, y - 1.8);
    cairo_line_to(cr, x - d * 6.5, y + 1.8);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  ellipse(cr, 14, 9, 6, 1);
  set(cr, pal::water_light, 0.7);
  cairo_fill(cr);
}

// The doors cover x 5 to 31 and 33 to 59, so the seam between the two cells at x = 32 falls in the
// gap between them and each cell holds one whole door with its knob.
void cabinet(cairo_t* cr) {
  box(cr, 2, 0, 60, 30, pal::wood, pal::wood_dark, rgb(40, 24, 16), 2);
  box(cr, 5, 3, 26, 24, pal::wood_light, pal::wood, rgb(40, 24, 16), 1);
  box(cr, 33, 3, 26, 24, pal::wood_light, pal::wood, rgb(40, 24, 16), 1);
  for (double x : {28.0, 36.0}) {
    cairo_arc(cr, x, 15, 1.3, 0, 2 * M_PI);
    fill_outlined(cr, pal::gold, pal::gold_dark, 0.6);
  }
}

void desk(cairo_t* cr) {
  drop_shadow_rect(cr, 2, 4, 60, 24);
  box(cr, 2, 4, 60, 24, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
  // The tilt is kept between save and restore; without the restore, the second sheet and the
  // candle would be turned and shifted too.
  cairo_save(cr);
  cairo_translate(cr, 16, 15);
  cairo_rotate(cr, -0.15);
  cairo_rectangle(cr, -7, -6, 14, 11);
  fill_outlined(cr, pal::parchment_light, pal::parchment_burnt, 0.7);
  cairo_restore(cr);
  cairo_rectangle(cr, 24, 9, 11, 8);
  fill_outlined(cr, pal::parchment, pal::parchment_burnt, 0.7);
  // The glow goes down before the candle and flame so that they stay crisp on top of it. With
  // radius 11 around x = 50 it starts at x = 39, clear of the seam at x = 32.
  glow(cr, 50, 12, 11, rgb(255, 210, 120), 0.5);
  cairo_rectangle(cr, 48.5, 11, 3, 8);
  fill_outlined(cr, rgb(250, 244, 224), rgb(120, 100, 80), 0.6);
  ellipse(cr, 50, 9, 1.3, 2.2);
  set(cr, rgb(255, 210, 80));
  cairo_fill(cr);
}

// Drawn 32 x 64, one cell wide and two tall. The layers go from the frame up to the blanket, which
// runs from y = 20 to 60 and so crosses the seam at y = 32.
void bed(cairo_t* cr) {
  drop_shadow_rect(cr, 4, 2, 24, 60);
  box(cr, 4, 2, 24, 60, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
  box(cr, 6, 4, 20, 56, rgb(236, 232, 220), rgb(190, 184, 170), rgb(90, 80, 70), 2);
  box(cr, 8, 6, 16, 9, rgb(255, 255, 250), rgb(210, 206, 196), rgb(90, 80, 70), 3);
  box(cr, 6, 20, 20, 40, rgb(150, 60, 70), rgb(90, 30, 40), rgb(50, 16, 20), 2);
  set(cr, rgb(200, 120, 110), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 6, 24);
  cairo_line_to(cr, 26, 24);
  cairo_stroke(cr);
}

// Drawn 64 x 64 for four cells that meet at (32, 32), the centre of the diamond and its disc. The
// base colour fills the whole square, so no cell has a transparent margin.
void rug(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 64, 64);
  set(cr, rgb(150, 40, 44));
  cairo_fill(cr);
  rounded_rect(cr, 3, 3, 58, 58, 2);
  set(cr, rgb(230, 180, 90));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rounded_rect(cr, 8, 8, 48, 48, 2);
  set(cr, rgb(90, 20, 30));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 32, 14);
  cairo_line_to(cr, 50, 32);
  cairo_line_to(cr, 32, 50);
  cairo_line_to(cr, 14, 32);
  cairo_close_path(cr);
  fill_outlined(cr, rgb(200, 120, 60), rgb(90, 20, 30), 1.5);
  cairo_arc(cr, 32, 32, 6, 0, 2 * M_PI);
  fill_outlined(cr, rgb(60, 80, 140), rgb(30, 20, 40), 1);
}

void bridge(cairo_t* cr) {
  // 96 x 64: planks run north-south, rails on both long sides
  cairo_rectangle(cr, 4, 4, 88, 56);
  set(cr, rgb(10, 6, 10), 0.3);
  cairo_fill(cr);
  // A step of 6 with planks 5.4 wide leaves a gap of 0.6 between neighbours, through which the
  // shadow below shows.
  for (double x = 2; x < 94; x += 6) {
    double y0 = 4 + (static_cast<int>(x) % 3), y1 = 60 - (static_cast<int>(x * 7) % 3);
    rounded_rect(cr, x, y0, 5.4, y1 - y0, 1);
    fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), x, 0, x + 5, 0, 0.8);
  }
  // Each rail is one curve stroked twice, wide and dark and then narrow and light, which leaves a
  // dark rim on both sides; the two curves must keep the same points. The posts come last to cover
  // the rail's ends.
  for (double y : {6.0, 58.0}) {
    set(cr, rgb(60, 40, 24));
    cairo_set_line_width(cr, 2.4);
    cairo_move_to(cr, 4, y);
    cairo_curve_to(cr, 30, y + 3, 66, y + 3, 92, y);
    cairo_stroke(cr);
    set(cr, rgb(220, 190, 130));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 4, y);
    cairo_curve_to(cr, 30, y + 3, 66, y + 3, 92, y);
    cairo_stroke(cr);
    for (double x : {4.0, 92.0}) {
      cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
      fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), x - 3, y - 3, x + 3, y + 3, 1);
    }
  }
}

void waterfall(cairo_t* cr) {
  // 96 x 96, three cells wide: the crest (row 0) where the stream tips over
  // the cliff's edge, the falling water (row 1, which stacks on itself for
  // a taller fall), the plunge foam in the pool below (row 2)
  const double left = 6, right = 90;  // the ribbon, the rock face beside it
  // Seeded with a fixed name because each of the nine cells replays the whole drawing. A seed that
  // differed by cell would break the foam puffs at the cell borders.
  Rng rng(seed_of("waterfall"));
  // row 0: the stream's water, the lit lip of rock, water tipping over
  cairo_rectangle(cr, left - 4, 0, right - left + 8, 12);
  set(cr, pal::water, 1);
  cairo_fill(cr);
  rounded_rect(cr, left - 6, 11, right - left + 12, 5, 2.5);
  fill_lit(cr, rgb(180, 170, 154), rgb(80, 72, 66), rgb(44, 38, 36), 0, 11, 0, 16, 1);
  ellipse(cr, 48, 13, 44, 3.5);
  set(cr, pal::foam, 0.85);
  cairo_fill(cr);
  // the ribbon: darker at its edges, lit in the middle, bright streaks
  // wrapping round the 32-pixel row so fall cells stack seamlessly
  for (int row = 0; row < 2; ++row) {
    // The crest's ribbon starts at y = 14, under the lip, and ends at 32, where the fall row takes
    // over down to 64.
    double top = row == 0 ? 14 : 32, bottom = row == 0 ? 32 : 64;
    // The clip keeps streaks that run past this row out of its neighbours. It has to be undone
    // before the next pass, since cairo clips can only shrink.
    cairo_save(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(left, 0, right, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.18, 0.42, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 0.36, 0.66, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.32, 0.62, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.38, 0.62);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up just the one held here.
    cairo_pattern_destroy(p);
    // Made anew for each row so that both passes draw the same streaks. One generator shared by
    // the two would give the crest other streaks than the fall, and they would not meet at y = 32.
    Rng streaks(seed_of("waterfall streaks"));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 34; ++k) {
      double x = streaks.range(left + 2, right - 2), y0 = streaks.range(0, 32),
             len = streaks.range(10, 26);
      set(cr, k % 3 ? pal::water_light : pal::foam, k % 3 ? 0.6 : 0.85);
      cairo_set_line_width(cr, streaks.range(1, 2.4));
      // Copies a full row above and below do the wrapping. A streak with y0 = 20 and len = 20 runs
      // from y = 52 to 72 and is cut at 64; its copy 32 higher runs from 20 to 40 and supplies the
      // missing part at the row's top.
      for (double shift : {-32.0, 0.0, 32.0}) {
        cairo_move_to(cr, x, 32 + y0 + shift);
        cairo_line_to(cr, x + streaks.range(-0.4, 0.4), 32 + y0 + len + shift);
      }
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  // row 2: the falling water plunging into foam, spray over the pool
  cairo_rectangle(cr, left, 64, right - left, 10);
  set(cr, rgb(86, 160, 214));
  cairo_fill(cr);
  // The puffs are laid over the band of water above, starting at y = 66, and hide its straight
  // lower edge at 74.
  for (int k = 0; k < 26; ++k) {
    double x = rng.range(left - 4, right + 4), y = rng.range(66, 90), r = rng.range(3, 7.5);
    glow(cr, x, y, r, pal::foam, 0.95);
  }
}

// A large drawing split into cells: draws the part at (col, row) of it.
void draw_part_of(cairo_surface_t* cell, int col, int row,
                  const std::function<void(cairo_t*)>& whole) {
  cairo_t* cr = cairo_create(cell);
  // Moves the wanted part onto the cell's origin; what lies outside the surface is dropped. For
  // column 1, a point at x = 50 of the whole lands at x = 18.
  cairo_translate(cr, -32.0 * col, -32.0 * row);
  whole(cr);
  cairo_destroy(cr);
}

// One cell of a larger drawing. col and row count cells of 32 pixels from the drawing's top left,
// and must lie within the size that `whole` draws, or the cell stays empty.
struct MultiCell {
  const char* key;
  int col, row;
  std::function<void(cairo_t*)> whole;
};

// Built on the first call and kept, so the returned reference stays valid. A new multi-cell piece
// needs one entry for each of its cells, all naming the same drawing.
const std::vector<MultiCell>& multi_cells() {
  static const std::vector<MultiCell> m = {
      {"bkg_crypt_1/tomb_w", 0, 0, sarcophagus},
      {"bkg_crypt_1/tomb_e", 1, 0, sarcophagus},
      {"bkg_fish_farming_1/tank_w", 0, 0, fish_tank},
      {"bkg_fish_farming_1/tank_e", 1, 0, fish_tank},
      {"bkg_cabinets_1/cabinet_w", 0, 0, cabinet},
      {"bkg_cabinets_1/cabinet_e", 1, 0, cabinet},
      {"bkg_furniture_1/desk_w", 0, 0, desk},
      {"bkg_furniture_1/desk_e", 1, 0, desk},
      {"bkg_furniture_1/bed_n", 0, 0, bed},
      {"bkg_furniture_1/bed_s", 0, 1, bed},
      {"bkg_furniture_1/rug_nw", 0, 0, rug},
      {"bkg_furniture_1/rug_ne", 1, 0, rug},
      {"bkg_furniture_1/rug_sw", 0, 1, rug},
      {"bkg_furniture_1/rug_se", 1, 1, rug},
      {"bkg_bridges_1/deck_w_n", 0, 0, bridge},
      {"bkg_bridges_1/deck_n", 1, 0, bridge},
      {"bkg_bridges_1/deck_e_n", 2, 0, bridge},
      {"bkg_bridges_1/deck_w_s", 0, 1, bridge},
      {"bkg_bridges_1/deck_s", 1, 1, bridge},
      {"bkg_bridges_1/deck_e_s", 2, 1, bridge},
      {"bkg_waterfall_1/lip_w", 0, 0, waterfall},
      {"bkg_waterfall_1/lip_m", 1, 0, waterfall},
      {"bkg_waterfall_1/lip_e", 2, 0, waterfall},
      {"bkg_waterfall_1/fall_w", 0, 1, waterfall},
      {"bkg_waterfall_1/fall_m", 1, 1, waterfall},
      {"bkg_waterfall_1/fall_e", 2, 1, waterfall},
      {"bkg_waterfall_1/foam_w", 0, 2, waterfall},
      {"bkg_waterfall_1/foam_m", 1, 2, waterfall},
      {"bkg_waterfall_1/foam_e", 2, 2, waterfall},
  };
  return m;
}

// --- the prop sets ------------------------------------------------------------------

const props::PropSet* prop_set(const std::string& background) {
  // Holds functions rather than sets, so looking up one background calls just that background's
  // function.
  static const std::map<std::string, const props::PropSet& (*)()> sets = {
      {"bkg_grass_1", props::grass_1},
      {"bkg_dirt_night_1", props::dirt_night_1},
      {"bkg_lavarock_1", props::lavarock_1},
      {"bkg_mountains_1", props::mountains_1},
      {"bkg_grass_2", props::grass_2},
      {"bkg_watergrass_1", props::watergrass_1},
      {"bkg_misc_1", props::misc_1},
      {"bkg_misc_2", props::misc_2},
      {"bkg_rocks", props::rocks},
      {"bkg_reed_1", props::reed_1},
      {"bkg_flowers_2", props::flowers_2},
      {"bkg_water_2", props::water_2},
      {"bkg_crypt_1", props::crypt_1},
      {"bkg_mushrooms_1", props::mushrooms_1},
      {"bkg_fish_farming_1", props::fish_farming_1},
      {"bkg_cabinets_1", props::cabinets_1},
      {"bkg_furniture_1", props::furniture_1},
      {"bkg_buckets_1", props::buckets_1},
      {"bkg_scrolls", props::scrolls},
  };
  auto it = sets.find(background);
  // Null means the background has no prop set, as with the bridges and the waterfall, whose pieces
  // come from the multi-cell table alone.
  return it == sets.end() ? nullptr : &it->second();
}

}  // namespace

// Tries the multi-cell table, then the background's prop set, then the watergrass rims. False
// means nothing was drawn, and draw_piece then falls back to the set's ground or a stone.
bool draw_prop(cairo_surface_t* cell, const std::string& background, const std::string& name) {
  // a variant ("#k") draws its piece's picture from another seed
  const std::string piece = name.substr(0, name.find('#'));
  // Without a '#' the whole name is kept. "rug_nw#2" gives the key "bkg_furniture_1/rug_nw", so
  // variants of a multi-cell piece all share one picture.
  const std::string key = background + "/" + piece;
  for (const MultiCell& m : multi_cells())
    if (key == m.key) {
      draw_part_of(cell, m.col, m.row, m.whole);
      return true;
    }
  const props::PropSet* set = prop_set(background);
  auto prop = set ? set->find(piece) : props::PropSet::const_iterator{};
  // Testing `set` first matters: without a set, `prop` is an empty iterator that must not be
  // compared or followed.
  bool found = set && prop != set->end();
  bool watergrass_rim = background == "bkg_watergrass_1" && name.rfind("rim_", 0) == 0;
  // Leaves before a context is made, so the cell is still untouched for the caller's fallback.
  if (!found && !watergrass_rim) return false;
  cairo_t* cr = cairo_create(cell);
  // Seeded from the full name, "#k" included, while the drawing was looked up without it. Variants
  // thus run the same function with other random numbers, and a given name repeats its picture on
  // every run.
  Rng rng(seed_of(background + "/" + name));
  if (found)
    prop->second(cr, rng);
  else
    props::watergrass_rim(cr, name);
  cairo_destroy(cr);
  return true;
}

// The last resort of draw_piece, for a piece with neither a drawing nor a ground: a plain stone,
// so the cell is not left blank.
void draw_unknown_prop(cairo_surface_t* cell) {
  cairo_t* cr = cairo_create(cell);
  stone(cr, 16, 18, 8, 6, pal::stone_light, pal::stone_dark, pal::stone_line);
  cairo_destroy(cr);
}

}  // namespace art::tiles
