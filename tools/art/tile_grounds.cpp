// Ground textures and edge pieces. Each grid corner lays its tone's noise and
// details in its own coordinates; a cell blends its four corners with
// weights that sum to one and preserve the noise's contrast, so the blend
// shows no calm patch in the middle of a cell. Light from the top left.
#include "tools/art/tile_grounds.h"

#include "tools/art/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace art::tiles {
namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double e0, double e1, double v) {
  double t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
Pixel px(Rgb c, double a = 1) { return {c.r, c.g, c.b, a}; }

// The four grid corners of a cell, in Corners order.
constexpr double kCornerX[4] = {0, 32, 32, 0};
constexpr double kCornerY[4] = {0, 0, 32, 32};

// A corner's share of a point: one at the corner, nothing at the far side;
// the four shares of any point sum to one.
double share(double t) {
  double u = std::clamp(std::fabs(t) / 32, 0.0, 1.0);
  return 1 - u * u * (3 - 2 * u);
}

// --- noise laid around each corner ---------------------------------------------------

// Noise far from periodic (4096-unit period) for the corner textures, and one
// that repeats every cell for what must match along every straight rim.
struct Layers {
  PeriodicNoise big, mid, small;
  explicit Layers(std::uint64_t seed)
      : big(seed, 1 << 12), mid(seed + 17, 1 << 12), small(seed + 31, 1 << 12) {}
};

const Layers& layers_for(Ground g) {
  if (g == Ground::upland) g = Ground::grass;         // the same meadow, higher up
  if (g == Ground::cave_mass) g = Ground::cave_rock;  // the walls' rock, going on
  static std::map<int, Layers> cache;
  auto it = cache.find(static_cast<int>(g));
  if (it == cache.end())
    it = cache
             .emplace(static_cast<int>(g),
                      Layers(seed_of("ground") + static_cast<std::uint64_t>(g) * 1000))
             .first;
  return it->second;
}

const PeriodicNoise& cell_noise(Ground g, int k, int period) {
  static std::map<std::tuple<int, int, int>, PeriodicNoise> cache;
  auto key = std::make_tuple(static_cast<int>(g), k, period);
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache
             .emplace(key, PeriodicNoise(seed_of("cell") + static_cast<std::uint64_t>(g) * 131 + k,
                                         period))
             .first;
  return it->second;
}

// The ground's noise at (x, y): each channel about 0..1 with mean 0.5.
struct Sample {
  double big = 0.5, mid = 0.5, small = 0.5;
  double tone[kTones] = {0, 0, 0};  // each tone's share of the point
  // the cave's slab under the point: its tone, how far the nearest fissure
  // lies (in pixels; far where no fissure is near) and whether the point's
  // side of it faces the light
  int slab = 0;
  double fissure = 99;
  bool lit_lip = false;
};

// The cave floor's slabs: each grid corner holds one, its middle a little
// off the corner by the corner's tone, so neighbouring pieces agree on every
// slab along their shared sides. Slabs of one tone run together into one
// stone; a fissure parts stones of different tones, wandering with the
// ground's broad noise, which pieces also share along their sides.
void find_slab(const Corners& c, double x, double y, Sample& s) {
  static constexpr double kOffX[kTones] = {4.5, -5, 1.5}, kOffY[kTones] = {-3.5, 3.5, 5.5};
  x += 24 * (s.big - 0.5) + 4 * (s.mid - 0.5);
  y += 12 * (s.mid - 0.5) - 12 * (s.big - 0.5);
  double d[4], sx[4], sy[4];
  int order[4] = {0, 1, 2, 3};
  for (int v = 0; v < 4; ++v) {
    const int t = std::clamp(c.tone[v], 0, kTones - 1);
    sx[v] = kCornerX[v] + kOffX[t];
    sy[v] = kCornerY[v] + kOffY[t];
    d[v] = std::hypot(x - sx[v], y - sy[v]);
  }
  std::sort(order, order + 4, [&](int a, int b) { return d[a] < d[b]; });
  const int near = order[0];
  s.slab = std::clamp(c.tone[near], 0, kTones - 1);
  for (int k = 1; k < 4; ++k) {
    const int other = order[k];
    if (std::clamp(c.tone[other], 0, kTones - 1) == s.slab) continue;
    // distance to the bisector between the two middles
    const double gap = std::hypot(sx[other] - sx[near], sy[other] - sy[near]);
    const double e = (d[other] * d[other] - d[near] * d[near]) / (2 * std::max(gap, 1e-6));
    if (e < s.fissure) {
      s.fissure = e;
      s.lit_lip = (sx[near] - sx[other]) + (sy[near] - sy[other]) > 0;
    }
  }
}

// The sizes of a ground's broad, middle and fine noise, in pixels. The cave's
// stone lies in shapes larger than a cell, so its light changes slowly.
struct Grain {
  double big, mid, small;
};
Grain grain_of(Ground g) {
  switch (g) {
    case Ground::cave:
    case Ground::cave_rock:
    case Ground::cave_mass: return {24, 9, 2.2};
    case Ground::forest: return {26, 7, 1.7};
    default: return {18, 6, 1.7};
  }
}

// One tone's noise round a corner, (u, v) from the corner: big, mid, small.
std::array<double, 3> corner_noise(Ground g, int k, double u, double v) {
  const Layers& n = layers_for(g);
  const Grain s = grain_of(g);
  // each tone reads its own stretch of the noise; the rock beyond the walls
  // meets the walls' rock at tone 0 and reads stretches of its own elsewhere
  const double stretch = g == Ground::cave_mass && k > 0 ? k + 7 : k + 1;
  u += 300.0 * stretch + 37;
  v += 211.0 * stretch + 91;
  return {n.big.fbm(u / s.big, v / s.big, 3) - 0.5, n.mid.fbm(u / s.mid, v / s.mid, 2) - 0.5,
          n.small.at(u / s.small, v / s.small) - 0.5};
}

// The same, kept for the points the painter samples (thirds of a pixel,
// offset by a sixth), which are most of the points ever asked for.
class NoiseTable {
 public:
  static constexpr int kSide = 192;
  static bool index_of(double u, int& i) {
    double f = (u + 32 - 1.0 / 6) * 3;
    i = static_cast<int>(std::lround(f));
    return i >= 0 && i < kSide && std::fabs(f - i) < 1e-6;
  }
  const std::array<double, 3>& at(Ground g, int k, int i, int j) {
    auto& table = tables_[{static_cast<int>(g), k}];
    if (table.empty()) {
      table.resize(static_cast<std::size_t>(kSide) * kSide);
      for (int b = 0; b < kSide; ++b)
        for (int a = 0; a < kSide; ++a)
          table[static_cast<std::size_t>(b) * kSide + a] =
              corner_noise(g, k, -32 + 1.0 / 6 + a / 3.0, -32 + 1.0 / 6 + b / 3.0);
    }
    return table[static_cast<std::size_t>(j) * kSide + i];
  }

 private:
  std::map<std::pair<int, int>, std::vector<std::array<double, 3>>> tables_;
};

Sample sample(Ground g, const Corners& c, double x, double y) {
  static NoiseTable table;
  Sample s;
  double b = 0, m = 0, f = 0, weights = 0;
  for (int v = 0; v < 4; ++v) {
    double w = share(x - kCornerX[v]) * share(y - kCornerY[v]);
    if (w <= 0) continue;
    int k = std::clamp(c.tone[v], 0, kTones - 1);
    double u = x - kCornerX[v], t = y - kCornerY[v];
    int i = 0, j = 0;
    std::array<double, 3> n = NoiseTable::index_of(u, i) && NoiseTable::index_of(t, j)
                                  ? table.at(g, k, i, j)
                                  : corner_noise(g, k, u, t);
    b += w * n[0];
    m += w * n[1];
    f += w * n[2];
    weights += w * w;
    s.tone[k] += w;
  }
  // Inside the cell, away from every side, a stretch of noise of the piece's
  // own (one of 81 mixes of tones) takes over, which no neighbour repeats.
  double inner = smooth(0, 8, x) * smooth(0, 8, 32 - x) * smooth(0, 8, y) * smooth(0, 8, 32 - y);
  if (inner > 0) {
    int mix = ((c.tone[0] * kTones + c.tone[1]) * kTones + c.tone[2]) * kTones + c.tone[3];
    std::array<double, 3> n =
        corner_noise(g, 0, x - 16 + 97.0 * (mix + 1), y - 16 + 59.0 * (mix + 1));
    b += inner * n[0];
    m += inner * n[1];
    f += inner * n[2];
    weights += inner * inner;
  }
  double keep = 1 / std::sqrt(std::max(weights, 1e-9));
  s.big = 0.5 + b * keep;
  s.mid = 0.5 + m * keep;
  s.small = 0.5 + f * keep;
  if (g == Ground::cave) find_slab(c, x, y, s);
  return s;
}

// --- the look of each ground ----------------------------------------------------------

// Open daylight water, and the still blue-grey water of the dark caves.
struct WaterColours {
  Rgb dark, body, light, foam, shore;
};
WaterColours water_colours(Ground g) {
  if (g == Ground::dark_water)
    return {rgb(16, 28, 44), rgb(30, 52, 74), rgb(62, 92, 112), rgb(118, 136, 150),
            rgb(14, 18, 26)};
  return {pal::water_dark, pal::water, pal::water_light, pal::foam, rgb(40, 70, 90)};
}

// Tone 1 lies darker, tone 2 lighter; the cave's tone 1 is damp, its tone 2
// dry dust. The corners' shares set how likely a point takes the tone and
// the ground's finer noise decides where, so the patches follow the noise
// instead of the square shares (the broad noise, the same along every side
// through a corner of one tone, would draw that side again and again).
double tone_amount(const Sample& s, int k) {
  return clamp01(s.tone[k] * 1.4 - 0.2 + (s.mid - 0.5) * 1.8 + (s.small - 0.5) * 0.5);
}

// The cave's damp and dust come and go softly over the corners' shares, so
// the floor shifts over several cells instead of blotching cell by cell.
double soft_tone(const Sample& s, int k) {
  return clamp01(smooth(0.1, 0.9, s.tone[k]) + (s.mid - 0.5) * 0.7);
}

Rgb toned(Ground g, Rgb c, const Sample& s) {
  double dark = tone_amount(s, 1), light = tone_amount(s, 2);
  switch (g) {
    case Ground::cave: {
      // damp stone darkens cool and glistens; dust pales it warm; each slab
      // takes its own, softened a little across the corners' shares
      double damp = 0.75 * (s.slab == 1) + 0.25 * soft_tone(s, 1);
      double dust = 0.75 * (s.slab == 2) + 0.25 * soft_tone(s, 2);
      c = mix(c, rgb(38, 44, 60), 0.3 * damp);
      if (s.small > 0.85) c = mix(c, rgb(104, 118, 140), 0.12 * damp * smooth(0.85, 0.95, s.small));
      return mix(c, rgb(112, 108, 104), 0.15 * dust);
    }
    case Ground::lava:
    case Ground::forest: return c;  // their tones change what lies there instead
    default:
      c = mix(c, scale(c, 0.9), dark);
      return mix(c, mix(c, rgb(255, 246, 220), 0.07), light);
  }
}

// Meadow grass, the upland's too: blades with lit tips and shaded roots.
Rgb grass_colour(Ground g, const Sample& s, double x, double y) {
  const double b = s.big, m = s.mid, f = s.small;
  Rgb c = mix(pal::grass_dark, pal::grass_light, clamp01(0.45 + 0.3 * (b - 0.5) + 0.3 * (m - 0.5)));
  // blades: short strokes, lit tips and shaded roots
  double blade = cell_noise(g, 1, 16).at(x / 1.0, y / 2.2);
  blade = 0.6 * blade + 0.4 * f;
  if (blade > 0.68) c = mix(c, pal::grass_light, 0.5 * smooth(0.68, 0.85, blade));
  if (blade < 0.3) c = mix(c, pal::grass_dark, 0.5 * smooth(0.3, 0.12, blade));
  return c;
}

// The garden lawn, with soft mowing stripes.
Rgb lawn_colour(Ground, const Sample& s, double x, double) {
  const double b = s.big, f = s.small;
  Rgb c =
      mix(rgb(78, 164, 70), rgb(124, 200, 92), clamp01(0.45 + 0.3 * (b - 0.5) + 0.2 * (f - 0.5)));
  c = mix(c, rgb(150, 220, 110), 0.08 + 0.08 * std::cos(x * M_PI / 16));  // soft mowing stripes
  return c;
}

// Earth with pale grit and dark crumbs.
Rgb dirt_colour(Ground, const Sample& s, double, double) {
  const double b = s.big, m = s.mid, f = s.small;
  Rgb c = mix(pal::dirt_dark, pal::dirt_light, clamp01(0.45 + 0.45 * (b - 0.5) + 0.25 * (m - 0.5)));
  if (f > 0.86)
    c = mix(c, rgb(214, 190, 150), 0.5 * smooth(0.86, 0.95, f));  // grit
  else if (f < 0.12)
    c = mix(c, pal::dirt_dark, 0.5 * smooth(0.12, 0.03, f));
  return c;
}

// Open water and the dark cave water: thin bright crests on the ripples.
Rgb water_colour(Ground g, const Sample& s, double, double) {
  const double b = s.big, m = s.mid;
  WaterColours w = water_colours(g);
  Rgb c = mix(w.dark, w.body, clamp01(0.55 + 0.6 * (b - 0.5)));
  // ripples: thin bright crests on the contours of the middle noise
  double crest = std::fabs(std::fmod(m * 9 + 100, 1.0) - 0.5);
  if (crest < 0.08)
    c = mix(c, w.light,
            (g == Ground::water ? 0.5 : 0.3) * smooth(0.08, 0.0, crest) * smooth(0.35, 0.6, b));
  return c;
}

// Weathered stone: broad light and shade, grit, a fine seam here and there.
Rgb rock_colour(Ground, const Sample& s, double, double) {
  const double b = s.big, m = s.mid, f = s.small;
  Rgb c =
      mix(rgb(88, 80, 76), rgb(146, 134, 122), clamp01(0.48 + 0.8 * (b - 0.5) + 0.35 * (m - 0.5)));
  c = mix(c, f > 0.5 ? rgb(176, 166, 152) : rgb(60, 54, 52), 0.22 * std::fabs(f - 0.5) * 2);
  double seam = std::fabs(0.7 * (b - 0.5) + 0.3 * (m - 0.5) - 0.12);
  if (seam < 0.012) c = mix(c, rgb(52, 46, 46), 0.5 * smooth(0.012, 0.004, seam));
  return c;
}

// Lava: a dark crust broken by a net of glowing cracks, warmer where the
// crust runs thin; tone 1 lies cooler, tone 2 hotter. The cracks are
// contours of the finer noise, which the corners alone never shape.
Rgb lava_colour(Ground, const Sample& s, double, double) {
  const double b = s.big, m = s.mid, f = s.small;
  double heat = 0.5 * s.tone[2] - 0.4 * s.tone[1] + 1.5 * (s.mid - 0.5);
  double line = std::fabs(0.75 * (b - 0.5) + 0.45 * (m - 0.5));
  double crack = smooth(0.035 + 0.03 * clamp01(heat + 0.3), 0.004, line);
  Rgb crust = mix(rgb(28, 16, 16), rgb(78, 44, 36), clamp01(0.45 + 1.3 * (f - 0.5)));
  crust = mix(crust, rgb(150, 40, 14),
              clamp01(0.25 + 0.6 * heat) * smooth(0.2, 0.0, line));  // heat glowing through
  Rgb molten = mix(pal::lava, pal::lava_hot, clamp01(0.2 + heat));
  return mix(crust, molten, crack);
}

// Black lava rock with hot cracks.
Rgb basalt_colour(Ground, const Sample& s, double, double) {
  const double b = s.big, m = s.mid, f = s.small;
  Rgb c =
      mix(pal::basalt_dark, pal::basalt_light, clamp01(0.4 + 0.55 * (b - 0.5) + 0.3 * (f - 0.5)));
  double crack = std::fabs(m - 0.5);
  if (crack < 0.015)
    c = mix(rgb(255, 110, 40), c, crack / 0.015 * 0.6);
  else if (crack < 0.04)
    c = mix(c, rgb(140, 40, 20), 0.4 * (1 - (crack - 0.015) / 0.025));
  return c;
}

// The cave floor: worn stone lying in slabs parted by fissures, each dark
// with its lip towards the light lit; light and wear shift slowly over a
// slab, grit and small hollows in it.
Rgb cave_colour(Ground, const Sample& s, double, double) {
  const double b = s.big, m = s.mid, f = s.small;
  Rgb c = mix(pal::cave_dark, pal::cave_light, clamp01(0.56 + 0.3 * (b - 0.5) + 0.12 * (m - 0.5)));
  // worn smooth where the broad noise rises
  c = mix(c, rgb(104, 106, 120), 0.12 * smooth(0.6, 0.75, b));
  if (s.fissure < 1.2) {
    c = mix(c, rgb(18, 18, 26), 0.8 * smooth(1.2, 0.3, s.fissure));
  } else if (s.fissure < 3) {
    const double lip = smooth(3, 1.2, s.fissure);
    c = s.lit_lip ? mix(c, rgb(140, 142, 156), 0.22 * lip) : mix(c, rgb(26, 26, 36), 0.25 * lip);
  }
  // fine grit, plainer on the open stone, where one piece may lie by the next
  return mix(c, f > 0.5 ? rgb(120, 120, 134) : rgb(30, 30, 40),
             (0.05 + 0.1 * (s.slab != 0)) * std::fabs(f - 0.5) * 2);
}

// Cave rock seen from above: dark craggy stone in ledges, each ledge's drop
// a dark line and its brink lit, grit in the hollows.
Rgb cave_rock_colour(Ground g, const Sample& s, double, double) {
  const double b = s.big, m = s.mid, f = s.small;
  const double h = 0.55 * (b - 0.5) + 0.45 * (m - 0.5);
  const double step = h * 5 + 20;
  const double ledge = std::floor(step), t = step - ledge;
  Rgb c = mix(rgb(54, 48, 50), rgb(112, 100, 94), clamp01(0.5 + 1.0 * h));
  c = scale(c, 0.96 + 0.03 * std::fmod(ledge * 5, 3));
  if (t < 0.035)
    c = mix(c, rgb(22, 18, 20), 0.55 * smooth(0.035, 0.0, t));
  else if (t > 0.94)
    c = mix(c, rgb(160, 148, 132), 0.25 * smooth(0.94, 1.0, t));
  // the rock beyond the walls, where pieces lie side by side over wide
  // stretches, keeps its grit finer
  const double grit = g == Ground::cave_mass ? 0.12 : 0.2;
  return mix(c, f > 0.5 ? rgb(150, 138, 124) : rgb(28, 24, 26), grit * std::fabs(f - 0.5) * 2);
}

// The floor of a wood: tone 0 sunlit meadow grass as in the open, the tone
// its rims take, so the grass along paths and banks lies in the sun; tone 1
// leaf litter over dark earth, tone 2 moss and shaded grass.
Rgb forest_colour(Ground, const Sample& s, double x, double y) {
  const double b = s.big, m = s.mid, f = s.small;
  Rgb grass = grass_colour(Ground::grass, s, x, y);
  Rgb moss =
      mix(rgb(40, 70, 34), rgb(74, 110, 50), clamp01(0.5 + 0.8 * (b - 0.5) + 0.4 * (f - 0.5)));
  moss = mix(moss, scale(grass, 0.75), 0.45);
  Rgb litter =
      mix(rgb(70, 48, 30), rgb(132, 96, 52), clamp01(0.5 + 0.7 * (m - 0.5) + 0.5 * (f - 0.5)));
  if (f > 0.8) litter = mix(litter, rgb(176, 120, 52), 0.5 * smooth(0.8, 0.92, f));  // a fresh leaf
  if (f < 0.16) litter = mix(litter, rgb(40, 28, 20), 0.5);                          // earth
  double leaves = clamp01(s.tone[1] * 1.3 - 0.15 + (m - 0.5) * 1.4);
  double sun = clamp01(s.tone[0] * 1.7 - 0.1 + (b - 0.5) * 1.2);
  Rgb c = mix(moss, litter, leaves);
  return mix(c, grass, sun);
}

// Flagstones keep their joints on the grid; each stone its own tone.
Rgb flagstone_colour(Ground g, const Sample& s, double x, double y) {
  const double b = s.big, m = s.mid, f = s.small;
  int sx = static_cast<int>(std::floor(std::fmod(x + 32, 32) / 16));
  int sy = static_cast<int>(std::floor(std::fmod(y + 32, 32) / 16));
  double lx = std::fmod(x + 32, 16), ly = std::fmod(y + 32, 16);
  double stone = cell_noise(g, 9, 8).at(sx * 3.0 + 0.5, sy * 3.0 + 0.5);
  Rgb c = mix(pal::flag_dark, pal::flag,
              clamp01(0.3 + 0.4 * stone + 0.5 * (b - 0.5) + 0.25 * (f - 0.5)));
  if (lx < 1.2 || ly < 1.2) return rgb(38, 34, 42);
  if (lx < 2.2 || ly < 2.2) c = mix(c, pal::flag_light, 0.35);  // lit top-left bevel
  if (lx > 14.8 || ly > 14.8) c = mix(c, rgb(30, 26, 34), 0.45);
  if (m > 0.72) c = mix(c, rgb(70, 86, 64), 0.35 * smooth(0.72, 0.8, m));  // moss
  return c;
}

// Floor planks.
Rgb wood_colour(Ground g, const Sample& s, double, double y) {
  const double m = s.mid;
  double plank = std::floor(std::fmod(y + 32, 32) / 8);
  double ly = std::fmod(y + 32, 8);
  Rgb c = mix(pal::wood_dark, pal::wood_light,
              0.35 + 0.3 * cell_noise(g, 3, 8).at(plank * 2, 1) + 0.25 * (m - 0.5));
  if (ly < 1) return pal::wood_dark;
  if (ly < 2) c = mix(c, rgb(220, 180, 130), 0.3);
  return c;
}

// How each ground is coloured from its noise at a point.
using GroundColour = Rgb (*)(Ground, const Sample&, double, double);
GroundColour colour_of(Ground g) {
  switch (g) {
    case Ground::upland:
    case Ground::grass: return grass_colour;
    case Ground::lawn: return lawn_colour;
    case Ground::dirt: return dirt_colour;
    case Ground::water:
    case Ground::dark_water: return water_colour;
    case Ground::rock: return rock_colour;
    case Ground::lava: return lava_colour;
    case Ground::basalt: return basalt_colour;
    case Ground::cave: return cave_colour;
    case Ground::cave_rock:
    case Ground::cave_mass: return cave_rock_colour;
    case Ground::forest: return forest_colour;
    case Ground::flagstone: return flagstone_colour;
    case Ground::wood: return wood_colour;
  }
  return nullptr;
}

Rgb ground_colour(Ground g, const Sample& s, double x, double y) {
  GroundColour colour = colour_of(g);
  return colour ? colour(g, s, x, y) : rgb(255, 0, 255);
}

// --- details of a piece -----------------------------------------------------------
// Small things (tufts, pebbles, cracks, puddles) lie inside one piece, well
// away from its sides, at places of their own in every piece: the 81 mixes
// of corner tones and the edge pieces' variants put them somewhere else
// each time, so they never line up on the grid. The corner tones choose what
// kind of thing lies there.

enum class Kind {
  pebble,
  pebbles,
  crack,
  tuft,
  flowers,
  patch_dark,
  patch_light,
  ripple,
  glint,
  puddle,
  moss,
  ember,
  root,
  leaves
};

struct Detail {
  Kind kind;
  double x, y;  // in the cell
  double size;
  unsigned seed;
};

struct Chance {
  Kind kind;
  double per_piece;  // chance a piece holds one
};

// What a piece of the ground may hold, by its main tone.
std::vector<Chance> chances(Ground g, int tone) {
  switch (g) {
    case Ground::upland:
    case Ground::grass:
      if (tone == 1) return {{Kind::tuft, 0.3}, {Kind::patch_dark, 0.3}};
      if (tone == 2) return {{Kind::flowers, 0.22}, {Kind::tuft, 0.1}, {Kind::patch_light, 0.3}};
      return {{Kind::tuft, 0.07}};
    case Ground::dirt:
      if (tone == 1) return {{Kind::pebbles, 0.35}, {Kind::patch_dark, 0.3}};
      if (tone == 2) return {{Kind::crack, 0.35}, {Kind::pebble, 0.3}, {Kind::patch_light, 0.25}};
      return {{Kind::pebble, 0.3}};
    case Ground::cave:
      if (tone == 1) return {{Kind::puddle, 0.15}, {Kind::pebble, 0.2}};
      if (tone == 2) return {{Kind::pebbles, 0.3}, {Kind::crack, 0.3}};
      return {{Kind::pebble, 0.25}, {Kind::crack, 0.2}};
    case Ground::water:
    case Ground::dark_water:
      if (tone == 1) return {{Kind::ripple, 0.35}};
      if (tone == 2) return {{Kind::glint, 0.5}};
      return {{Kind::glint, 0.15}};
    case Ground::rock:
      if (tone == 1) return {{Kind::crack, 0.45}, {Kind::moss, 0.25}};
      if (tone == 2) return {{Kind::pebble, 0.35}};
      return {{Kind::crack, 0.2}};
    case Ground::basalt:
      if (tone == 1) return {{Kind::ember, 0.4}};
      if (tone == 2) return {{Kind::pebbles, 0.35}, {Kind::patch_light, 0.3}};
      return {{Kind::pebble, 0.25}};
    case Ground::lava:
      if (tone == 2) return {{Kind::glint, 0.4}};
      return {};
    case Ground::flagstone:
      if (tone == 1) return {{Kind::crack, 0.4}};
      if (tone == 2) return {{Kind::moss, 0.35}};
      return {};
    case Ground::cave_rock:
    case Ground::cave_mass:
      if (tone == 1) return {{Kind::crack, 0.4}};
      if (tone == 2) return {{Kind::pebbles, 0.3}};
      return {};
    case Ground::forest:
      if (tone == 0) return {{Kind::flowers, 0.15}, {Kind::tuft, 0.2}};
      if (tone == 1) return {{Kind::root, 0.45}, {Kind::leaves, 0.5}};
      return {{Kind::tuft, 0.3}, {Kind::moss, 0.3}};
    case Ground::lawn:
    case Ground::wood: return {};
  }
  return {};
}

std::vector<Detail> details_of(Ground g, const Corners& c, unsigned seed) {
  int count[kTones] = {0, 0, 0};
  for (int t : c.tone) ++count[std::clamp(t, 0, kTones - 1)];
  int main_tone = 0;
  for (int k = 1; k < kTones; ++k)
    if (count[k] > count[main_tone] ||
        (count[k] == count[main_tone] && k > main_tone && count[k] > 0))
      main_tone = k;
  Rng rng(seed_of("detail") + static_cast<std::uint64_t>(g) * 977 + seed * 0x9E3779B9ull);
  std::vector<Detail> out;
  // a piece with one tone all round comes up most often where a zone
  // favours that tone: a detail in it would show again and again
  if (count[main_tone] == 4) return out;
  // nor in one with a whole side of tone 0: it lies along the layer's edge,
  // where the few mixes of the far corners come again and again
  for (int k = 0; k < 4; ++k)
    if (c.tone[k] == 0 && c.tone[(k + 1) % 4] == 0) return out;
  for (const Chance& ch : chances(g, main_tone)) {
    if (rng.uniform() >= ch.per_piece * (0.6 + 0.1 * count[main_tone])) continue;
    Kind k = ch.kind;
    double size = k == Kind::patch_dark || k == Kind::patch_light           ? rng.range(6, 9)
                  : k == Kind::crack || k == Kind::ember || k == Kind::root ? rng.range(7, 10)
                  : k == Kind::leaves                                       ? rng.range(4, 6)
                  : k == Kind::puddle                                       ? rng.range(3.5, 5.5)
                                                                            : rng.range(1.8, 2.8);
    double margin =
        k == Kind::crack || k == Kind::ember || k == Kind::root ? 7 : std::min(12.0, 5 + size);
    out.push_back(
        {k, rng.range(margin, 32 - margin), rng.range(margin, 32 - margin), size, rng.next()});
  }
  std::sort(out.begin(), out.end(), [](const Detail& a, const Detail& b) { return a.y < b.y; });
  return out;
}

// A small stone lit from the top left with a shadow to the bottom right.
Rgb pebble(Rgb c, double dx, double dy, double r, Rgb stone) {
  double shadow = std::hypot(dx - 0.8, dy - 0.9);
  if (shadow < r + 0.6 && std::hypot(dx, dy * 1.25) >= r) c = mix(c, rgb(20, 16, 20), 0.35);
  double d = std::hypot(dx, dy * 1.25);
  if (d < r) {
    Rgb body = mix(stone, rgb(255, 250, 240), clamp01(-(dx + dy) / (2.2 * r)) * 0.45);
    body = mix(body, rgb(30, 26, 30), clamp01((dx + dy) / (2 * r)) * 0.45);
    c = mix(body, c, smooth(r - 0.6, r, d));
  }
  return c;
}

// A thin wandering crack about `len` px long through the spot.
Rgb crack(Rgb c, double dx, double dy, double len, unsigned seed, Rgb dark, double light = 0.12) {
  if (std::fabs(dx) > len / 2) return c;
  const PeriodicNoise& n = cell_noise(Ground::rock, static_cast<int>(seed % 64) + 100, 1 << 12);
  double wander = (n.at(dx / 4 + 11, 3.5) - 0.5) * 5 + dx * ((seed % 7) - 3) * 0.12;
  double d = std::fabs(dy - wander);
  double fade = smooth(len / 2, len / 2 - 3, std::fabs(dx));
  if (d < 0.6) return mix(c, dark, 0.75 * fade);
  if (d < 1.4 && dy > wander) return mix(c, rgb(255, 250, 240), light * fade);  // lit lower lip
  return c;
}

// Short blades standing in a clump, darker at the root, light at the tips;
// each clump its own count, height and lean.
Rgb tuft(Rgb c, double dx, double dy, unsigned seed, Rgb dark, Rgb light) {
  int blades = 3 + static_cast<int>(seed % 4);
  double tall = 4 + (seed >> 3) % 4, lean = (static_cast<int>((seed >> 6) % 5) - 2) * 0.18;
  double h = -dy;  // height above the root
  if (h < -1 || h > tall + 1) return c;
  for (int b = 0; b < blades; ++b) {
    double off = (b - (blades - 1) / 2.0) * 1.5;
    double bx = off + (off * 0.3 + lean) * h;  // blades fan out and lean
    double top = tall - std::fabs(off) * 0.6 - ((seed >> (9 + b)) & 1);
    if (std::fabs(dx - bx) < 0.5 && h >= 0 && h < top) return mix(dark, light, clamp01(h / tall));
  }
  if (h < 0.5 && h > -1 && std::fabs(dx) < blades * 0.8)
    return mix(c, dark, 0.2);  // shade at the root
  return c;
}

Rgb patch(Rgb c, double dx, double dy, double r, Rgb tint, double amount) {
  double d = std::hypot(dx, dy * 1.3);
  return mix(c, tint, amount * smooth(r, r * 0.3, d));
}

Rgb ring(Rgb c, double dx, double dy, double r, Rgb tint, double amount) {
  double d = std::fabs(std::hypot(dx, dy * 1.6) - r);
  return mix(c, tint, amount * smooth(0.9, 0.2, d));
}

Rgb dot(Rgb c, double dx, double dy, double r, Rgb tint) {
  return mix(c, tint, smooth(r, r * 0.45, std::hypot(dx, dy)));
}

Rgb apply_detail(Ground g, const Detail& k, Rgb c, double dx, double dy) {
  const Rgb blade_tip = mix(pal::grass_light, rgb(240, 250, 150), 0.3);
  const Rgb blade_root = mix(pal::grass_dark, pal::grass_line, 0.5);
  const bool dark_ground =
      g == Ground::cave || g == Ground::basalt || g == Ground::dark_water || g == Ground::cave_rock;
  switch (k.kind) {
    case Kind::pebble: {
      Rgb stone = g == Ground::dirt     ? rgb(184, 160, 124)
                  : g == Ground::cave   ? rgb(100, 100, 116)
                  : g == Ground::basalt ? rgb(74, 66, 68)
                                        : rgb(150, 138, 126);
      return pebble(c, dx, dy, k.size, stone);
    }
    case Kind::pebbles: {
      Rgb stone = g == Ground::dirt   ? rgb(176, 150, 116)
                  : g == Ground::cave ? rgb(96, 96, 110)
                                      : rgb(80, 72, 74);
      c = pebble(c, dx, dy, k.size * 0.8, stone);
      c = pebble(c, dx - 4.5, dy - 1.5, k.size * 0.55, stone);
      return pebble(c, dx + 2.5, dy + 3.5, k.size * 0.45, mix(stone, rgb(255, 255, 255), 0.1));
    }
    case Kind::crack: {
      Rgb dark = g == Ground::dirt   ? mix(pal::dirt_dark, c, 0.25)
                 : g == Ground::cave ? rgb(24, 24, 32)
                                     : rgb(36, 30, 30);
      return crack(c, dx, dy, k.size * 1.6, k.seed, dark);
    }
    case Kind::ember: return crack(c, dx, dy, k.size * 1.6, k.seed, rgb(255, 120, 44), 0.0);
    case Kind::tuft: return tuft(c, dx, dy, k.seed, blade_root, blade_tip);
    case Kind::flowers: {
      Rgb petal = (k.seed % 3 == 0)   ? rgb(250, 250, 240)
                  : (k.seed % 3 == 1) ? rgb(250, 230, 90)
                                      : rgb(200, 170, 240);
      c = dot(c, dx, dy, 1.1, petal);
      c = dot(c, dx - 3.5, dy + 2, 0.9, petal);
      return dot(c, dx + 2.5, dy + 3, 0.9, petal);
    }
    case Kind::patch_dark:
      return patch(c, dx, dy, k.size, dark_ground ? rgb(20, 20, 28) : scale(c, 0.7), 0.28);
    case Kind::patch_light:
      return patch(c, dx, dy, k.size,
                   dark_ground ? rgb(130, 124, 120) : mix(c, rgb(255, 250, 220), 0.5), 0.2);
    case Kind::ripple: {
      WaterColours w = water_colours(g);
      return ring(ring(c, dx, dy, k.size * 1.6, w.light, 0.5), dx, dy, k.size * 0.6, w.light, 0.4);
    }
    case Kind::glint: {
      Rgb hot = g == Ground::lava ? pal::lava_hot : water_colours(g).foam;
      return dot(dot(c, dx, dy, 1.2, hot), dx + 3, dy + 1, 0.8, mix(hot, c, 0.4));
    }
    case Kind::puddle: {
      // standing water: dark, a lit rim on its far side
      double d = std::hypot(dx, dy * 1.5);
      if (d < k.size) c = mix(c, rgb(30, 40, 60), 0.6 * smooth(k.size, k.size - 1.5, d));
      if (d < k.size && dy < -k.size * 0.3 && d > k.size - 1.4) c = mix(c, rgb(120, 140, 170), 0.5);
      return c;
    }
    case Kind::moss:
      return patch(patch(c, dx, dy, k.size, rgb(96, 120, 70), 0.45), dx + 2, dy - 1, k.size * 0.5,
                   rgb(150, 160, 96), 0.3);
    case Kind::root: {
      // a root snaking over the earth, lit along its top
      Rgb wood = crack(c, dx, dy, k.size * 2.2, k.seed, rgb(58, 38, 24), 0.0);
      return crack(wood, dx, dy - 0.8, k.size * 2.2, k.seed, rgb(120, 88, 56), 0.0);
    }
    case Kind::leaves: {
      // a few fallen leaves, each its own colour and slant
      static const Rgb autumn[] = {rgb(168, 96, 40), rgb(196, 150, 60), rgb(120, 70, 36)};
      for (int n = 0; n < 4; ++n) {
        double lx = dx - ((k.seed >> (n * 3)) % 9) + 4,
               ly = dy - ((k.seed >> (n * 3 + 12)) % 7) + 3;
        double a = n * 1.3 + (k.seed % 5);
        double u = lx * std::cos(a) + ly * std::sin(a), v = -lx * std::sin(a) + ly * std::cos(a);
        if (u * u / 4.4 + v * v / 1.1 < 1) c = mix(autumn[(k.seed + n) % 3], c, 0.15);
      }
      return c;
    }
  }
  return c;
}

// The ground at (x, y): the corners' blended texture and the piece's details.
Rgb ground_at(Ground g, const Corners& c, const std::vector<Detail>& details, double x, double y) {
  Sample s = sample(g, c, x, y);
  Rgb col = toned(g, ground_colour(g, s, x, y), s);
  for (const Detail& d : details) col = apply_detail(g, d, col, x - d.x, y - d.y);
  return col;
}

// --- edge pieces ------------------------------------------------------------------

struct EdgeStyle {
  double inset;   // the rim lies this far inside an open side
  double wobble;  // how far the rim wanders inside the cell
  double ragged;  // fine raggedness, the same in every cell
  bool square;    // laid floors keep square corners
};

EdgeStyle style_of(Ground g) {
  switch (g) {
    case Ground::grass:
    case Ground::upland: return {4, 2.6, 2.0, false};
    case Ground::lawn: return {2.5, 0.6, 0, false};
    case Ground::dirt: return {4, 2.6, 1.6, false};
    case Ground::water:
    case Ground::dark_water: return {5, 2.6, 0.6, false};
    case Ground::rock: return {5, 2.2, 1.4, false};
    case Ground::lava: return {5, 2.6, 1.0, false};
    case Ground::basalt: return {4, 2.6, 2.0, false};
    case Ground::cave:
    case Ground::cave_mass: return {4, 2.6, 1.8, false};
    case Ground::cave_rock: return {5, 2.2, 1.4, false};
    case Ground::forest: return {4, 2.6, 2.0, false};
    case Ground::flagstone: return {1, 0, 0, true};
    case Ground::wood: return {1, 0, 0, true};
  }
  return {4, 2, 1, false};
}

// Laid floors: straight kerbs, square corners, square notches.
Rim square_rim(const Sides& o, double inset, double x, double y) {
  Rim r;
  auto take = [&](double d, double nx, double ny) {
    if (d < r.d) r = {d, nx, ny};
  };
  if (o.n) take(y - inset, 0, -1);
  if (o.e) take(32 - x - inset, 1, 0);
  if (o.s) take(32 - y - inset, 0, 1);
  if (o.w) take(x - inset, -1, 0);
  if (o.ne) take(std::max(32 - x, y) - inset, 0.7, -0.7);
  if (o.se) take(std::max(32 - x, 32 - y) - inset, 0.7, 0.7);
  if (o.sw) take(std::max(x, 32 - y) - inset, -0.7, 0.7);
  if (o.nw) take(std::max(x, y) - inset, -0.7, -0.7);
  return r;
}

Rim rim_of(Ground g, const Sides& o, unsigned seed, double x, double y) {
  EdgeStyle st = style_of(g);
  if (st.square) return square_rim(o, st.inset, x, y);
  Rim r = rim_at(o, st.inset, st.wobble, seed, x, y);
  // fine raggedness from noise that repeats every cell, so it matches
  // across every side
  if (st.ragged > 0) r.d += (cell_noise(g, 95, 16).fbm(x / 2, y / 2, 2) - 0.5) * 2 * st.ragged;
  return r;
}

// Light from the top left: +1 on a rim facing it, -1 facing away.
double facing_light(const Rim& r) { return -(r.nx + r.ny) / std::sqrt(2.0); }

// A soft contact shadow beyond rims that face down and right, over whatever
// lies beneath.
Pixel contact_shadow(const Rim& r, double reach, double strength) {
  double away = std::max(0.0, -facing_light(r));
  if (r.d <= -reach || away <= 0) return {0, 0, 0, 0};
  return {0.05, 0.04, 0.08, strength * away * smooth(-reach, 0, r.d)};
}

constexpr double kCliff = 20;  // height of a rock face seen from the south
constexpr double kBank = 12;   // height of an upland's earth bank

// A piece's details, once per piece; on an edge piece only those well inside
// its rim.
const std::vector<Detail>& piece_details(Ground g, const Sides& o, const Corners& c,
                                         unsigned seed) {
  static std::map<std::tuple<int, unsigned, int>, std::vector<Detail>> cache;
  int open = o.n | o.e << 1 | o.s << 2 | o.w << 3 | o.ne << 4 | o.se << 5 | o.sw << 6 | o.nw << 7;
  auto key = std::make_tuple(static_cast<int>(g), seed, open);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::vector<Detail> kept;
  for (const Detail& d : details_of(g, c, seed))
    if (rim_of(g, o, seed, d.x, d.y).d > d.size + 4) kept.push_back(d);
  return cache.emplace(key, std::move(kept)).first->second;
}

// What an edge piece knows at a point: its ground, open sides and variant,
// the nearest rim, the ground's own colour there and how the rim faces the light.
struct EdgePoint {
  Ground g;
  const Sides& open;
  unsigned seed;
  double x, y;
  Rim rim;
  Rgb ground;
  double lit;
};

// The upland's rim: turf over an earth bank under its south-facing sides, the bank's
// shadow at its foot.
Pixel bank_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  if (d < 0) {
    // the bank's shadow on the ground at its foot
    double south = std::max(0.0, p.rim.ny);
    if (d > -4.5) return {0.04, 0.04, 0.03, (0.18 + 0.3 * south) * smooth(-4.5, 0, d)};
    return {0, 0, 0, 0};
  }
  double down = 0;
  Rim foot;
  EdgeStyle st = style_of(p.g);
  if (rim_below(p.open, st.inset, st.wobble, p.seed, p.x, p.y, down, foot) && foot.ny > 0.05) {
    double height = std::min(kBank * foot.ny, p.y + down - 1.5);
    if (down < height) {
      // the bank: earth and roots under the turf, darker at its foot
      double t = down / height;
      double grain = cell_noise(Ground::dirt, 64, 16).fbm(p.x / 1.5, (p.y + down) / 4, 2);
      Rgb bank = mix(rgb(70, 48, 32), rgb(140, 104, 66), 0.2 + 0.65 * t + 0.3 * (grain - 0.5));
      if (down < 1.5) bank = mix(rgb(40, 28, 20), bank, down / 1.5);
      if (height - down < 2.2)
        bank = mix(bank, pal::grass_dark, (2.2 - (height - down)) / 2.2);  // turf edge
      return px(bank, clamp01(d * 1.5));
    }
  }
  if (d < 1.1)
    c = mix(pal::grass_line, c, d / 1.1 * 0.4);
  else if (d < 3)
    c = mix(c, pal::grass_light, 0.25 + 0.25 * std::max(0.0, p.lit));
  return px(c, clamp01(d * 1.5));
}

// Grass and lawn: a dark line at the rim, a lit band inside it, a soft shadow beyond.
Pixel turf_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  if (d < 0) return contact_shadow(p.rim, 3, 0.3);
  if (d < 1.1)
    c = mix(p.g != Ground::lawn ? pal::grass_line : rgb(40, 100, 40), c, d / 1.1 * 0.4);
  else if (d < 3)
    c = mix(c, p.g != Ground::lawn ? pal::grass_light : rgb(160, 226, 120),
            0.25 + 0.25 * std::max(0.0, p.lit));
  return px(c, clamp01(d * 1.5));
}

// Earth and cave floor: a crumbling rim darkening at its edge.
Pixel crumbling_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  double crumble = (cell_noise(p.g, 97, 16).at(p.x / 2.0, p.y / 2.0) - 0.5) * 2.0;
  double dd = d + crumble;
  if (dd < 0) return contact_shadow(p.rim, 3, 0.28);
  Rgb dark = p.g == Ground::dirt ? pal::dirt_dark : rgb(30, 30, 40);
  if (dd < 2.5) c = mix(dark, c, dd / 2.5);
  return px(c, clamp01(dd * 0.8));
}

// Water: the dark shore, a band of foam, the lighter shallows.
Pixel shore_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  WaterColours w = water_colours(p.g);
  if (d < 0) return {0, 0, 0, 0};
  if (d < 1.6) return px(mix(w.shore, w.dark, d / 1.6), clamp01(d * 1.6));
  if (d < 3.6) return px(mix(w.foam, w.light, smooth(2.4, 3.6, d)), 0.95);
  if (d < 9) c = mix(mix(w.light, c, 0.45), c, (d - 3.6) / 5.4);  // shallows
  return px(c);
}

// The colours of a rock face and its rim: the daylight cliffs of the
// uplands, or the dark rock of the caves.
struct CliffLook {
  Rgb foot, face_low, face_high, crest, rim, lit, shaded;
  double height;  // of a face seen from the south
};
CliffLook cliff_look(Ground g) {
  if (g == Ground::cave_rock)
    return {rgb(12, 10, 12), rgb(30, 26, 28),    rgb(104, 94, 88), rgb(178, 166, 148),
            rgb(24, 20, 22), rgb(168, 156, 140), rgb(54, 48, 48),  22};
  return {rgb(26, 20, 22), rgb(46, 40, 40),    rgb(128, 116, 104), rgb(214, 204, 188),
          rgb(50, 44, 42), rgb(222, 212, 196), rgb(110, 100, 92),  kCliff};
}

// Rock: a face falling south with a lit crest, and its shadow on the ground below.
Pixel cliff_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  const CliffLook look = cliff_look(p.g);
  Rgb c = p.ground;
  if (d < 0) {
    // the cliff's shadow at its foot, deepest under a south face
    double south = std::max(0.0, p.rim.ny);
    if (d > -5.5) return {0.04, 0.03, 0.06, (0.2 + 0.35 * south) * smooth(-5.5, 0, d)};
    return {0, 0, 0, 0};
  }
  double a = clamp01(d * 1.5);
  double down = 0;
  Rim foot;
  if (rim_below(p.open, style_of(p.g).inset, style_of(p.g).wobble, p.seed, p.x, p.y, down, foot) &&
      foot.ny > 0.05) {
    double height = std::min(look.height * foot.ny, p.y + down - 1.5);
    if (down < height) {
      // the face: streaked, dark at its foot, a lit crest
      double t = down / height;  // 0 at the foot, 1 at the crest
      double streak = cell_noise(p.g, 60, 16).fbm(p.x / 1.5, (p.y + down) / 10, 2);
      Rgb face = mix(look.face_low, look.face_high, 0.15 + 0.7 * t + 0.25 * (streak - 0.5));
      if (down < 2) face = mix(look.foot, face, down / 2);
      if (height - down < 1.6) face = mix(face, look.crest, (1.6 - (height - down)) / 1.6 * 0.8);
      return px(face, a);
    }
  }
  if (d < 1)
    c = mix(look.rim, c, d);
  else if (d < 3)
    c = mix(c, p.lit > 0 ? look.lit : look.shaded, 0.5 * std::fabs(p.lit));
  return px(c, a);
}

// Rock beyond the cave walls, darkening into the room's own darkness towards
// its rim, beyond which the room's colour shows: the rock seems to go on
// into the dark.
Pixel mass_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = mix(pal::void_colour, scale(p.ground, 0.85), smooth(0, 18, d));
  return px(c, clamp01(d * 1.5));
}

// Lava: a cooled crust at the shore with a red-hot inner edge, heat glowing beyond.
Pixel lava_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  if (d < 0) {
    // heat glowing on the ground at the rim
    if (d > -5) return {1.0, 0.45, 0.1, 0.45 * smooth(-5, 0, d)};
    return {0, 0, 0, 0};
  }
  double lump = cell_noise(p.g, 98, 16).at(p.x / 2.0, p.y / 2.0) * 1.5;
  if (d < 3.2 + lump) {
    // a cooled crust at the shore, its inner edge red hot
    Rgb crust = mix(rgb(22, 14, 14), rgb(70, 44, 38), cell_noise(p.g, 99, 16).at(p.x, p.y));
    if (d > 2.2 + lump) crust = mix(crust, pal::lava_hot, clamp01(d - 2.2 - lump));
    return px(crust, clamp01(d * 1.5));
  }
  return px(c);
}

// Lava rock: a rough rim dusted with ash.
Pixel ash_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  double rough = (cell_noise(p.g, 97, 16).at(p.x / 2.0, p.y / 2.0) - 0.5) * 3;
  double dd = d + rough;
  if (dd < 0) return contact_shadow(p.rim, 3, 0.3);
  if (dd < 2.5) c = mix(rgb(120, 112, 110), c, dd / 2.5 * 0.7 + 0.3);  // ash
  return px(c, clamp01(dd));
}

// Laid floors: a straight kerb.
Pixel kerb_edge(const EdgePoint& p) {
  const double d = p.rim.d;
  Rgb c = p.ground;
  if (d < 0) return contact_shadow(p.rim, 3, 0.3);
  if (d < 3.5) {
    Rgb kerb = mix(rgb(120, 116, 122), rgb(176, 172, 176), clamp01(d / 3.5));
    if (d < 1) kerb = rgb(40, 36, 44);
    if (d > 2.8) kerb = rgb(58, 54, 62);
    return px(kerb);
  }
  return px(c);
}

}  // namespace

Pixel edge_pixel(Ground g, const Sides& o, const Corners& corners, unsigned seed, double x,
                 double y) {
  Rim rim = rim_of(g, o, seed, x, y);
  Rgb c = ground_at(g, corners, piece_details(g, o, corners, seed), x, y);
  if (rim.d > 40) return px(c);
  const EdgePoint p{g, o, seed, x, y, rim, c, facing_light(rim)};
  switch (g) {
    case Ground::upland: return bank_edge(p);
    case Ground::grass:
    case Ground::forest:
    case Ground::lawn: return turf_edge(p);
    case Ground::dirt:
    case Ground::cave: return crumbling_edge(p);
    case Ground::water:
    case Ground::dark_water: return shore_edge(p);
    case Ground::rock:
    case Ground::cave_rock: return cliff_edge(p);
    case Ground::cave_mass: return mass_edge(p);
    case Ground::lava: return lava_edge(p);
    case Ground::basalt: return ash_edge(p);
    case Ground::flagstone:
    case Ground::wood: return kerb_edge(p);
  }
  return px(c);
}

bool corners_of(const std::string& piece, Corners& c) {
  std::string name = piece.substr(0, piece.find('#'));
  if (name == "full") {
    c = Corners{};
    return true;
  }
  if (name.size() != 10 || name.rfind("full_c", 0) != 0) return false;
  for (int k = 0; k < 4; ++k) {
    int t = name[6 + k] - '0';
    if (t < 0 || t >= kTones) return false;
    c.tone[k] = t;
  }
  return true;
}

// Chapter 2 walls on their void side: the rock's crest darkens and sinks
// into the void colour (50, 33, 37), opaque to the cell's edge.
Pixel void_wall_pixel(const Sides& o, unsigned seed, double x, double y) {
  Rim rim = rim_of(Ground::rock, o, seed, x, y);
  Rgb rock = ground_at(Ground::rock, Corners{}, {}, x, y);
  double across = 99;  // plain distance from the nearest open side
  if (o.n) across = std::min(across, y);
  if (o.e) across = std::min(across, 32 - x);
  if (o.s) across = std::min(across, 32 - y);
  if (o.w) across = std::min(across, x);
  double t = smooth(-3.5, 8, rim.d) * smooth(0.5, 3.5, across);
  Rgb c = mix(pal::void_colour, mix(rock, rgb(60, 50, 50), 0.25), t);
  if (rim.d > 6 && rim.d < 8) c = mix(c, rgb(30, 22, 24), 0.25);
  return px(c);
}

// A tall cliff face five cells high, cut into rows (crest, upper, middle,
// lower, foot) and ends. It is drawn as one face: lit under the upland's rim
// and darkening towards its foot, furrowed by rain from top to bottom, broken
// by a few ragged ledges that overhang their own shadows; scree at the foot
// and the face's shadow on the ground below it. Its ends round off into the
// slope, lit on the west, in shade on the east. Middle cells come in three
// variants that share their side columns, so a face laid in turns of them
// joins everywhere and its ribs do not come again every cell.
Pixel face_pixel(int row, int col, int variant, double x, double y) {
  const Ground g = Ground::rock;
  constexpr double kHeight = 5 * 32;
  const double fy = row * 32 + y;  // down the whole face
  const double depth = fy / kHeight;
  // the foot's lower part is the ground in the face's shadow
  const double ground = 19 + (cell_noise(g, 63, 8).fbm(x / 4, 3, 2) - 0.5) * 8;
  if (row == 4 && y > ground) {
    double fade = smooth(33, ground, y);
    double pebble = cell_noise(g, 65, 16).at(x / 2, y / 2);
    if (y < ground + 5 && pebble > 0.7) return px(mix(rgb(70, 64, 60), rgb(120, 110, 98), fade));
    return {0.02, 0.03, 0.02, 0.7 * fade};
  }
  // the crest's rim wanders under the upland's grass
  const double rim = 2.5 + (cell_noise(g, 69, 8).fbm(x / 4, 1, 2) - 0.5) * 6;
  if (row == 0 && y < rim) return {0, 0, 0, 0};
  // The face's relief: a height field of tall rock facets, lit from the top
  // left. x/8 spans the noise's period of 4, so the cells join; a variant's
  // own relief fades out towards the sides it shares.
  const PeriodicNoise& shared = cell_noise(g, 60, 4);
  const PeriodicNoise& own = cell_noise(g, 70 + variant, 4);
  const PeriodicNoise& fine = cell_noise(g, 67, 8);
  auto height = [&](double hx, double hy) {
    double w = std::pow(std::sin(M_PI * std::clamp(hx, 0.0, 32.0) / 32), 2);
    double side = 0.55 + 0.35 * (shared.fbm(hx / 8, hy / 30, 3) - 0.5);  // calm where cells meet
    double big = (1 - w) * side + w * own.fbm(hx / 8, hy / 24, 3);
    return big + 0.12 * fine.fbm(hx / 4, hy / 8, 2);
  };
  // facets: the height in steps, so the rock breaks into planes with edges
  auto facet = [&](double hx, double hy) { return std::floor(height(hx, hy) * 8) / 8; };
  double h = height(x, fy);
  double slope = (facet(x + 1, fy) - facet(x - 1, fy)) + (facet(x, fy + 1) - facet(x, fy - 1));
  double relief =
      (height(x + 1, fy) - height(x - 1, fy)) + 0.6 * (height(x, fy + 1) - height(x, fy - 1));
  Rgb c =
      mix(rgb(172, 160, 140), rgb(56, 50, 48), clamp01(std::pow(depth, 0.8) + 0.5 * (0.55 - h)));
  c = mix(c, rgb(30, 25, 24), clamp01(2.5 * (0.36 - h)));  // clefts between the facets
  c = mix(c, relief > 0 ? rgb(206, 194, 172) : rgb(34, 28, 28),
          clamp01(std::fabs(relief) * 6) * 0.6);
  if (slope > 0) c = mix(c, rgb(212, 200, 178), 0.55);  // a facet's lit edge
  if (slope < 0) c = mix(c, rgb(26, 22, 22), 0.55);     // and its shaded one
  if (row == 0) {
    if (y < rim + 2) return px(mix(rgb(214, 204, 186), c, smooth(rim, rim + 2, y)));   // lit rim
    if (y < rim + 7) c = mix(c, rgb(30, 26, 24), 0.45 * smooth(rim + 7, rim + 2, y));  // its lip
  }
  if (row == 4) {
    // scree heaped against the foot
    double scree = cell_noise(g, 64, 16).at(x / 1.5, y / 1.5);
    double heap = ground - 7 + 3 * std::sin(x * M_PI / 16);
    if (y > heap) c = mix(rgb(58, 52, 50), rgb(128, 118, 104), scree);
  }
  double alpha = 1;
  if (col != 1) {
    // the ends: rock inside a line that bulges out at mid-height
    double edge = col == 0 ? x : 32 - x;
    double bound = 14 - 8 * std::sin(M_PI * std::clamp(fy / kHeight, 0.0, 1.0)) +
                   (cell_noise(g, 66, 16).fbm(x / 4, fy / 10, 2) - 0.5) * 10;
    alpha = smooth(bound - 1, bound + 1, edge);
    if (alpha <= 0) return {0, 0, 0, 0};
    c = mix(col == 0 ? rgb(178, 166, 150) : rgb(30, 26, 26), c, smooth(0, 5, edge - bound));
  }
  return px(c, alpha);
}

// Grass lips: grass reaching into a hole of the cover from its open sides,
// up to the hole's rim, with the same ragged edge as the grass set.
Pixel lip_pixel(const Sides& hole, unsigned seed, double x, double y) {
  Rim rim = rim_of(Ground::grass, hole, seed, x, y);
  double inside = -rim.d;  // how far into the grass
  if (inside <= 0) {
    // the grass's shadow on the earth beyond it, below and right of it
    Rim grass_side{-rim.d, -rim.nx, -rim.ny};
    return contact_shadow(grass_side, 2.5, 0.25);
  }
  Rgb c = ground_at(Ground::grass, Corners{}, {}, x, y);
  if (inside < 1.1)
    c = mix(pal::grass_line, c, inside / 1.1 * 0.4);
  else if (inside < 2.8)
    c = mix(c, pal::grass_light, 0.35);
  return px(c, clamp01(inside * 1.5));
}

// --- pixel painting ---------------------------------------------------------------

void paint_pixels(cairo_surface_t* cell, const std::function<Pixel(double, double)>& f) {
  cairo_surface_flush(cell);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // 3 x 3 samples per pixel for smooth edges
      Pixel acc{0, 0, 0, 0};
      for (int k = 0; k < 9; ++k) {
        Pixel p = f(x + 1 / 6.0 + (k % 3) / 3.0, y + 1 / 6.0 + (k / 3) / 3.0);
        acc.r += p.r * p.a;
        acc.g += p.g * p.a;
        acc.b += p.b * p.a;
        acc.a += p.a;
      }
      if (acc.a <= 0) continue;
      put_pixel(cell, x, y, {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / 9});
    }
  cairo_surface_mark_dirty(cell);
}

// The ground material of a background's edge set.
bool ground_of(const std::string& background, Ground& g) {
  static const std::map<std::string, Ground> m = {
      {"bkg_grass_1", Ground::grass},     {"bkg_grass_2", Ground::lawn},
      {"bkg_dirt_1", Ground::dirt},       {"bkg_water_1", Ground::water},
      {"bkg_mountains_1", Ground::rock},  {"bkg_lava_1", Ground::lava},
      {"bkg_lavarock_1", Ground::basalt}, {"bkg_dirt_night_1", Ground::cave},
      {"bkg_floor_2", Ground::flagstone}, {"bkg_floor_1", Ground::wood},
      {"bkg_crypt_1", Ground::flagstone},
  };
  auto it = m.find(background);
  if (it == m.end()) return false;
  g = it->second;
  return true;
}

const std::vector<SetStyle>& set_styles() {
  static const std::vector<SetStyle> styles = {
      {"bkg_water_1", "cave_", Ground::dark_water},
      {"bkg_grass_1", "raised_", Ground::upland},
      {"bkg_grass_1", "forest_", Ground::forest},
      {"bkg_mountains_1", "cave_", Ground::cave_rock},
      {"bkg_dirt_night_1", "mass_", Ground::cave_mass},
  };
  return styles;
}

const SetStyle* style_of_piece(const std::string& background, const std::string& name) {
  for (const SetStyle& style : set_styles())
    if (background == style.background && name.rfind(style.prefix, 0) == 0) return &style;
  return nullptr;
}

}  // namespace art::tiles
