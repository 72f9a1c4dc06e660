// The art build's checks on its grounds: the repetition measure tells a
// repeated tile from a floor without a grid, and the rim check tells a rim
// that turns across its cell from one that runs along a side and rounds only
// the corner.
#include "tools/art/ground_checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/art/noise.h"
#include "tools/art/tile_grounds.h"
#include "tools/mapc/catalogue.h"

namespace {

using art::Pixel;

// A picture filled by a function of the pixel.
cairo_surface_t* picture(int w, int h, const std::function<double(int, int)>& grey) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double v = std::clamp(grey(x, y), 0.0, 1.0);
      art::put_pixel(s, x, y, {v, v, v, 1});
    }
  cairo_surface_mark_dirty(s);
  return s;
}

TEST(GroundChecks, RepetitionMeasureTellsATiledFieldFromOneWithoutAGrid) {
  art::PeriodicNoise noise(7, 1 << 12);
  // one 32-pixel tile laid 20 x 20 times, however rich the tile
  cairo_surface_t* tiled =
      picture(640, 640, [&](int x, int y) { return noise.fbm((x % 32) / 5.0, (y % 32) / 5.0, 3); });
  // the same noise without a period, and slow shading across many cells on top
  cairo_surface_t* free = picture(640, 640, [&](int x, int y) {
    return 0.8 * noise.fbm(x / 5.0, y / 5.0, 3) + 0.2 * std::sin(x / 90.0) * std::cos(y / 70.0);
  });
  // a tile repeated with only a faint copy of it: a lattice that barely shows
  cairo_surface_t* faint = picture(640, 640, [&](int x, int y) {
    return 0.9 * noise.fbm(x / 5.0 + 500, y / 5.0, 3) +
           0.1 * noise.fbm((x % 32) / 5.0, (y % 32) / 5.0, 3);
  });
  double r_tiled = art::grid_repetition(tiled), r_free = art::grid_repetition(free),
         r_faint = art::grid_repetition(faint);
  EXPECT_GT(r_tiled, 0.5);
  EXPECT_LT(r_free, 0.03);
  EXPECT_LT(r_faint, art::kRepetitionBound);
  EXPECT_GT(r_faint, r_free);
  for (auto* s : {tiled, free, faint}) cairo_surface_destroy(s);
}

// A sheet of two pieces of one catalogue: a rim along a side that rounds
// only its corner, and the art's own turning rim.
TEST(GroundChecks, RimCheckRefusesARimThatTurnsOnlyAtTheCorner) {
  auto dir =
      std::filesystem::temp_directory_path() / ("tamberlow_rims_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "pieces.txt")
      << "bkg_water_1 0 0 open_ne square rim\nbkg_water_1 1 0 open_nw turning rim\n"
      << "bkg_water_1 2 0 open_n straight rim, no turn\n";
  auto catalogue = mapc::Catalogue::load((dir / "pieces.txt").string());
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // inset 5 from the north and east, the corner rounded by 5
      double dx = std::max(0.0, x + 0.5 - 22), dy = std::max(0.0, 10 - (y + 0.5));
      bool water = y + 0.5 > 5 && x + 0.5 < 27 && std::hypot(dx, dy) < 5;
      art::put_pixel(sheet, x, y, {0.2, 0.4, 0.8, water ? 1.0 : 0.0});
      art::put_pixel(sheet, 64 + x, y, {0.2, 0.4, 0.8, y >= 5 ? 1.0 : 0.0});
    }
  cairo_surface_mark_dirty(sheet);
  cairo_surface_t* turning = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  art::tiles::paint_pixels(turning, [](double x, double y) {
    return art::tiles::edge_pixel(art::tiles::Ground::water, art::tiles::sides_of("nw"), {}, 1, x,
                                  y);
  });
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_surface(cr, turning, 32, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(turning);

  auto faults = art::straight_rims(catalogue, "bkg_water_1", sheet);
  ASSERT_EQ(faults.size(),
            2u);  // both sides of the square corner; the turning one and the plain side pass
  for (const auto& f : faults) EXPECT_NE(f.find("open_ne"), std::string::npos) << f;
  cairo_surface_destroy(sheet);
  std::filesystem::remove_all(dir);
}

}  // namespace
