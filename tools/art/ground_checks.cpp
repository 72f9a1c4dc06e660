/*
 * Measures whether ground sheets give away the tile grid and returns a message for each fault
 * found. check_grounds drives it: for each sheet it has ground_field lay test fields, scores them
 * with grid_repetition, and passes the sheet itself to straight_rims. The repetition score
 * compares a picture's brightness with a shifted copy of itself, while the rim test reads alpha
 * directly from the cells of the sheet. The test fields are destroyed as soon as they are scored;
 * the sheets remain the caller's.
 */
#include "tools/art/ground_checks.h"

#include "tools/art/draw.h"
#include "tools/art/tile_grounds.h"
#include "tools/art/tile_shape.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/names.h"
#include "tools/mapc/preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace art {

namespace {

// The picture's brightness, mean removed.
std::vector<double> brightness(cairo_surface_t* picture, int& w, int& h) {
  // get_pixel reads the surface's memory, so drawing still pending must be written there first.
  cairo_surface_flush(picture);
  w = cairo_image_surface_get_width(picture);
  h = cairo_image_surface_get_height(picture);
  std::vector<double> v(static_cast<std::size_t>(w) * h);
  double mean = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Pixel p = get_pixel(picture, x, y);
      double l = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
      v[static_cast<std::size_t>(y) * w + x] = l;
      mean += l;
    }
  mean /= static_cast<double>(v.size());
  // With the mean left in, the shared overall brightness would make every shift look strongly
  // alike.
  for (double& l : v) l -= mean;
  return v;
}

// Correlation of the picture with itself moved by (dx, dy).
double correlation(const std::vector<double>& v, int w, int h, int dx, int dy) {
  double both = 0, a2 = 0, b2 = 0;
  for (int y = 0; y + dy < h; ++y)
    for (int x = 0; x + dx < w; ++x) {
      double a = v[static_cast<std::size_t>(y) * w + x],
             b = v[static_cast<std::size_t>(y + dy) * w + x + dx];
      both += a * b;
      a2 += a * a;
      b2 += b * b;
    }
  // A side with no variation has nothing to correlate; 0 avoids dividing by zero.
  return a2 > 0 && b2 > 0 ? both / std::sqrt(a2 * b2) : 0;
}

}  // namespace

double grid_repetition(cairo_surface_t* picture) {
  int w = 0, h = 0;
  std::vector<double> v = brightness(picture, w, h);
  // Starting from 0 means a picture less alike at one cell than around it scores 0, not a negative
  // number.
  double worst = 0;
  for (int axis = 0; axis < 2; ++axis) {
    auto at = [&](int lag) {
      return axis == 0 ? correlation(v, w, h, lag, 0) : correlation(v, w, h, 0, lag);
    };
    // slow shading across cells falls off smoothly over these lags; a grid
    // stands out at exactly one cell
    double around = (at(27) + at(29) + at(35) + at(37)) / 4;
    // The four lags average 32, so an even fall-off cancels out. A likeness of 0.50 at one cell
    // against 0.45 around it counts as 0.05.
    worst = std::max(worst, at(32) - around);
  }
  return worst;
}

cairo_surface_t* ground_field(const mapc::Catalogue& catalogue, const std::string& background,
                              const std::string& prefix, cairo_surface_t* sheet,
                              const std::string& weights, int cells) {
  std::ostringstream text;
  // Sizes are in pixels: 20 cells give a 640 x 640 map and 400 as the second tile_ids number.
  text << "map field " << cells * 32 << " " << cells * 32 << "\ntile_ids 1 " << cells * cells
       << "\n";
  // The style and tones lines are left out entirely when their argument is empty.
  if (!prefix.empty()) text << "style " << background << " " << prefix << "\n";
  if (!weights.empty()) text << "tones " << background << " " << weights << " all\n";
  text << "layer 0 " << background << " edges all\n";
  // The field is built from map text, so the choice of piece for each cell is made by the map
  // builder and not here.
  mapc::Map field = mapc::build_map_text("field of " + background, text.str(), catalogue);
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cells * 32, cells * 32);
  cairo_t* cr = cairo_create(picture);
  mapc::draw_tiles(cr, field.tiles, catalogue, {{mapc::background_index(background), sheet}});
  cairo_destroy(cr);
  return picture;
}

std::vector<std::string> straight_rims(const mapc::Catalogue& catalogue,
                                       const std::string& background, cairo_surface_t* sheet) {
  std::vector<std::string> faults;
  cairo_surface_flush(sheet);
  for (const auto& [name, piece] : catalogue.pieces_of(background)) {
    // Style pieces carry a prefix that has to come off before the shape lookups below can know the
    // name.
    std::string shape = name;
    if (const tiles::SetStyle* style = tiles::style_of_piece(background, name))
      shape = name.substr(std::strlen(style->prefix));
    tiles::Sides s;
    bool lip = tiles::lip_sides_of(shape, s);
    // Edges are tried only when the piece is no lip; a piece that is neither has no rim to test.
    if (!lip && !tiles::edge_sides_of(shape, s)) continue;
    // Kept in the order n, e, s, w so that the sides next to a side are one step away; adding 3
    // modulo 4 steps back without going negative.
    const bool open[4] = {s.n, s.e, s.s, s.w};
    for (int side = 0; side < 4; ++side) {
      // the outline turns here only where a side beside this one is open too
      if (!open[side] || !(open[(side + 1) % 4] || open[(side + 3) % 4])) continue;
      std::vector<int> depth;
      // Fourteen samples, at 3, 5 and so on to 29, which leave out the cell's corners.
      for (int along = 3; along <= 29; along += 2) {
        // Remains 32 if no material is met anywhere across the cell.
        int d = 32;
        for (int in = 0; in < 32; ++in) {
          // Walks inwards from the side under test: from x 31 leftwards for east, from y 0
          // downwards for north.
          int x = side == 1 ? 31 - in : side == 3 ? in : along;
          int y = side == 0 ? in : side == 2 ? 31 - in : along;
          double a = get_pixel(sheet, piece.col * 32 + x, piece.row * 32 + y).a;
          // the material is opaque; shadows and glows beyond a rim are not
          bool material = lip ? a < 0.5 : a > 0.78;
          if (material) {
            d = in;
            break;
          }
        }
        depth.push_back(d);
      }
      // where the rim keeps close to this side, as a straight rim does
      int nearest = *std::min_element(depth.begin(), depth.end()), along_side = 0;
      for (int d : depth) along_side += d <= nearest + 3;
      // The rim must come within 12 px of the side, and three quarters of the samples must lie
      // within 3 px of the nearest. Of 14 samples 11 are enough (44 against 42) and 10 are not
      // (40).
      if (nearest < 12 && along_side * 4 >= static_cast<int>(depth.size()) * 3) {
        const char* sides = "nesw";
        faults.push_back(background + " " + name + ": the rim runs straight along the whole " +
                         std::string(1, sides[side]) + " side where the outline turns");
      }
    }
  }
  return faults;
}

std::vector<std::string> check_grounds(const mapc::Catalogue& catalogue,
                                       const std::map<std::string, cairo_surface_t*>& sheets) {
  std::vector<std::string> faults;
  for (const auto& [background, sheet] : sheets) {
    // laid floors keep their joints and square kerbs on the grid on purpose
    tiles::Ground g;
    if (!tiles::ground_of(background, g) || g == tiles::Ground::flagstone ||
        g == tiles::Ground::wood)
      continue;
    // The empty prefix stands for the set's plain pieces, which are measured along with each map
    // style's.
    std::vector<std::string> prefixes = {""};
    for (const tiles::SetStyle& style : tiles::set_styles())
      if (background == style.background) prefixes.push_back(style.prefix);
    for (const std::string& prefix : prefixes) {
      if (catalogue.corner_tones(background, prefix) == 0) continue;
      // tones alike; the cave floor and the rock beyond its walls also with
      // one tone three in five, as their maps favour a tone over whole zones
      const bool zoned = background == "bkg_dirt_night_1";
      double r = 0;
      for (const char* weights : {"", "3 1 1", "1 3 1", "1 1 3"}) {
        // Sets that are not zoned are measured once, with the empty weights.
        if (*weights && !zoned) continue;
        cairo_surface_t* field = ground_field(catalogue, background, prefix, sheet, weights);
        // The least favourable weighting decides for the set and prefix.
        r = std::max(r, grid_repetition(field));
        // ground_field hands over ownership, so each field is released before the next is made.
        cairo_surface_destroy(field);
      }
      std::printf("art: %s%s%s repeats on the grid by %.3f (at most %.2f)\n", background.c_str(),
                  prefix.empty() ? "" : " ", prefix.c_str(), r, kRepetitionBound);
      if (r > kRepetitionBound) {
        char line[256];
        // Longer text is cut to fit the buffer, still terminated.
        std::snprintf(line, sizeof line,
                      "%s %sfull cells repeat on the 32-pixel grid by %.3f, more than %.2f",
                      background.c_str(), prefix.c_str(), r, kRepetitionBound);
        faults.push_back(line);
      }
    }
    // Runs once per sheet, outside the prefix loop, since straight_rims goes through the pieces of
    // all styles itself. It also runs when no prefix had corner tones.
    for (const std::string& f : straight_rims(catalogue, background, sheet)) faults.push_back(f);
  }
  return faults;
}

}  // namespace art
