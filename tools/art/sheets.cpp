// Review sheets: every sprite with its frames, origin and box marked; every
// tile set with its cell grid and a small composed scene; each layered
// character composited in every row and facing.
#include "tools/art/sheets.h"

#include "tools/art/draw.h"
#include "tools/mapc/catalogue.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace art {
namespace {

// One manifest record with its picture. The picture is a horizontal strip, and width is the size
// of a single frame, so frame f starts at f * width. The box l, t, r, b is inclusive on all sides,
// in frame pixels. Copies of an Entry share the same image pointer, and nothing here releases it:
// write_sheets destroys the images once every sheet is done.
struct Entry {
  bool sprite = true;
  int id = 0;
  std::string name;
  int frames = 1, width = 0, height = 0, xo = 0, yo = 0, l = 0, t = 0, r = 0, b = 0;
  std::string png;
  cairo_surface_t* image = nullptr;
};

// Reads whitespace-separated records and keys them by name, so other functions can build a sprite
// name and look it up. A manifest that cannot be opened simply gives an empty map, which
// write_sheets reports as an error.
std::map<std::string, Entry> read_manifest(const std::filesystem::path& dir) {
  std::map<std::string, Entry> out;
  std::ifstream in(dir / "manifest.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string kind;
    s >> kind;
    Entry e;
    if (kind == "sprite") {
      s >> e.id >> e.name >> e.frames >> e.width >> e.height >> e.xo >> e.yo >> e.l >> e.t >> e.r >>
          e.b >> e.png;
    } else {
      // A tile set record is shorter: it has no frame count, origin or box, so those fields keep
      // their defaults.
      e.sprite = false;
      s >> e.id >> e.name >> e.width >> e.height >> e.png;
    }
    // Picture paths are taken relative to the manifest's own folder.
    e.image = cairo_image_surface_create_from_png((dir / e.png).c_str());
    out[e.name] = e;
  }
  return out;
}

// Fills w x h with 8 px squares so transparent pixels stand out. The last column and row are cut
// to fit: with w = 20 the squares are 8, 8 and 4 wide, so nothing spills past the area.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      cairo_rectangle(cr, x + i * 8, y + j * 8, std::min(8.0, w - i * 8), std::min(8.0, h - j * 8));
      set(cr, (i + j) % 2 ? rgb(96, 100, 96) : rgb(120, 124, 120));
      cairo_fill(cr);
    }
}

// Tells the parts of layered characters from whole sprites by name prefix, so that write_sheets
// can put them on separate pages. "spr_robe" has no trailing underscore and therefore also takes
// in the robepants strips.
bool is_layer(const std::string& n) {
  for (const char* p :
       {"spr_hood_", "spr_robe", "spr_shoes_", "spr_beltrope_", "spr_bodymalewhite_",
        "spr_bodyskeleton_", "spr_redgloweyes_", "spr_armorhands_"})
    if (n.rfind(p, 0) == 0) return true;
  return false;
}

// One sheet of sprites, each on a row: name, frames (checkered), origin cross
// in cyan and box in magenta; big sprites shown at half size.
void sprite_sheet(const std::vector<const Entry*>& list, const std::filesystem::path& path) {
  const int W = 1500;
  std::vector<double> heights;
  double total = 10;
  for (const Entry* e : list) {
    // Wide sprites are halved, small ones doubled: 240 wide gives 0.5, 32x32 gives 2, 64x64 gives
    // 1. The drawing loop repeats this expression, and the two must stay the same or rows will not
    // match the heights measured here.
    double sc = e->width >= 200 ? 0.5 : (e->width <= 40 && e->height <= 48 ? 2 : 1);
    // 18 px above the frames hold the label and 4 px below separate the rows. A 32x32 sprite at
    // scale 2 takes 64 + 22 = 86 px. The heights are summed first because the surface needs its
    // full size before anything is drawn.
    heights.push_back(std::max(20.0, e->height * sc) + 22);
    total += heights.back();
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, static_cast<int>(total));
  cairo_t* cr = cairo_create(s);
  set(cr, rgb(40, 42, 48));
  cairo_paint(cr);
  double y = 10;
  for (size_t k = 0; k < list.size(); ++k) {
    const Entry* e = list[k];
    double sc = e->width >= 200 ? 0.5 : (e->width <= 40 && e->height <= 48 ? 2 : 1);
    char label[256];
    std::snprintf(label, sizeof label, "%d %s  %dx%d  %d fr  origin (%d,%d)  box %d..%d x %d..%d",
                  e->id, e->name.c_str(), e->width, e->height, e->frames, e->xo, e->yo, e->l, e->r,
                  e->t, e->b);
    text(cr, label, 10, y + 13, 12, false, rgb(230, 230, 230), Align::left);
    int shown = std::min(e->frames, 17);
    double x = 10;
    // Stops early when a strip of wide frames reaches the right edge, so fewer than `shown` frames
    // may appear.
    for (int i = 0; i < shown && x < W - 20; ++i) {
      // Up to 17 frames are shown one by one; a longer strip is sampled evenly over its length.
      // With 34 frames, i * 34 / 17 picks 0, 2, 4 and so on up to 32.
      int f = e->frames <= 17 ? i : i * e->frames / shown;
      double fy = y + 18;
      checker(cr, x, fy, e->width * sc, e->height * sc);
      cairo_save(cr);
      cairo_translate(cr, x, fy);
      cairo_scale(cr, sc, sc);
      // Slides the strip left so that frame f lands at 0. The rectangle filled below is one frame
      // in size and keeps the neighbouring frames out.
      cairo_set_source_surface(cr, e->image, -f * e->width, 0);
      // The filter belongs to the pattern that set_source_surface has just installed, so it has to
      // be set after that call and again for each frame.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_rectangle(cr, 0, 0, e->width, e->height);
      cairo_fill(cr);
      cairo_restore(cr);
      // The + 1 counts the inclusive right and bottom pixels; the half pixel offset and the - 1
      // keep the 1 px outline inside the box. With l = 4, r = 11 and scale 2 the stroke covers
      // sheet pixels 8 to 23, exactly the 8 source pixels doubled.
      cairo_rectangle(cr, x + e->l * sc + 0.5, fy + e->t * sc + 0.5, (e->r - e->l + 1) * sc - 1,
                      (e->b - e->t + 1) * sc - 1);
      set(cr, rgb(255, 60, 255), 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      double ox = x + e->xo * sc, oy = fy + e->yo * sc;
      set(cr, rgb(0, 255, 255));
      // Each arm runs from 4 px before the origin pixel to 4 px after it, 9 px in all, so the
      // cross is centred on that pixel. It is drawn outside the scaled state and keeps its size at
      // every scale.
      cairo_move_to(cr, ox - 4, oy + 0.5);
      cairo_line_to(cr, ox + 5, oy + 0.5);
      cairo_move_to(cr, ox + 0.5, oy - 4);
      cairo_line_to(cr, ox + 0.5, oy + 5);
      cairo_stroke(cr);
      x += e->width * sc + 6;
    }
    y += heights[k];
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// --- characters ------------------------------------------------------------------

struct Layer {
  // The middle of a sprite name: composite looks up "spr_" + part + "_" + row + "_" + facing, so
  // "hood" with "walk" and "left" becomes spr_hood_walk_left.
  std::string part;
  Rgb tint;
};

// Frame `f` of a sprite strip on a surface of its own, each channel scaled by
// `tint` as the game's blend colour does. The caller destroys it.
cairo_surface_t* tinted_frame(const Entry& e, int f, Rgb tint) {
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
  cairo_t* t = cairo_create(frame);
  // The surface is exactly one frame in size, so the rest of the shifted strip falls outside it
  // and is cropped.
  cairo_set_source_surface(t, e.image, -f * e.width, 0);
  cairo_paint(t);
  cairo_destroy(t);
  // Cairo must finish its pending drawing before the pixels are read and written directly, and
  // must be told afterwards through mark_dirty that they changed.
  cairo_surface_flush(frame);
  for (int py = 0; py < e.height; ++py)
    for (int px = 0; px < e.width; ++px) {
      Pixel p = get_pixel(frame, px, py);
      // Only the colour channels are scaled. Alpha is kept, so the tint leaves the shape and soft
      // edges as they were; fully transparent pixels need no work.
      if (p.a > 0) put_pixel(frame, px, py, {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a});
    }
  cairo_surface_mark_dirty(frame);
  return frame;
}

// Draws the layers of one character, tinted per channel like the game's
// blend colour, at 2x with nearest filtering.
void composite(cairo_t* cr, const std::map<std::string, Entry>& m, const std::vector<Layer>& layers,
               const std::string& row, const std::string& facing, int frame, double x, double y,
               double sc) {
  // The order of the list is the painting order: later layers cover earlier ones, so the body
  // comes first.
  for (const Layer& L : layers) {
    std::string name = "spr_" + L.part + "_" + row + "_" + facing;
    auto it = m.find(name);
    // A character need not have every part in every row and facing; a part with no strip is left
    // out and the others are still drawn.
    if (it == m.end()) continue;
    const Entry& e = it->second;
    // Wraps the frame number, so a layer with a shorter strip repeats beside longer ones: a strip
    // of 6 shows frame 1 when frame 7 is asked for.
    cairo_surface_t* tmp = tinted_frame(e, frame % e.frames, L.tint);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sc, sc);
    // Puts the sprite's origin on (x, y). The offset is in source pixels because the scale is
    // already in force. Layers line up with one another only through their origins.
    cairo_set_source_surface(cr, tmp, -e.xo, -e.yo);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(tmp);
  }
}

// Draws one band for each pair of row and facing, with the animation frames running to the right,
// and paints each cell from back to front: team mark, layers, ground point.
void character_sheet(const std::map<std::string, Entry>& m, const std::string& who,
                     const std::vector<Layer>& layers, const std::vector<std::string>& rows,
                     const std::filesystem::path& path) {
  const double sc = 2;
  const int cell = 128;
  const char* facings[4] = {"up", "left", "down", "right"};
  int cols = 8;
  // Four facings for each row plus 40 px for the heading: three rows give 3 * 4 * 128 + 40 = 1576
  // px. The width is 8 cells of 128 plus a 120 px label column, 1144 px.
  int H = static_cast<int>(rows.size()) * 4 * cell + 40;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell + 120, H);
  cairo_t* cr = cairo_create(s);
  set(cr, rgb(88, 150, 60));
  cairo_paint(cr);
  text(cr, who, 10, 24, 18, true, rgb(255, 255, 255), Align::left);
  int r = 0;
  for (const std::string& row : rows)
    for (const char* f : facings) {
      double y0 = 40 + r * cell;
      text(cr, row + " " + f, 8, y0 + cell / 2.0, 13, true, rgb(255, 255, 255), Align::left);
      // The hood's "up" strip sets the number of frames for the whole row, whichever character is
      // drawn, even one without a hood. If the row has no such strip, a single frame is shown.
      auto clock = m.find("spr_hood_" + row + "_up");
      int frames = clock == m.end() ? 1 : clock->second.frames;
      for (int k = 0; k < frames; ++k) {
        // The ground point lies 25 source pixels, 50 on the sheet, below the middle of the cell.
        // The call to composite takes the same 25 * sc off again, so the layers' origin falls on
        // the middle: in the first band the ground is at y = 154 and the origin at 104.
        double gx = 120 + k * cell + cell / 2.0, gy = y0 + cell / 2.0 + 25 * sc;  // ground point
        // the team mark under the unit, as the game draws it
        auto team = m.find("spr_team_0");
        // The mark is optional here, so a manifest without it still gives a sheet; units_in looks
        // it up with at() and does need it.
        if (team != m.end()) {
          cairo_save(cr);
          cairo_translate(cr, gx, gy);
          cairo_scale(cr, sc, sc);
          cairo_set_source_surface(cr, team->second.image, -team->second.xo, -team->second.yo);
          cairo_paint(cr);
          cairo_restore(cr);
        }
        composite(cr, m, layers, row, f, k, gx, gy - 25 * sc, sc);
        set(cr, rgb(255, 255, 0));
        // Drawn last so the dot marking the ground point stays visible over the feet and the team
        // mark.
        cairo_rectangle(cr, gx - 1, gy - 1, 2, 2);
        cairo_fill(cr);
      }
      ++r;
    }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// --- tiles ---------------------------------------------------------------------------

void tileset_sheet(const Entry& e, const std::filesystem::path& path) {
  // Shows the tile set at double size over a checker, with a line on every 32 px cell border.
  const double sc = 2;
  const std::string title =
      e.name + "  " + std::to_string(e.width) + "x" + std::to_string(e.height);
  // wide enough for the title over a narrow sheet
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  // Text can only be measured through a cairo context, and the real surface cannot be made before
  // its width is known, so a throwaway 1x1 surface serves for measuring.
  cairo_t* measure = cairo_create(probe);
  double title_width = text_width(measure, title, 14, true);
  cairo_destroy(measure);
  cairo_surface_destroy(probe);
  // The wider of picture and title wins, with 10 px on either side. A 32 px wide set needs only 84
  // px itself, so its title usually decides. The title's width is rounded up so its last letter is
  // not cut.
  int W =
      std::max(static_cast<int>(e.width * sc) + 20, static_cast<int>(std::ceil(title_width)) + 20);
  // 30 px above the picture for the title and 10 px below it.
  int H = static_cast<int>(e.height * sc) + 40;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(s);
  set(cr, rgb(40, 42, 48));
  cairo_paint(cr);
  text(cr, title, 10, 20, 14, true, rgb(230, 230, 230), Align::left);
  checker(cr, 10, 30, e.width * sc, e.height * sc);
  cairo_save(cr);
  cairo_translate(cr, 10, 30);
  cairo_scale(cr, sc, sc);
  cairo_set_source_surface(cr, e.image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  set(cr, rgb(255, 255, 255), 0.25);
  cairo_set_line_width(cr, 1);
  // The <= also draws the closing line when the size is a multiple of 32: a width of 64 gives
  // lines at 0, 32 and 64.
  for (int x = 0; x <= e.width; x += 32) {
    cairo_move_to(cr, 10 + x * sc + 0.5, 30);
    cairo_line_to(cr, 10 + x * sc + 0.5, 30 + e.height * sc);
  }
  for (int y = 0; y <= e.height; y += 32) {
    cairo_move_to(cr, 10, 30 + y * sc + 0.5);
    cairo_line_to(cr, 10 + e.width * sc, 30 + y * sc + 0.5);
  }
  // All grid lines are stroked as a single path, so the crossings are no brighter than the lines
  // themselves; separate translucent strokes would add up there.
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// A small scene laid by the map compiler from a map source, as the game
// draws it: the pieces chosen from the 8 neighbours (inner corners, corner
// tones, variants). Returns the 1x picture.
cairo_surface_t* scene(const std::map<std::string, Entry>& m, const mapc::Catalogue& catalogue,
                       const std::string& source, Rgb void_colour) {
  // Errors raised while the source is compiled are not handled here but pass up to the try block
  // in write_sheets.
  mapc::Map map = mapc::build_map_text("review scene", source, catalogue);
  std::map<int, cairo_surface_t*> sheets;
  // The manifest map is keyed by name while draw_tiles is given sheets by tile set id, so the
  // pictures are indexed again. The pointers are only borrowed from the manifest, but the returned
  // surface belongs to the caller.
  for (const auto& [name, e] : m)
    if (!e.sprite) sheets[e.id] = e.image;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, map.width, map.height);
  cairo_t* cr = cairo_create(s);
  set(cr, void_colour);
  cairo_paint(cr);
  mapc::draw_tiles(cr, map.tiles, catalogue, sheets);
  cairo_destroy(cr);
  return s;
}

// Writes an enlarged copy and leaves `s` as it was, still owned by the caller, so the same scene
// can be written at several scales and drawn on in between.
void write_scaled(cairo_surface_t* s, double sc, const std::filesystem::path& path) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w * sc),
                                                    static_cast<int>(h * sc));
  cairo_t* c2 = cairo_create(big);
  cairo_scale(c2, sc, sc);
  cairo_set_source_surface(c2, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c2), CAIRO_FILTER_NEAREST);
  cairo_paint(c2);
  cairo_destroy(c2);
  cairo_surface_write_to_png(big, path.c_str());
  cairo_surface_destroy(big);
}

// Draws a sprite frame by its origin, tinted per channel and optionally
// additive, as the game's draw_sprite_ext does.
void draw_ext(cairo_t* cr, const Entry& e, int frame, double x, double y, Rgb tint, bool additive,
              double alpha = 1) {
  // The double modulo brings negative frame numbers into range as well: with 4 frames, -1 % 4 is
  // -1, plus 4 is 3, so the last frame is drawn.
  cairo_surface_t* tmp = tinted_frame(e, ((frame % e.frames) + e.frames) % e.frames, tint);
  cairo_save(cr);
  if (additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  // Positions are floored to whole pixels so the sprite is copied pixel for pixel rather than
  // blended between neighbours.
  cairo_set_source_surface(cr, tmp, std::floor(x) - e.xo, std::floor(y) - e.yo);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(tmp);
}

// Draws a bar W wide centred on x, filled from the left to the fraction r. It is built from a left
// cap, a repeated middle and a right cap. A missing part makes at() throw std::out_of_range.
void health_bar(cairo_t* cr, const std::map<std::string, Entry>& m, double x, double y, double W,
                double offset, double r, const std::string& stem) {
  const Entry& p1 = m.at(stem + "_part1");
  const Entry& p2 = m.at(stem + "_part2");
  const Entry& p3 = m.at(stem + "_part3");
  double L = x - W / 2, len = r * W;
  auto part = [&](const Entry& e, double sx, double w) {
    // A part the fill has not reached gets a zero or negative width and is left out.
    if (w <= 0) return;
    cairo_save(cr);
    // The clip does the cutting: a repeating pattern would otherwise cover the whole surface. The
    // band is 11 px high with the row y + offset in its middle.
    cairo_rectangle(cr, sx, y + offset - 5, w, 11);
    cairo_clip(cr);
    cairo_set_source_surface(cr, e.image, sx, y + offset - 5);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  // The filled length is shared out from left to right. With W = 32, r = 0.8 and caps 4 px wide,
  // len is 25.6: the left cap gets 4, the middle min(21.6, 24) = 21.6, and the right cap 25.6 -
  // 28, which is below zero, so it is not drawn. At r = 1 they get 4, 24 and 4.
  part(p1, L, std::min(len, static_cast<double>(p1.width)));
  part(p2, L + p1.width, std::min(len - p1.width, W - p1.width - p3.width));
  part(p3, x + W / 2 - p3.width, len - (W - p3.width));
}

// The units, scenery and effects standing in a scene, drawn as the game
// draws them (tints, additive glows, overlays), to judge scale and contrast.
void units_in(cairo_surface_t* s, const std::map<std::string, Entry>& m, bool chapter2) {
  // Draws straight onto the scene, so the plain scene has to be written out before this is called.
  // Apart from the layered parts, every sprite is fetched with at(), which throws if the manifest
  // lacks it.
  cairo_t* cr = cairo_create(s);
  const Rgb white = rgb(255, 255, 255), green = rgb(0, 128, 0), red = rgb(255, 32, 32),
            pure_red = rgb(255, 0, 0);
  auto team = [&](double x, double y, int t) {
    draw_ext(cr, m.at(t ? "spr_team_1" : "spr_team_0"), 0, x, y, white, false);
  };
  auto layered = [&](double x, double y, const std::vector<std::pair<std::string, Rgb>>& parts,
                     const std::string& row, int frame, const char* facing) {
    // Same rule as in composite: list order is painting order and absent parts are skipped. The 25
    // px lift matches the character sheets, so (x, y) is the ground point shared with the team
    // mark.
    for (const auto& [part, tint] : parts) {
      auto it = m.find("spr_" + part + "_" + row + "_" + facing);
      if (it != m.end()) draw_ext(cr, it->second, frame, x, y - 25, tint, false);
    }
  };
  const std::vector<std::pair<std::string, Rgb>> player = {
      {"bodymalewhite", white}, {"shoes", white}, {"robe", white},
      {"robepants", white},     {"hood", white},  {"beltrope", white}};
  const std::vector<std::pair<std::string, Rgb>> lich = {
      {"bodyskeleton", white}, {"shoes", green},  {"robe", green},       {"robepants", green},
      {"hood", green},         {"beltrope", red}, {"redgloweyes", white}};
  // The row of units sits at a different height in each scene, and x0 shifts the whole row;
  // everything up to the spikes is placed relative to these two.
  double y = chapter2 ? 150 : 330;
  double x0 = chapter2 ? 60 : 40;
  // player
  team(x0, y, 0);
  layered(x0, y, player, "walk", 2, "right");
  health_bar(cr, m, x0, y, 32, 20, 0.8, "spr_healthbar");
  // Offsets 20 and 32 put the two 11 px bars one above the other with a 1 px gap: rows 15 to 25
  // and 27 to 37 below y.
  health_bar(cr, m, x0, y, 32, 32, 0.55, "spr_manabar");
  // skeleton and lich lord
  team(x0 + 50, y, 1);
  layered(x0 + 50, y, {{"bodyskeleton", white}}, "slash", 3, "left");
  health_bar(cr, m, x0 + 50, y, 32, 20, 0.6, "spr_healthbar");
  team(x0 + 100, y, 1);
  layered(x0 + 100, y, lich, "spellcast", 3, "down");
  health_bar(cr, m, x0 + 100, y, 32, 20, 1.0, "spr_healthbar");
  // slimes
  team(x0 + 150, y, 0);
  draw_ext(cr, m.at("spr_slime_down"), 1, x0 + 150, y, white, false);
  team(x0 + 190, y, 1);
  draw_ext(cr, m.at("spr_slime_left"), 2, x0 + 190, y, pure_red, false);
  // ghost
  team(x0 + 240, y, 1);
  draw_ext(cr, m.at("spr_ghost_down"), 1, x0 + 240, y, white, false, 0.9);
  // cup with its green additive flame
  team(x0 + 290, y, 1);
  draw_ext(cr, m.at("spr_cup"), 0, x0 + 290, y, white, false);
  // The additive flame brightens whatever is already there, so it must come after the cup and the
  // ground.
  draw_ext(cr, m.at("spr_flame1"), 3, x0 + 290, y - 8, green, true);
  // frost symbol
  team(x0 + 340, y, 1);
  draw_ext(cr, m.at("spr_symbol_1"), 0, x0 + 340, y - 30, white, false);
  // orbs and effects
  draw_ext(cr, m.at("spr_energy_orb"), 0, x0 + 380, y - 20, rgb(32, 128, 128), true);
  draw_ext(cr, m.at("spr_energy_orb"), 0, x0 + 410, y - 20, rgb(210, 32, 32), true);
  draw_ext(cr, m.at("spr_spikes1_ice"), 5, x0 + 440, y, white, false);
  // scenery on the grid
  double gy = chapter2 ? 256 : 64;
  draw_ext(cr, m.at(chapter2 ? "spr_rocks_3" : "spr_rocks_1"), 0, 320, gy, white, false);
  draw_ext(cr, m.at("spr_rocks_2"), 0, 352, gy, white, false);
  draw_ext(cr, m.at("spr_bush_1"), 0, 384, gy, white, false);
  draw_ext(cr, m.at("spr_question_mark"), 0, 300, gy + 90, white, false);
  draw_ext(cr, m.at("spr_ok_mark"), 0, 340, gy + 90, white, false);
  draw_ext(cr, m.at("spr_exclamation_mark"), 0, 370, gy + 90, white, false);
  draw_ext(cr, m.at("spr_mystic_symbol"), 0, 410, gy + 90, white, false);
  draw_ext(cr, m.at("spr_vessary_cup"), 0, 450, gy + 90, white, false);
  draw_ext(cr, m.at("spr_staff"), 0, 450, gy + 42, white, false);
  draw_ext(cr, m.at("spr_slime_circle"), 0, 120, gy + 60, pure_red, false);
  draw_ext(cr, m.at("spr_explosion"), 5, 230, gy + 60, white, false);
  cairo_destroy(cr);
}

// --- the parchment scroll, as the game draws it -----------------------------------

void draw_whole(cairo_t* cr, const Entry& e, double x, double y) {
  // Places the picture by its origin at its own size. The source stays set on the context
  // afterwards, so the next drawing call must choose its own.
  cairo_set_source_surface(cr, e.image, x - e.xo, y - e.yo);
  cairo_rectangle(cr, x - e.xo, y - e.yo, e.width, e.height);
  cairo_fill(cr);
}

// A part from the piece's (0, 0), repeated past its (power-of-two) size.
void draw_part(cairo_t* cr, const Entry& e, double w, double h, double x, double y) {
  cairo_save(cr);
  // Moving the context first makes the repeat start at the part's own corner; otherwise the
  // pattern would be aligned to the surrounding coordinates and shift with the scroll's position.
  cairo_translate(cr, x, y);
  cairo_set_source_surface(cr, e.image, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

// (xs, ys) to (xe, ye) is the inner area; the border lies outside it. Corners are placed by their
// origins on the inner area's corners, while edges and centre are repeated to the length needed.
void scroll(cairo_t* cr, const std::map<std::string, Entry>& m, double xs, double ys, double xe,
            double ye) {
  const Entry& edge = m.at("spr_scroll_2_1");
  // The left edge piece gives the border thickness for all four sides, so the other edge pieces
  // have to match its size. If it is 32 px wide and xs is 40, the left edge covers 8 to 40.
  double w = edge.width, h = edge.height;
  draw_whole(cr, m.at("spr_scroll_1_1"), xs, ys);
  draw_part(cr, m.at("spr_scroll_1_2"), xe - xs, h, xs, ys - h);
  draw_whole(cr, m.at("spr_scroll_1_3"), xe, ys);
  draw_part(cr, edge, w, ye - ys, xs - w, ys);
  draw_part(cr, m.at("spr_scroll_2_2"), xe - xs, ye - ys, xs, ys);
  draw_part(cr, m.at("spr_scroll_2_3"), w, ye - ys, xe, ys);
  draw_whole(cr, m.at("spr_scroll_3_1"), xs, ye);
  draw_part(cr, m.at("spr_scroll_3_2"), xe - xs, h, xs, ye);
  draw_whole(cr, m.at("spr_scroll_3_3"), xe, ye);
}

// Each help picture on its scroll in the 500 x 500 view (the minimap square
// outlined), and the title screen's parchment with the menu keys.
void help_sheet(const std::map<std::string, Entry>& m, const std::filesystem::path& path) {
  const char* names[] = {"spr_keys_movement", "spr_keys_orb",  "spr_keys_spikes", "spr_keys_slimes",
                         "spr_keys_escape",   "spr_keys_text", "spr_keys_menu"};
  // Eight places, four across and two down, each a 500 px view with a 10 px gap after it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4 * 510, 2 * 510);
  cairo_t* cr = cairo_create(s);
  set(cr, rgb(20, 20, 24));
  cairo_paint(cr);
  for (int k = 0; k < 7; ++k) {
    cairo_save(cr);
    // Column k % 4, row k / 4: picture 6 goes to column 2 of row 1, at (1020, 510).
    cairo_translate(cr, (k % 4) * 510, (k / 4) * 510);
    cairo_rectangle(cr, 0, 0, 500, 500);
    // Keeps a scroll that is larger than the view from running into the neighbouring one; the
    // restore at the end of the loop lifts the clip.
    cairo_clip(cr);
    set(cr, rgb(88, 150, 60));
    cairo_paint(cr);
    const Entry& e = m.at(names[k]);
    // The first six are help pictures, each with a scroll sized to it; the last is the menu keys,
    // shown on the title screen's fixed parchment.
    if (k < 6) {
      // Rounding keeps the scroll on whole pixels without changing its size: a width of 301 gives
      // 99.5 and 400.5, rounded to 100 and 401, still 301 apart.
      scroll(cr, m, std::round(250 - e.width / 2.0), std::round(250 - e.height / 2.0),
             std::round(250 + e.width / 2.0), std::round(250 + e.height / 2.0));
      draw_whole(cr, e, 250, 250);
      // where the minimap sits, which the scroll must keep clear of
      cairo_rectangle(cr, 420.5, 420.5, 70, 70);
      set(cr, rgb(255, 255, 0), 0.7);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      text(cr, "minimap", 455, 416, 11, false, rgb(255, 255, 0), Align::centre);
    } else {
      scroll(cr, m, 40, 40, 460, 460);
      text(cr, "Tamberlow's Quest:", 250, 245, 21.3, true, rgb(0, 0, 0));
      text(cr, "the Staff of Orrimond", 250, 270, 21.3, true, rgb(0, 0, 0));
      text(cr, "Start", 30, 50, 21.3, true, rgb(255, 255, 255), Align::left);
      text(cr, "Credits", 30, 100, 21.3, true, rgb(0, 0, 0), Align::left);
      draw_whole(cr, e, 250, 400);
    }
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// The review scenes, 16 x 12 cells each, in the map sources' own statements.
// A meadow: an earth path winding between grass, a pond, a rock outcrop
// with its face to the south.
const char* const kMeadowScene = R"(map meadow 512 384
tile_ids 1 1000
seed 5
set track = path 1 0 9 4 8 7 5 10 4 15 2 + path 1 7 5 6 11
set pond = growto 9 (cell 12 8) within ellipse 12 8 3 2 draw 5
set cliff = growto 12 (rect 2 2 3 3) within ellipse 3 3 3 2 draw 6
layer 750 bkg_dirt_1 piece full all
layer 500 bkg_grass_1 cover all holes track
layer 400 bkg_mountains_1 edges cliff
layer 250 bkg_water_1 edges pond
)";
// A cave: dark floor on the void with a damp patch, a lava pool walled off
// by rock, a crypt floor and still water.
const char* const kCaveScene = R"(map cave 512 384
tile_ids 1 1000
seed 7
style bkg_water_1 cave_
set floor = growto 118 (cell 7 6) within rect 1 1 14 10 draw 5
set crypt = growto 16 (cell 12 8) within floor draw 6
set lava = growto 7 (cell 4 4) within floor draw 7
set walls = outline lava & floor
set lake = growto 10 (cell 10 3) within (floor - grow lava 1 - crypt) draw 9
tones bkg_dirt_night_1 1 3 0 ellipse 10 3 4 3
tones bkg_dirt_night_1 1 0 3 path 1 1 9 7 7 13 9
layer 1000 bkg_floor_2 edges crypt
layer 800 bkg_dirt_night_1 edges floor - crypt
layer 400 bkg_mountains_1 edges walls
layer 300 bkg_lava_1 edges lava
layer 250 bkg_water_1 edges lake
)";

}  // namespace

// Writes all sheets into a "sheets" folder under art_dir and returns 0, or 1 when the manifest is
// empty or the map compiler fails. In the second case the sheets written before the scenes stay on
// disk.
int write_sheets(const std::string& art_dir, const std::string& pieces) {
  std::filesystem::path dir(art_dir);
  auto m = read_manifest(dir);
  if (m.empty()) {
    std::fprintf(stderr, "art: no manifest in %s\n", art_dir.c_str());
    return 1;
  }
  std::filesystem::path out = dir / "sheets";
  std::filesystem::create_directories(out);

  // These point at the entries inside m. That holds because std::map does not move its nodes and m
  // is not changed until the end of the function.
  std::vector<const Entry*> layers, others;
  for (auto& [name, e] : m) {
    if (!e.sprite) continue;
    (is_layer(name) ? layers : others).push_back(&e);
  }
  // The manifest map runs in name order; the pages are to follow the ids instead.
  auto by_id = [](const Entry* a, const Entry* b) { return a->id < b->id; };
  std::sort(layers.begin(), layers.end(), by_id);
  std::sort(others.begin(), others.end(), by_id);
  // Pages of 25: 60 sprites give pages of 25, 25 and 10. An empty list gives no page at all.
  for (size_t page = 0; page * 25 < others.size(); ++page) {
    std::vector<const Entry*> part(others.begin() + page * 25,
                                   others.begin() + std::min(others.size(), (page + 1) * 25));
    sprite_sheet(part, out / ("sprites_" + std::to_string(page + 1) + ".png"));
  }
  for (size_t page = 0; page * 25 < layers.size(); ++page) {
    std::vector<const Entry*> part(layers.begin() + page * 25,
                                   layers.begin() + std::min(layers.size(), (page + 1) * 25));
    sprite_sheet(part, out / ("layers_" + std::to_string(page + 1) + ".png"));
  }

  const Rgb white = rgb(255, 255, 255), green = rgb(0, 128, 0), red = rgb(255, 32, 32);
  character_sheet(m, "player",
                  {{"bodymalewhite", white},
                   {"shoes", white},
                   {"robe", white},
                   {"robepants", white},
                   {"hood", white},
                   {"beltrope", white}},
                  {"stand", "walk", "spellcast"}, out / "character_player.png");
  character_sheet(m, "skeleton", {{"bodyskeleton", white}}, {"stand", "walk", "spellcast", "slash"},
                  out / "character_skeleton.png");
  character_sheet(m, "lich lord",
                  {{"bodyskeleton", white},
                   {"shoes", green},
                   {"robe", green},
                   {"robepants", green},
                   {"hood", green},
                   {"beltrope", red},
                   {"redgloweyes", white}},
                  {"stand", "walk", "spellcast"}, out / "character_lichlord.png");

  help_sheet(m, out / "help_pictures.png");
  for (auto& [name, e] : m)
    if (!e.sprite) tileset_sheet(e, out / ("tiles_" + name + ".png"));

  mapc::Catalogue catalogue;
  // Both start as null so the handler can tell what exists: if the second scene fails, the first
  // is already there and has to be released.
  cairo_surface_t *one = nullptr, *two = nullptr;
  try {
    catalogue = mapc::Catalogue::load(pieces);
    one = scene(m, catalogue, kMeadowScene, rgb(0, 0, 0));
    two = scene(m, catalogue, kCaveScene, pal::void_colour);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "art: %s\n", failure.what());
    if (one) cairo_surface_destroy(one);
    for (auto& [name, e] : m)
      if (e.image) cairo_surface_destroy(e.image);
    return 1;
  }
  // The order matters. The bare scene is written first, because units_in then paints on the same
  // surface and the later files show the result.
  write_scaled(one, 2, out / "scene_chapter1.png");
  units_in(one, m, false);
  write_scaled(one, 1, out / "units_chapter1.png");
  write_scaled(one, 2, out / "units_chapter1_2x.png");
  cairo_surface_destroy(one);
  write_scaled(two, 2, out / "scene_chapter2.png");
  units_in(two, m, true);
  write_scaled(two, 1, out / "units_chapter2.png");
  cairo_surface_destroy(two);
  // The images can go only now, since the sheets, the scenes and the units all draw from them.
  for (auto& [name, e] : m)
    if (e.image) cairo_surface_destroy(e.image);
  return 0;
}

// Two pictures side by side under a title, each scaled to fit one height,
// for the before-and-after review.
int write_comparison(const std::string& before, const std::string& after, const std::string& out,
                     const std::string& title) {
  cairo_surface_t* a = cairo_image_surface_create_from_png(before.c_str());
  cairo_surface_t* b = cairo_image_surface_create_from_png(after.c_str());
  // On failure cairo hands back a surface in an error state rather than null, so the status has to
  // be asked for, and both surfaces are still destroyed.
  if (cairo_surface_status(a) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_status(b) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "art: cannot read %s or %s\n", before.c_str(), after.c_str());
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    return 1;
  }
  // Both pictures are brought to the height of the taller one, but to no more than 1400. Heights
  // of 384 and 768 give 768, so the first is doubled; with a 2000 px picture both end up at 1400.
  const double height = std::min(
      1400, std::max(cairo_image_surface_get_height(a), cairo_image_surface_get_height(b)));
  auto scale_of = [&](cairo_surface_t* s) { return height / cairo_image_surface_get_height(s); };
  double wa = cairo_image_surface_get_width(a) * scale_of(a),
         wb = cairo_image_surface_get_width(b) * scale_of(b);
  const int gap = 16, top = 36;
  // Three gaps across: left, between and right. Down the page there is the title strip at the top
  // and one gap below.
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(wa + wb + 3 * gap),
                                 static_cast<int>(height + top + gap));
  cairo_t* cr = cairo_create(s);
  set(cr, rgb(28, 28, 32));
  cairo_paint(cr);
  text(cr, title, gap, 24, 16, true, rgb(235, 235, 235), Align::left);
  double x = gap;
  for (auto [picture, w] : {std::pair{a, wa}, std::pair{b, wb}}) {
    cairo_save(cr);
    cairo_translate(cr, x, top);
    cairo_scale(cr, scale_of(picture), scale_of(picture));
    cairo_set_source_surface(cr, picture, 0, 0);
    // The scale here is seldom a whole number and may shrink the picture, so a smoothing filter is
    // used instead of the nearest filter of the sprite sheets.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    x += w + gap;
  }
  cairo_destroy(cr);
  // The result is kept until the surfaces are released, so a failed write cleans up just as a good
  // one does.
  bool ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
  if (!ok) std::fprintf(stderr, "art: cannot write %s\n", out.c_str());
  return ok ? 0 : 1;
}

}  // namespace art
