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
    case Ground::water: {
        double wave = std::sin((y + 5 * (b - 0.5) * 2) * 2 * M_PI / 16 + std::sin(x * 2 * M_PI / 32) * 1.4);
        Rgb c = mix(pal::water_dark, pal::water, clamp01(0.55 + 0.35 * (b - 0.5)));
        if (wave > 0.9) c = mix(c, pal::water_light, 0.55 * (wave - 0.9) / 0.1);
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

// A variant differs from the base only inside a 3-pixel border.
Rgb ground_at(Ground g, double x, double y, int variant) {
    Rgb base = ground_colour(g, x, y, 0);
    if (variant == 0) return base;
    double border = std::min({x, y, 32 - x, 32 - y});
    return mix(base, ground_colour(g, x, y, variant), smooth(3, 7, border));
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
    case Ground::water: return {4.5, 1.6, 0};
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
};

EdgeSample sample_edges(Ground g, Sides o, double x, double y) {
    EdgeSample e;
    auto take = [&](double d, int side) {
        if (d < e.d) {
            e.d = d;
            e.side = side;
        }
    };
    if (o.n) take(side_distance(g, x, y, 0), 0);
    if (o.e) take(side_distance(g, y, 32 - x, 1), 1);
    if (o.s) {
        e.d_south = side_distance(g, x, 32 - y, 2);
        take(e.d_south, 2);
    }
    if (o.w) take(side_distance(g, y, x, 3), 3);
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

Pixel edge_pixel(Ground g, Sides o, double x, double y, int variant) {
    EdgeSample e = sample_edges(g, o, x, y);
    Rgb c = ground_at(g, x, y, variant);
    double d = e.d;
    // a soft contact shadow falls beyond south and east edges onto what lies beneath
    auto beyond = [&](double dd) -> Pixel {
        if ((e.side == 2 || e.side == 1) && dd > -3 && g != Ground::water && g != Ground::lava)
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
    case Ground::water: {
        if (d < 0) return {0, 0, 0, 0};
        if (d < 1.6) return px(mix(rgb(40, 70, 90), pal::water_dark, d / 1.6), clamp01(d * 1.6));
        if (d < 3.6) return px(mix(pal::foam, pal::water_light, smooth(2.4, 3.6, d)), 0.95);
        if (d < 8) c = mix(mix(pal::water_light, c, 0.4), c, (d - 3.6) / 4.4);  // shallows
        return px(c);
    }
    case Ground::rock: {
        if (d < 0) return beyond(d);
        double a = clamp01(d * 1.5);
        if (o.s && e.d_south < 12) {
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
Pixel lip_pixel(Sides o, double x, double y) {
    double inside = -99;
    if (o.n) inside = std::max(inside, 1.5 - side_distance(Ground::grass, x, y, 0));
    if (o.e) inside = std::max(inside, 1.5 - side_distance(Ground::grass, y, 32 - x, 1));
    if (o.s) inside = std::max(inside, 1.5 - side_distance(Ground::grass, x, 32 - y, 2));
    if (o.w) inside = std::max(inside, 1.5 - side_distance(Ground::grass, y, x, 3));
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
