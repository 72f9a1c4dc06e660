/*
 * Paints one PNG for each map and variant that the given rooms draw: the whole room, shrunk if it
 * is large, with close-ups of actors below when it was shrunk. Art is loaded from the manifest
 * first, then draw_scene lays tiles, scenery and actor markers in room pixels, once for the full
 * picture and again for every crop. Tiles, bushes and rocks without loaded art become flat shapes.
 * Scenery sprites sit in one static map shared by the loader and draw_scene, so loading has to
 * come before drawing, and surfaces are freed only after the last room.
 */
#include "tools/mapc/preview.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/mapc/checks.h"
#include "tools/mapc/names.h"

namespace mapc {
namespace {

struct Rgb {
  double r, g, b;
};

// A set missing from the table comes out magenta, which no listed set uses, so it stands out in
// the picture.
Rgb set_colour(const std::string& set) {
  static const std::map<std::string, Rgb> colours = {
      {"bkg_grass_1", {0.36, 0.62, 0.25}},        {"bkg_grass_2", {0.50, 0.78, 0.30}},
      {"bkg_dirt_1", {0.55, 0.40, 0.24}},         {"bkg_water_1", {0.22, 0.45, 0.80}},
      {"bkg_water_2", {0.75, 0.88, 1.00}},        {"bkg_mountains_1", {0.48, 0.44, 0.40}},
      {"bkg_lava_1", {0.98, 0.45, 0.08}},         {"bkg_lavarock_1", {0.24, 0.16, 0.15}},
      {"bkg_dirt_night_1", {0.26, 0.27, 0.33}},   {"bkg_floor_2", {0.50, 0.50, 0.55}},
      {"bkg_crypt_1", {0.70, 0.68, 0.60}},        {"bkg_misc_1", {0.60, 0.45, 0.30}},
      {"bkg_misc_2", {0.85, 0.30, 0.20}},         {"bkg_rocks", {0.62, 0.62, 0.62}},
      {"bkg_reed_1", {0.30, 0.50, 0.20}},         {"bkg_flowers_2", {0.95, 0.85, 0.30}},
      {"bkg_waterfall_1", {0.90, 0.95, 1.0}},     {"bkg_bridges_1", {0.62, 0.44, 0.22}},
      {"bkg_watergrass_1", {0.25, 0.55, 0.30}},   {"bkg_mushrooms_1", {0.55, 0.85, 0.80}},
      {"bkg_fish_farming_1", {0.40, 0.55, 0.65}}, {"bkg_cabinets_1", {0.40, 0.25, 0.15}},
      {"bkg_furniture_1", {0.55, 0.30, 0.20}},    {"bkg_buckets_1", {0.65, 0.50, 0.30}},
      {"bkg_scrolls", {0.90, 0.85, 0.70}}};
  auto it = colours.find(set);
  return it == colours.end() ? Rgb{1, 0, 1} : it->second;
}

// The origin is the pixel of the picture that lands on the instance's x and y. The surface is a
// raw pointer: copies share it, and write_previews destroys it at its end.
struct SpritePicture {
  cairo_surface_t* surface = nullptr;
  int xorigin = 0, yorigin = 0;
};

// Real tile sheets (by background id) and scenery sprites (by name) from the
// art manifest.
std::map<int, cairo_surface_t*> load_sheets(const std::string& manifest,
                                            std::map<std::string, SpritePicture>& sprites) {
  std::map<int, cairo_surface_t*> sheets;
  if (manifest.empty()) return sheets;
  std::ifstream in(manifest);
  std::string line;
  auto base = std::filesystem::path(manifest).parent_path();
  // Cairo answers an unreadable PNG with an error surface, not null; it is released here and
  // turned into null, so that the entry is just skipped. Relative paths count from the manifest's
  // folder.
  auto load = [&](const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png((base / png).string().c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    return static_cast<cairo_surface_t*>(nullptr);
  };
  while (std::getline(in, line)) {
    std::istringstream w(line);
    std::string kind, name, png;
    int id, width, height;
    if (!(w >> kind >> id >> name)) continue;
    if (kind == "background" && w >> width >> height >> png) {
      if (auto* s = load(png)) sheets[id] = s;
    } else if (kind == "sprite" && (name.rfind("spr_rocks", 0) == 0 || name == "spr_bush_1")) {
      int frames, xo, yo, bl, bt, br, bb;
      if (!(w >> frames >> width >> height >> xo >> yo >> bl >> bt >> br >> bb >> png)) continue;
      if (auto* s = load(png)) sprites[name] = {s, xo, yo};
    }
  }
  return sheets;
}

std::map<std::string, SpritePicture>& scenery_sprites() {
  static std::map<std::string, SpritePicture> sprites;
  return sprites;
}

void draw_tile(cairo_t* cr, const Tile& t, const Catalogue& cat,
               const std::map<int, cairo_surface_t*>& sheets) {
  double x = t.c * 32, y = t.r * 32;
  auto sheet = sheets.find(t.background);
  if (sheet != sheets.end()) {
    cairo_save(cr);
    // The sheet is shifted so that the wanted piece lands on the room cell, and the clip hides its
    // other pieces. Sheet column 3 in room column 5 puts the sheet's left edge at 160 - 96 = 64.
    cairo_rectangle(cr, x, y, 32, 32);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet->second, x - t.col * 32, y - t.row * 32);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    return;
  }
  std::string set = background_name(t.background);
  std::string piece = cat.name_at(set, t.col, t.row);
  Rgb c = set_colour(set);
  // Shade each layer's depth a little so stacked layers read apart.
  double shade = 1.0 - std::clamp(t.depth, 0, 1000) / 4000.0;
  // Depth 0 keeps the full colour, 500 gives a factor of 0.875, and 1000 or more stays at 0.75.
  cairo_set_source_rgb(cr, c.r * shade, c.g * shade, c.b * shade);
  // inner corners, tapered lips and full variants draw as their plain piece here
  if (auto in = piece.find("_in_"); in != std::string::npos) piece = piece.substr(0, in);
  if (auto taper = piece.find("_taper_"); taper != std::string::npos)
    piece = piece.substr(0, taper);
  if (auto hash = piece.find('#'); hash != std::string::npos) piece = piece.substr(0, hash);
  if (piece == "full" || piece.rfind("open_", 0) == 0) {
    // Each open side is drawn 7 pixels in. For open_ne, n and e become 7, which leaves 25 by 25
    // pixels from (x, y + 7). Any letter other than n, e or s counts as west.
    double n = 0, e = 0, s = 0, w = 0;
    if (piece != "full")
      for (char side : piece.substr(5))
        (side == 'n' ? n : side == 'e' ? e : side == 's' ? s : w) = 7;
    cairo_rectangle(cr, x + w, y + n, 32 - w - e, 32 - n - s);
    cairo_fill(cr);
    if (set == "bkg_mountains_1" && s > 0) {
      cairo_set_source_rgb(cr, c.r * 0.55, c.g * 0.55, c.b * 0.55);
      cairo_rectangle(cr, x + w, y + 20, 32 - w - e, 5);
      cairo_fill(cr);
    }
  } else if (piece.rfind("lip_", 0) == 0) {
    for (char side : piece.substr(4)) {
      if (side == 'n') cairo_rectangle(cr, x, y, 32, 7);
      if (side == 's') cairo_rectangle(cr, x, y + 25, 32, 7);
      if (side == 'e') cairo_rectangle(cr, x + 25, y, 7, 32);
      if (side == 'w') cairo_rectangle(cr, x, y, 7, 32);
    }
    cairo_fill(cr);
  } else if (set == "bkg_floor_2" || set == "bkg_waterfall_1" || set == "bkg_bridges_1" ||
             piece.rfind("rug", 0) == 0 || piece.rfind("slab", 0) == 0 ||
             piece.rfind("tank", 0) == 0) {
    cairo_rectangle(cr, x + 1, y + 1, 30, 30);
    cairo_fill(cr);
  } else {
    cairo_arc(cr, x + 16, y + 16, 9, 0, 6.2832);
    cairo_fill(cr);
  }
}

}  // namespace

void draw_tiles(cairo_t* cr, const std::vector<Tile>& tiles, const Catalogue& cat,
                const std::map<int, cairo_surface_t*>& sheets) {
  // Tiles by depth, deepest first; table order within a depth.
  std::vector<const Tile*> order;
  for (const auto& t : tiles) order.push_back(&t);
  // Sorting pointers leaves the caller's list untouched. An unstable sort could swap tiles of
  // equal depth and change which one covers the other.
  std::stable_sort(order.begin(), order.end(),
                   [](const Tile* a, const Tile* b) { return a->depth > b->depth; });
  for (const Tile* t : order) draw_tile(cr, *t, cat, sheets);
}

namespace {

// Works in room pixels and leaves scaling, shifting and clipping to the caller's context, so the
// same code serves the full picture and the crops. Actor markers go last, so scenery cannot hide
// them.
void draw_scene(cairo_t* cr, const RoomData& d, const Catalogue& cat,
                const std::map<int, cairo_surface_t*>& sheets,
                const std::vector<Instance>& actors) {
  draw_tiles(cr, d.tiles, cat, sheets);
  // Scenery in depth order (-y): lower on the screen is drawn later.
  std::vector<const Instance*> things;
  for (const auto& i : d.instances) things.push_back(&i);
  std::stable_sort(things.begin(), things.end(),
                   [](const Instance* a, const Instance* b) { return a->y < b->y; });
  for (const Instance* ip : things) {
    const Instance& i = *ip;
    std::string name = object_name(i.object);
    double x = i.x, y = i.y;
    // Swaps the first three letters, so obj_bush_1 looks for spr_bush_1. Only the rocks and the
    // bush kept by load_sheets can be found; other objects go on to the shapes below, and those
    // without a shape leave no mark.
    auto picture = scenery_sprites().find("spr" + name.substr(3));
    if (picture != scenery_sprites().end()) {
      cairo_set_source_surface(cr, picture->second.surface, x - picture->second.xorigin,
                               y - picture->second.yorigin);
      cairo_paint(cr);
      continue;
    }
    if (name == "obj_bush_1") {
      cairo_set_source_rgb(cr, 0.12, 0.38, 0.14);
      cairo_arc(cr, x + 32, y + 30, 30, 0, 6.2832);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.20, 0.52, 0.20);
      cairo_arc(cr, x + 28, y + 24, 18, 0, 6.2832);
      cairo_fill(cr);
    } else if (name.rfind("obj_rocks", 0) == 0) {
      double g = name == "obj_rocks_3" ? 0.30 : name == "obj_rocks_2" ? 0.55 : 0.62;
      cairo_set_source_rgb(cr, g, g * 0.97, g * 0.9);
      cairo_arc(cr, x + 16, y + 17, 14, 0, 6.2832);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, g * 0.6, g * 0.6, g * 0.55);
      cairo_arc(cr, x + 19, y + 21, 8, 0, 6.2832);
      cairo_fill(cr);
    } else if (name == "obj_obstacle_standard" || name == "obj_obstacle_standard_low") {
      // Invisible blocks: a faint corner mark, so the map still reads.
      if (name == "obj_obstacle_standard")
        cairo_set_source_rgba(cr, 1.0, 0.2, 0.2, 0.7);
      else
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.2, 0.7);
      cairo_rectangle(cr, x + 2, y + 2, 6, 6);
      cairo_fill(cr);
    }
  }
  for (const auto& i : actors) {
    std::string name = object_name(i.object);
    bool player = name.find("player") != std::string::npos;
    cairo_set_source_rgb(cr, player ? 1.0 : 0.9, player ? 1.0 : 0.2, player ? 1.0 : 0.9);
    cairo_arc(cr, i.x, i.y, 10, 0, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, i.x, i.y, 10, 0, 6.2832);
    cairo_stroke(cr);
  }
}

// x and y give the start of the baseline. The black outline is stroked first and the white fill
// then covers its inner half, so the letters read on light and dark ground; the path is preserved
// between the two.
void label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

}  // namespace

void write_previews(const std::vector<RoomData>& rooms, const Catalogue& cat,
                    const std::string& dir, const std::string& manifest) {
  std::filesystem::create_directories(dir);
  auto sheets = load_sheets(manifest, scenery_sprites());
  std::set<std::string> done;
  for (const auto& d : rooms) {
    if (!d.map) continue;
    std::string name = d.map->name + (d.room->variant.empty() ? "" : "_" + d.room->variant);
    // Rooms that share a map and variant give one picture, with the tiles and scenery of the first
    // of them in the list.
    if (!done.insert(name).second) continue;
    // Actors of every room drawing this map, once per position.
    std::vector<Instance> actors;
    std::set<std::pair<int, int>> seen;
    // The variant is not compared, so variants of one map show the same actors. The insertion into
    // seen stands last in the condition, so that an instance filtered out before it does not claim
    // its position.
    for (const auto& other : rooms)
      if (other.map == d.map)
        for (const auto& i : other.instances)
          if (!is_controller(i.object) &&
              object_name(i.object).find("obstacle") == std::string::npos &&
              object_name(i.object).find("rocks") == std::string::npos &&
              object_name(i.object) != "obj_bush_1" && seen.insert({i.x, i.y}).second)
            actors.push_back(i);
    // The longer side shrinks to 1000 pixels and smaller maps are not enlarged: 4000 by 2000 gives
    // 0.25, thus 1000 by 500.
    double scale = std::min(1.0, 1000.0 / std::max(d.map->width, d.map->height));
    int ow = static_cast<int>(d.map->width * scale), oh = static_cast<int>(d.map->height * scale);
    const int crop = 320, per_row = std::max(1, ow / crop);
    // A one-screen room is already at full scale.
    int crops = scale < 1.0 ? std::min<int>(static_cast<int>(actors.size()), 12) : 0;
    // Rounds up: 7 crops at 3 a row need (7 + 2) / 3 = 3 rows, and no crops need 0.
    int crop_rows = (crops + per_row - 1) / per_row;
    int width = std::max(ow, per_row * crop), height = oh + crop_rows * crop;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    // The room colour shows where no tile is.
    bool dark = d.map->name.rfind("chp2", 0) == 0;
    auto room_colour = [&](cairo_t* c) {
      if (dark)
        cairo_set_source_rgb(c, 50 / 255.0, 33 / 255.0, 37 / 255.0);
      else
        cairo_set_source_rgb(c, 0.75, 0.75, 0.75);
    };
    {
      // The room at full scale first, then scaled down as one picture: tiles
      // clipped one by one at a fractional scale would leave a seam at
      // every tile boundary.
      cairo_surface_t* full =
          cairo_image_surface_create(CAIRO_FORMAT_RGB24, d.map->width, d.map->height);
      cairo_t* fc = cairo_create(full);
      room_colour(fc);
      cairo_paint(fc);
      draw_scene(fc, d, cat, sheets, actors);
      cairo_destroy(fc);
      cairo_save(cr);
      // The scale has to be set before the source, because cairo places a source by the matrix in
      // force when it is set.
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, full, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_rectangle(cr, 0, 0, d.map->width, d.map->height);
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_surface_destroy(full);
    }
    for (int k = 0; k < crops; ++k) {
      const Instance& a = actors[static_cast<std::size_t>(k)];
      double cx = (k % per_row) * crop, cy = oh + (k / per_row) * crop;
      cairo_save(cr);
      cairo_rectangle(cr, cx, cy, crop, crop);
      cairo_clip(cr);
      room_colour(cr);
      cairo_paint(cr);
      // Moves the actor to the middle of the crop: for cx 320 and a.x 1000 the shift is -520, so
      // the actor lands at 480. The clip above is given in page pixels and so has to come before
      // this.
      cairo_translate(cr, cx + crop / 2 - a.x, cy + crop / 2 - a.y);
      draw_scene(cr, d, cat, sheets, actors);
      cairo_restore(cr);
      // Drawn after the restore, since its position is in page pixels and the shift would carry it
      // away.
      label(cr, cx + 6, cy + 18, object_name(a.object) + " " + std::to_string(a.id), 13);
    }
    label(cr, 8, 22, name, 18);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, (dir + "/" + name + ".png").c_str());
    cairo_surface_destroy(surface);
  }
  for (auto& [id, s] : sheets) cairo_surface_destroy(s);
  for (auto& [name, p] : scenery_sprites()) cairo_surface_destroy(p.surface);
  // The map outlives this call, so it is emptied; otherwise a later call could find surfaces
  // already destroyed.
  scenery_sprites().clear();
}

}  // namespace mapc
