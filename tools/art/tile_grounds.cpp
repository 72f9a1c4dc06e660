// Ground textures and edge pieces. Grounds are periodic textures (32-pixel
// period) so every piece joins every other; edge pieces cut them along their
// open sides with a wobble periodic along the edge, so rims line up across
// cells. Light from the top left.
#include "tools/art/tile_grounds.h"

#include "tools/art/noise.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art::tiles {
namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double e0, double e1, double v) {
    double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
Pixel px(Rgb c, double a = 1) { return {c.r, c.g, c.b, a}; }

// --- ground textures -------------------------------------------------------------

struct Noise2 {
    PeriodicNoise base, fine, grain;
    explicit Noise2(std::uint64_t seed)
        : base(seed, 4), fine(seed + 17, 8), grain(seed + 31, 16) {}
    // coordinates in pixels, period 32
    double big(double x, double y) const { return base.fbm(x / 8, y / 8, 3); }
    double mid(double x, double y) const { return fine.fbm(x / 4, y / 4, 2); }
    double small(double x, double y) const { return grain.at(x / 2, y / 2); }
};

const Noise2& noise_for(Ground g, int variant) {
    static std::map<std::pair<int, int>, Noise2> cache;
    auto key = std::make_pair(static_cast<int>(g), variant);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Noise2(seed_of("ground") + static_cast<std::uint64_t>(g) * 1000 + variant)).first;
    return it->second;
}

// Open daylight water, and the still blue-grey water of the dark caves.
struct WaterColours {
    Rgb dark, body, light, foam, shore;
};
WaterColours water_colours(Ground g) {
    if (g == Ground::dark_water)
        return {rgb(20, 34, 50), rgb(34, 58, 80), rgb(62, 92, 112), rgb(118, 136, 150), rgb(16, 20, 28)};
    return {pal::water_dark, pal::water, pal::water_light, pal::foam, rgb(40, 70, 90)};
}

Rgb ground_colour(Ground g, double x, double y, int variant) {
    const Noise2& n = noise_for(g, variant);
    double b = n.big(x, y), m = n.mid(x, y), s = n.small(x, y);
    switch (g) {
    case Ground::grass: {
        Rgb c = mix(pal::grass_dark, pal::grass_light, clamp01(0.4 + 0.3 * (b - 0.5) + 0.25 * (m - 0.5)));
        double blade = noise_for(g, variant + 50).grain.at(x / 1.0, y / 2.0);
        if (blade > 0.7) c = mix(c, pal::grass_light, 0.55 * smooth(0.7, 0.85, blade));
        if (blade < 0.25) c = mix(c, pal::grass_dark, 0.55 * smooth(0.25, 0.1, blade));
        return c;
    }
    case Ground::lawn: {
        Rgb c = mix(rgb(78, 164, 70), rgb(124, 200, 92), 0.45 + 0.25 * (b - 0.5) + 0.2 * (s - 0.5));
        if (std::fmod(x + 32, 32) < 16) c = mix(c, rgb(150, 220, 110), 0.16);  // mowing stripes
        return c;
    }
    case Ground::dirt: {
        Rgb c = mix(pal::dirt_dark, pal::dirt_light, clamp01(0.45 + 0.3 * (b - 0.5) + 0.3 * (s - 0.5)));
        double peb = noise_for(g, variant + 40).grain.at(x / 1.0, y / 1.0);
        if (peb > 0.9) c = mix(c, rgb(214, 190, 150), 0.7);  // pebbles
        else if (peb < 0.08) c = mix(c, pal::dirt_dark, 0.6);
        return c;
    }
    case Ground::water:
    case Ground::dark_water: {
        WaterColours w = water_colours(g);
        double wave = std::sin((y + 5 * (b - 0.5) * 2) * 2 * M_PI / 16 + std::sin(x * 2 * M_PI / 32) * 1.4);
        Rgb c = mix(w.dark, w.body, clamp01(0.55 + 0.35 * (b - 0.5)));
        if (wave > 0.9) c = mix(c, w.light, 0.55 * (wave - 0.9) / 0.1);
        return c;
    }
    case Ground::rock: {
        double lit = (n.mid(x - 1, y - 1) - m) * 5 + (n.big(x - 1.5, y - 1.5) - b) * 12;  // light from the top left
        Rgb c = mix(rgb(86, 78, 74), rgb(138, 126, 114), clamp01(0.45 + 0.6 * (b - 0.5) + 0.2 * (m - 0.5)));
        c = mix(c, lit > 0 ? rgb(176, 164, 150) : rgb(54, 48, 48), clamp01(std::fabs(lit)) * 0.4);
        if (std::fabs(m - 0.5) < 0.02) c = mix(c, rgb(40, 34, 34), 0.6);  // cracks
        return c;
    }
    case Ground::lava: {
        // molten lava with thin drifting crust streaks along the flow's contours
        double flow = noise_for(g, variant + 3).base.fbm(x / 8, y / 8, 2);
        Rgb c = mix(pal::lava, pal::lava_hot, clamp01(0.45 + 0.9 * (b - 0.5) + 0.5 * (m - 0.5)));
        double streak = std::min(std::fabs(flow - 0.42), std::fabs(flow - 0.6));
        if (streak < 0.03) c = mix(c, pal::lava_dark, 0.45 * smooth(0.03, 0.015, streak));
        if (streak < 0.01) c = mix(c, rgb(90, 36, 24), 0.55 * smooth(0.01, 0.003, streak));
        return c;
    }
    case Ground::basalt: {
        Rgb c = mix(pal::basalt_dark, pal::basalt_light, clamp01(0.4 + 0.4 * (b - 0.5) + 0.3 * (s - 0.5)));
        double crack = std::fabs(m - 0.5);
        if (crack < 0.02) c = mix(rgb(255, 100, 30), c, crack / 0.02 * 0.6);
        else if (crack < 0.045) c = mix(c, rgb(140, 40, 20), 0.45 * (1 - (crack - 0.02) / 0.025));
        return c;
    }
    case Ground::cave: {
        Rgb c = mix(pal::cave_dark, pal::cave_light, clamp01(0.35 + 0.35 * (b - 0.5) + 0.3 * (s - 0.5)));
        double peb = noise_for(g, variant + 40).grain.at(x, y);
        if (peb > 0.93) c = mix(c, rgb(120, 120, 138), 0.45);
        if (peb < 0.06) c = mix(c, rgb(30, 30, 40), 0.45);
        return c;
    }
    case Ground::flagstone: {
        int sx = static_cast<int>(std::floor(std::fmod(x + 32, 32) / 16));
        int sy = static_cast<int>(std::floor(std::fmod(y + 32, 32) / 16));
        double lx = std::fmod(x + 32, 16), ly = std::fmod(y + 32, 16);
        double tone = noise_for(g, variant + 9).grain.at(sx * 5.0 + 0.5, sy * 5.0 + 0.5);
        Rgb c = mix(pal::flag_dark, pal::flag, 0.35 + 0.45 * tone + 0.3 * (s - 0.5));
        if (lx < 1.2 || ly < 1.2) return rgb(38, 34, 42);
        if (lx < 2.2 || ly < 2.2) c = mix(c, pal::flag_light, 0.35);  // lit top-left bevel
        if (lx > 14.8 || ly > 14.8) c = mix(c, rgb(30, 26, 34), 0.45);
        if (m > 0.74) c = mix(c, rgb(70, 86, 64), 0.35);  // moss
        return c;
    }
    case Ground::wood: {
        double plank = std::floor(std::fmod(y + 32, 32) / 8);
        double ly = std::fmod(y + 32, 8);
        Rgb c = mix(pal::wood_dark, pal::wood_light, 0.35 + 0.3 * noise_for(g, variant).grain.at(plank * 2, 1) +
                                                         0.25 * noise_for(g, variant).fine.at(x / 4, plank));
        if (ly < 1) return pal::wood_dark;
        if (ly < 2) c = mix(c, rgb(220, 180, 130), 0.3);
        return c;
    }
    }
    return rgb(255, 0, 255);
}

// --- details of the full variants ----------------------------------------------
// Each variant adds a few small things (tufts, pebbles, cracks, ripples) well
// inside the cell, so variants read apart yet join any neighbour seamlessly.

struct Spot {
    double x, y;
};

// A fixed place for detail k of a variant, 9..23 px into the cell.
Spot spot_of(Ground g, int variant, int k) {
    std::uint64_t h = seed_of("detail") ^ (static_cast<std::uint64_t>(g) * 0x9E3779B97F4A7C15ull) ^
                      (static_cast<std::uint64_t>(variant * 8 + k) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return {9 + (h & 0xff) / 255.0 * 14, 9 + ((h >> 8) & 0xff) / 255.0 * 14};
}

// A small stone lit from the top left with a shadow to the bottom right.
Rgb pebble(Rgb c, double x, double y, Spot s, double r, Rgb stone) {
    double dx = x - s.x, dy = y - s.y;
    double shadow = std::hypot(dx - 0.8, dy - 0.9);
    if (shadow < r + 0.6 && std::hypot(dx, dy) >= r) c = mix(c, rgb(20, 16, 20), 0.35);
    double d = std::hypot(dx, dy * 1.25);
    if (d < r) {
        Rgb body = mix(stone, rgb(255, 250, 240), clamp01(-(dx + dy) / (2.2 * r)) * 0.45);
        body = mix(body, rgb(30, 26, 30), clamp01((dx + dy) / (2 * r)) * 0.45);
        c = mix(body, c, smooth(r - 0.6, r, d));
    }
    return c;
}

// A thin wandering crack about `len` px long through the spot.
Rgb crack(Ground g, int variant, Rgb c, double x, double y, Spot s, double len, Rgb dark) {
    double u = x - s.x, v = y - s.y;
    if (std::fabs(u) > len / 2) return c;
    double wander = (noise_for(g, variant + 70).fine.at(x / 4, 3.5) - 0.5) * 5 + u * 0.35;
    double d = std::fabs(v - wander);
    double fade = smooth(len / 2, len / 2 - 3, std::fabs(u));
    if (d < 0.6) return mix(c, dark, 0.75 * fade);
    if (d < 1.4 && v > wander) return mix(c, rgb(255, 250, 240), 0.12 * fade);  // lit lower lip
    return c;
}

// Short blades standing in a clump, darker at the root, light at the tips.
Rgb tuft(Rgb c, double x, double y, Spot s, Rgb dark, Rgb light) {
    double h = s.y - y;  // height above the root
    if (h < -1 || h > 6) return c;
    for (int b = -2; b <= 2; ++b) {
        double bx = s.x + b * 1.6 + b * 0.35 * h;  // blades fan out
        if (std::fabs(x - bx) < 0.55 && h < 6 - std::abs(b)) return mix(dark, light, clamp01(h / 5));
    }
    if (h < 0 && std::fabs(x - s.x) < 3.5) return mix(c, dark, 0.25);  // shade at the root
    return c;
}

Rgb patch(Rgb c, double x, double y, Spot s, double r, Rgb tint, double amount) {
    double d = std::hypot(x - s.x, (y - s.y) * 1.3);
    return mix(c, tint, amount * smooth(r, r * 0.4, d));
}

Rgb ring(Rgb c, double x, double y, Spot s, double r, Rgb tint) {
    double d = std::fabs(std::hypot(x - s.x, (y - s.y) * 1.6) - r);
    return mix(c, tint, 0.6 * smooth(0.9, 0.2, d));
}

Rgb dot(Rgb c, double x, double y, Spot s, Rgb tint) {
    return mix(c, tint, smooth(1.3, 0.6, std::hypot(x - s.x, y - s.y)));
}

Rgb variant_detail(Ground g, Rgb c, double x, double y, int v) {
    auto at = [&](int k) { return spot_of(g, v, k); };
    const Rgb blade_tip = mix(pal::grass_light, rgb(240, 250, 150), 0.3);
    const Rgb blade_root = mix(pal::grass_dark, pal::grass_line, 0.5);
    switch (g) {
    case Ground::grass:
        // one tuft in a few cells; elsewhere broad light and shade, which breaks the
        // repeat without drawing a lattice of marks
        if (v == 1) return tuft(patch(c, x, y, at(1), 7, pal::grass_dark, 0.18), x, y, at(0), blade_root, blade_tip);
        if (v == 2) return patch(c, x, y, at(0), 9, pal::grass_light, 0.22);
        return patch(patch(c, x, y, at(0), 8, pal::grass_dark, 0.25), x, y, at(1), 4, pal::grass_light, 0.15);
    case Ground::lawn:
        return patch(c, x, y, at(v), 6, v == 1 ? rgb(60, 140, 60) : rgb(150, 220, 110), 0.25);
    case Ground::dirt:
        if (v == 1) return pebble(patch(c, x, y, at(1), 8, pal::dirt_light, 0.18), x, y, at(0), 2.4, rgb(184, 160, 124));
        if (v == 2) return crack(g, v, c, x, y, at(0), 14, mix(pal::dirt_dark, c, 0.3));
        return patch(c, x, y, at(0), 9, pal::dirt_dark, 0.3);
    case Ground::cave:
        if (v == 1) return pebble(patch(c, x, y, at(1), 8, pal::cave_light, 0.15), x, y, at(0), 2.2, rgb(96, 96, 112));
        if (v == 2) return crack(g, v, c, x, y, at(0), 12, mix(rgb(24, 24, 32), c, 0.4));
        return patch(c, x, y, at(0), 9, rgb(26, 26, 36), 0.3);
    case Ground::water:
    case Ground::dark_water: {
        WaterColours w = water_colours(g);
        if (v == 1) return ring(ring(c, x, y, at(0), 4, w.light), x, y, at(0), 1.5, w.light);
        if (v == 2) return dot(dot(c, x, y, at(0), w.foam), x, y, at(1), w.light);
        return patch(c, x, y, at(0), 8, w.dark, 0.4);
    }
    case Ground::rock:
        if (v == 1) return crack(g, v, c, x, y, at(0), 18, rgb(36, 30, 30));
        if (v == 2) return patch(patch(c, x, y, at(0), 4, rgb(110, 124, 80), 0.45), x, y, at(1), 3, rgb(150, 150, 96), 0.35);
        return pebble(c, x, y, at(0), 3.2, rgb(132, 120, 110));
    case Ground::lava:
        if (v == 1) return pebble(c, x, y, at(0), 3.0, rgb(70, 40, 34));
        if (v == 2) return ring(patch(c, x, y, at(0), 3, pal::lava_hot, 0.6), x, y, at(0), 3, pal::lava_dark);
        return crack(g, v, c, x, y, at(0), 16, pal::lava_dark);
    case Ground::basalt:
        if (v == 1) return crack(g, v, c, x, y, at(0), 16, rgb(255, 110, 40));
        if (v == 2) return patch(c, x, y, at(0), 6, rgb(120, 112, 110), 0.4);
        return pebble(c, x, y, at(0), 2.2, rgb(70, 64, 66));
    case Ground::flagstone:
        if (v == 1) return crack(g, v, c, x, y, at(0), 10, rgb(38, 34, 42));
        if (v == 2) return patch(c, x, y, at(0), 4, rgb(70, 86, 64), 0.4);
        return patch(c, x, y, at(0), 5, pal::flag_dark, 0.3);
    case Ground::wood: return c;
    }
    return c;
}

// A variant differs from the base only away from a 3-pixel border.
Rgb ground_at(Ground g, double x, double y, int variant) {
    Rgb base = ground_colour(g, x, y, 0);
    if (variant == 0) return base;
    double border = std::min({x, y, 32 - x, 32 - y});
    Rgb c = mix(base, ground_colour(g, x, y, variant), smooth(3, 7, border));
    if (variant > 3) return c;
    return mix(c, variant_detail(g, c, x, y, variant), smooth(3, 6, border));
}

// --- edge pieces ------------------------------------------------------------------

struct EdgeStyle {
    double inset;   // the material's edge lies this far inside an open side
    double wobble;  // amplitude of the edge's wander
    double blades;  // ragged tufts
};

EdgeStyle style_of(Ground g) {
    switch (g) {
    case Ground::grass: return {4, 1.6, 2.2};
    case Ground::lawn: return {2, 0.3, 0};
    case Ground::dirt: return {3.5, 2.2, 0};
    case Ground::water:
    case Ground::dark_water: return {4.5, 1.6, 0};
    case Ground::rock: return {2.5, 1.4, 0};
    case Ground::lava: return {3.5, 2.0, 0};
    case Ground::basalt: return {3.0, 2.4, 0};
    case Ground::cave: return {3.0, 2.2, 0};
    case Ground::flagstone: return {1, 0, 0};
    case Ground::wood: return {1, 0, 0};
    }
    return {3, 1, 0};
}

// Signed distance (px) from the material's edge along one side; `along` is
// the coordinate along that side, `across` the distance from the side.
double side_distance(Ground g, double along, double across, int side) {
    EdgeStyle st = style_of(g);
    const PeriodicNoise& wob = noise_for(g, 90 + side % 2).base;
    double w = (wob.fbm(along / 8, 0.5 + side * 1.7, 2) - 0.5) * 2 * st.wobble;
    double blade = 0;
    if (st.blades > 0) {
        double ph = std::fmod(along + 64, 4.0) / 4.0;  // tufts every 4 px, repeat 32
        blade = st.blades * (1 - std::fabs(ph * 2 - 1)) * (0.5 + noise_for(g, 95).grain.at(along / 2, side));
    }
    return across - st.inset - w + blade;
}

struct EdgeSample {
    double d = 99;       // distance inside the material from the nearest open edge
    double d_south = 99; // distance from the south edge alone (cliff faces)
    int side = -1;       // which side is nearest: 0 n, 1 e, 2 s, 3 w
    bool notch = false;  // the nearest edge is an inner corner's
};

EdgeSample sample_edges(Ground g, Sides o, double x, double y) {
    EdgeSample e;
    auto take = [&](double d, int side, bool notch = false) {
        if (d < e.d) {
            e.d = d;
            e.side = side;
            e.notch = notch;
        }
    };
    if (o.n) take(side_distance(g, x, y, 0), 0);
    if (o.e) take(side_distance(g, y, 32 - x, 1), 1);
    if (o.s) {
        e.d_south = side_distance(g, x, 32 - y, 2);
        take(e.d_south, 2);
    }
    if (o.w) take(side_distance(g, y, x, 3), 3);
    // Inner corners: the notch both side rims would cut, rounded by the rim's
    // inset so it meets the neighbours' rims at the cell's edges.
    double r = std::max(1.0, style_of(g).inset);
    auto notch = [&](double d1, double d2) {
        double a = -d1, b = -d2;  // depth into the notch from each rim line
        if (a >= r && b >= r) return -std::min(a, b);
        return std::hypot(std::max(r - a, 0.0), std::max(r - b, 0.0)) - r;
    };
    double dn = side_distance(g, x, y, 0), de = side_distance(g, y, 32 - x, 1);
    double ds = side_distance(g, x, 32 - y, 2), dw = side_distance(g, y, x, 3);
    if (o.ne) take(notch(dn, de), 0, true);
    if (o.nw) take(notch(dn, dw), 3, true);
    // below a south corner the neighbour's cliff face runs on into this cell's column
    if (o.se) {
        take(notch(ds, de), 2, true);
        if (de < 0) e.d_south = std::min(e.d_south, ds);
    }
    if (o.sw) {
        take(notch(ds, dw), 2, true);
        if (dw < 0) e.d_south = std::min(e.d_south, ds);
    }
    return e;
}

}  // namespace

Sides sides_of(const std::string& letters) {
    Sides s;
    for (char c : letters) {
        if (c == 'n') s.n = true;
        if (c == 'e') s.e = true;
        if (c == 's') s.s = true;
        if (c == 'w') s.w = true;
    }
    return s;
}

namespace {
bool corners_of(const std::string& corners, Sides& s) {
    for (std::size_t i = 0; i + 1 < corners.size(); i += 3) {
        std::string c = corners.substr(i, 2);
        if (c == "ne") s.ne = true;
        else if (c == "se") s.se = true;
        else if (c == "sw") s.sw = true;
        else if (c == "nw") s.nw = true;
        else return false;
    }
    return true;
}
}  // namespace

bool lip_sides_of(const std::string& piece, Sides& s) {
    if (piece.rfind("lip_", 0) != 0 || piece == "lip_none") return false;
    std::string base = piece.substr(4), corners;
    if (auto at = base.find("_taper_"); at != std::string::npos) {
        corners = base.substr(at + 7);
        base = base.substr(0, at);
    }
    s = sides_of(base);
    return corners_of(corners, s);
}

bool edge_sides_of(const std::string& piece, Sides& s) {
    std::string base = piece, corners;
    if (auto in = piece.find("_in_"); in != std::string::npos) {
        base = piece.substr(0, in);
        corners = piece.substr(in + 4);
    }
    if (base == "full") s = Sides{};
    else if (base.rfind("open_", 0) == 0) s = sides_of(base.substr(5));
    else return false;
    return corners_of(corners, s);
}

Pixel edge_pixel(Ground g, Sides o, double x, double y, int variant) {
    EdgeSample e = sample_edges(g, o, x, y);
    Rgb c = ground_at(g, x, y, variant);
    double d = e.d;
    // a soft contact shadow falls beyond south and east edges onto what lies beneath
    auto beyond = [&](double dd) -> Pixel {
        // not in a notch: the shadows of the two rims beside it would not meet
        if (!e.notch && (e.side == 2 || e.side == 1) && dd > -3 && g != Ground::water && g != Ground::lava)
            return {0.05, 0.04, 0.08, 0.28 * (1 + dd / 3)};
        return {0, 0, 0, 0};
    };
    switch (g) {
    case Ground::grass:
    case Ground::lawn: {
        if (d < 0) return beyond(d);
        double a = clamp01(d * 1.5);
        if (d < 1.1) c = mix(g == Ground::grass ? pal::grass_line : rgb(40, 100, 40), c, d / 1.1 * 0.4);
        else if (d < 3) c = mix(c, g == Ground::grass ? pal::grass_light : rgb(160, 226, 120), 0.45);
        return px(c, a);
    }
    case Ground::dirt:
    case Ground::cave: {
        double crumble = (noise_for(g, 97).grain.at(x / 2.0, y / 2.0) - 0.5) * 2.5;
        double dd = d + crumble;
        if (dd < 0) return beyond(dd);
        Rgb dark = g == Ground::dirt ? pal::dirt_dark : rgb(30, 30, 40);
        if (dd < 2.5) c = mix(dark, c, dd / 2.5);
        return px(c, clamp01(dd * 0.8));
    }
    case Ground::water:
    case Ground::dark_water: {
        WaterColours w = water_colours(g);
        if (d < 0) return {0, 0, 0, 0};
        if (d < 1.6) return px(mix(w.shore, w.dark, d / 1.6), clamp01(d * 1.6));
        if (d < 3.6) return px(mix(w.foam, w.light, smooth(2.4, 3.6, d)), 0.95);
        if (d < 8) c = mix(mix(w.light, c, 0.4), c, (d - 3.6) / 4.4);  // shallows
        return px(c);
    }
    case Ground::rock: {
        if (d < 0) return beyond(d);
        double a = clamp01(d * 1.5);
        if (e.d_south < 12) {
            // the shaded vertical face, with a dark foot
            double t = e.d_south / 12;  // 0 at the foot, 1 at the crest
            const Noise2& n = noise_for(g, 60);
            double streak = n.grain.at(x / 1.0, e.d_south / 8);
            Rgb face = mix(rgb(54, 46, 44), rgb(124, 112, 100), t * 0.9 + 0.1 * streak);
            if (e.d_south < 2) face = mix(rgb(30, 24, 26), face, e.d_south / 2);
            if (e.d_south > 10.8) face = mix(face, rgb(206, 196, 180), (e.d_south - 10.8) / 1.2);  // crest
            if (d < 1 && e.side != 2) face = mix(rgb(40, 34, 34), face, d);
            return px(face, a);
        }
        if (d < 1) c = mix(rgb(50, 44, 42), c, d);
        else if (d < 3) c = mix(c, (e.side == 0 || e.side == 3) ? rgb(222, 212, 196) : rgb(120, 110, 100), 0.55);
        return px(c, a);
    }
    case Ground::lava: {
        if (d < 0) return {0, 0, 0, 0};
        double lump = noise_for(g, 98).grain.at(x / 2.0, y / 2.0) * 1.5;
        if (d < 3.5 + lump) {
            Rgb crust = mix(rgb(20, 14, 14), rgb(66, 44, 40), noise_for(g, 99).grain.at(x, y));
            if (d > 2.5 + lump) crust = mix(crust, pal::lava_dark, (d - 2.5 - lump));
            return px(crust, clamp01(d * 1.5));
        }
        return px(c);
    }
    case Ground::basalt: {
        double rough = (noise_for(g, 97).grain.at(x / 2.0, y / 2.0) - 0.5) * 3;
        double dd = d + rough;
        if (dd < 0) return beyond(dd);
        if (dd < 2.5) c = mix(rgb(120, 112, 110), c, dd / 2.5 * 0.7 + 0.3);  // ash
        return px(c, clamp01(dd));
    }
    case Ground::flagstone:
    case Ground::wood: {
        if (d < 0) return beyond(d);
        if (d < 4.5) {
            Rgb kerb = mix(rgb(120, 116, 122), rgb(176, 172, 176), clamp01(d / 4.5));
            if (d < 1) kerb = rgb(40, 36, 44);
            if (d > 3.8) kerb = rgb(58, 54, 62);
            return px(kerb);
        }
        return px(c);
    }
    }
    return px(c);
}

// Chapter 2 walls on their void side: the rock's crest darkens and sinks
// into the void colour (50, 33, 37), opaque to the cell's edge.
Pixel void_wall_pixel(Sides o, double x, double y) {
    EdgeSample e = sample_edges(Ground::rock, o, x, y);
    Rgb rock = ground_at(Ground::rock, x, y, 0);
    double across = 99;  // plain distance from the nearest open side
    if (o.n) across = std::min(across, y);
    if (o.e) across = std::min(across, 32 - x);
    if (o.s) across = std::min(across, 32 - y);
    if (o.w) across = std::min(across, x);
    double t = smooth(-3.5, 7, e.d) * smooth(0.5, 3.5, across);
    Rgb c = mix(pal::void_colour, mix(rock, rgb(60, 50, 50), 0.25), t);
    if (e.d > 6 && e.d < 8) c = mix(c, rgb(30, 22, 24), 0.25);
    return px(c);
}

// Grass lips: a narrow band of grass along the named sides of a transparent
// cell, about 5 px deep with the same ragged tufts as the edge set.
// A lip tapered at a corner (o.ne ...) narrows to nothing there on a slant,
// so it meets the tapered lip of the next cell round the corner.
Pixel lip_pixel(Sides o, double x, double y) {
    double inside = -99;
    auto band = [&](double along, double across, int side, bool taper_low, bool taper_high) {
        double d = 1.5 - side_distance(Ground::grass, along, across, side);
        if (taper_low) d = std::min(d, along - across + 0.5);
        if (taper_high) d = std::min(d, 32 - along - across + 0.5);
        inside = std::max(inside, d);
    };
    // along runs west to east on N and S sides, north to south on E and W sides
    if (o.n) band(x, y, 0, o.nw, o.ne);
    if (o.e) band(y, 32 - x, 1, o.ne, o.se);
    if (o.s) band(x, 32 - y, 2, o.sw, o.se);
    if (o.w) band(y, x, 3, o.nw, o.sw);
    if (inside <= 0) return {0, 0, 0, 0};
    Rgb c = ground_at(Ground::grass, x, y, 0);
    if (inside < 1.1) c = mix(pal::grass_line, c, inside / 1.1 * 0.4);
    else if (inside < 2.5) c = mix(c, pal::grass_light, 0.4);
    return px(c, clamp01(inside * 1.5));
}

// --- pixel painting ---------------------------------------------------------------

void paint_pixels(cairo_surface_t* cell, const std::function<Pixel(double, double)>& f) {
    cairo_surface_flush(cell);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // 2 x 2 samples per pixel for smooth edges
            Pixel acc{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                Pixel p = f(x + 0.25 + 0.5 * (k % 2), y + 0.25 + 0.5 * (k / 2));
                acc.r += p.r * p.a;
                acc.g += p.g * p.a;
                acc.b += p.b * p.a;
                acc.a += p.a;
            }
            if (acc.a <= 0) continue;
            put_pixel(cell, x, y, {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / 4});
        }
    cairo_surface_mark_dirty(cell);
}

// The ground material of a background's edge set.
bool ground_of(const std::string& background, Ground& g) {
    static const std::map<std::string, Ground> m = {
        {"bkg_grass_1", Ground::grass},      {"bkg_grass_2", Ground::lawn},     {"bkg_dirt_1", Ground::dirt},
        {"bkg_water_1", Ground::water},      {"bkg_mountains_1", Ground::rock}, {"bkg_lava_1", Ground::lava},
        {"bkg_lavarock_1", Ground::basalt},  {"bkg_dirt_night_1", Ground::cave}, {"bkg_floor_2", Ground::flagstone},
        {"bkg_floor_1", Ground::wood},       {"bkg_crypt_1", Ground::flagstone},
    };
    auto it = m.find(background);
    if (it == m.end()) return false;
    g = it->second;
    return true;
}

}  // namespace art::tiles
