/*
 * Turns a piece name into open sides and inner corners, then measures how far a point lies inside
 * the outline they make. The name parsers fill a Sides, shape_depth gives the plain depth, and
 * rim_value takes off the inset and adds the seeded wobble. rim_at and rim_below both sample that
 * value, so they agree on the rim when given the same inset, wobble and seed.
 */
#include "tools/art/tile_shape.h"

#include "tools/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art::tiles {

namespace {

// The turns are curves of the 1.5-norm: the 2-norm's quarter circles bulge
// into scallops along a diagonal, the 1-norm's chamfers look cut; in between
// reads as a shore.
double norm(double a, double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  double s = a * std::sqrt(a) + b * std::sqrt(b);
  // The power 2/3 undoes the 1.5: for (16, 16) s is 128 and the result about 25.4, between 22.6
  // for a circle and 32 for a chamfer.
  return std::cbrt(s * s);
}

double smooth(double e0, double e1, double v) {
  double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

bool corners_of(const std::string& corners, Sides& s) {
  for (std::size_t i = 0; i + 1 < corners.size(); i += 3) {
    std::string c = corners.substr(i, 2);
    if (c == "ne")
      s.ne = true;
    else if (c == "se")
      s.se = true;
    else if (c == "sw")
      s.sw = true;
    else if (c == "nw")
      s.nw = true;
    else
      return false;
  }
  return true;
}

// Nothing on the cell's sides, the whole amplitude well inside.
double pinned(double x, double y) {
  return smooth(0, 9, x) * smooth(0, 9, 32 - x) * smooth(0, 9, y) * smooth(0, 9, 32 - y);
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

bool edge_sides_of(const std::string& piece, Sides& s) {
  std::string base = piece.substr(0, piece.find('#')), corners;
  if (auto in = base.find("_in_"); in != std::string::npos) {
    corners = base.substr(in + 4);
    base = base.substr(0, in);
  }
  // Both accepted forms overwrite s here, before corners_of, which only sets flags; so nothing is
  // left over from the caller's earlier value.
  if (base == "full")
    s = Sides{};
  else if (base.rfind("open_", 0) == 0)
    s = sides_of(base.substr(5));
  else
    return false;
  return corners_of(corners, s);
}

bool lip_sides_of(const std::string& piece, Sides& s) {
  if (piece.rfind("lip_", 0) != 0) return false;
  return edge_sides_of(piece.substr(4), s);
}

double shape_depth(const Sides& o, double x, double y) {
  const int open = o.n + o.e + o.s + o.w;
  double d = 1e9;
  if (open == 1) {
    d = o.n ? y : o.s ? 32 - y : o.w ? x : 32 - x;
  } else if (open == 2 && o.n == o.s) {
    d = o.n ? std::min(y, 32 - y) : std::min(x, 32 - x);  // a corridor
  } else if (open == 2) {
    // a turn round the far corner, across the whole cell
    double cx = o.e ? 0 : 32, cy = o.n ? 32 : 0;
    // On the sides that continue, this equals a straight rim's depth: with n and e open, (0, 5)
    // gives 32 - 27 = 5, just as n alone would.
    d = 32 - norm(x - cx, y - cy);
  } else if (open == 3) {
    // a rounded end on the one side that continues
    if (!o.s)
      d = 16 - norm(x - 16, 32 - y);
    else if (!o.n)
      d = 16 - norm(x - 16, y);
    else if (!o.w)
      d = 16 - norm(x, y - 16);
    else
      d = 16 - norm(32 - x, y - 16);
  } else if (open == 4) {
    d = 16 - norm(x - 16, y - 16);
  }
  if (o.ne) d = std::min(d, norm(32 - x, y));
  if (o.se) d = std::min(d, norm(32 - x, 32 - y));
  if (o.sw) d = std::min(d, norm(x, 32 - y));
  if (o.nw) d = std::min(d, norm(x, y));
  return d;
}

namespace {

double rim_value(const Sides& o, double inset, double wobble, const PeriodicNoise& n, double x,
                 double y) {
  double w = wobble > 0 ? (n.fbm(x / 11, y / 11, 2) - 0.5) * 2 * wobble * pinned(x, y) : 0;
  return shape_depth(o, x, y) - inset + w;
}

// The reference is to a per-thread slot that the next call with another seed overwrites, so it
// must not be kept across seeds; rim_below and the rim_at it calls share one seed.
const PeriodicNoise& wobble_noise(unsigned seed) {
  // one noise per piece; a few thousand pieces at most
  thread_local unsigned last = ~0u;
  thread_local PeriodicNoise noise(0, 1 << 12);
  if (seed != last) {
    noise = PeriodicNoise(
        seed_of("rim") ^ (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull), 1 << 12);
    last = seed;
  }
  return noise;
}

}  // namespace

Rim rim_at(const Sides& o, double inset, double wobble, unsigned seed, double x, double y) {
  const PeriodicNoise& n = wobble_noise(seed);
  Rim r;
  r.d = rim_value(o, inset, wobble, n, x, y);
  if (r.d > 14) return r;  // far inside, where no rim effect reaches
  const double h = 0.25;
  // Central differences; the common factor 2h drops out in the normalising. Depth grows inward,
  // hence the minus signs below.
  double gx = rim_value(o, inset, wobble, n, x + h, y) - rim_value(o, inset, wobble, n, x - h, y);
  double gy = rim_value(o, inset, wobble, n, x, y + h) - rim_value(o, inset, wobble, n, x, y - h);
  double len = std::hypot(gx, gy);
  // Where opposite slopes cancel, as on the centre line of an unwobbled corridor, there is no
  // direction and the normal stays zero.
  if (len > 1e-9) {
    r.nx = -gx / len;
    r.ny = -gy / len;
  }
  return r;
}

bool rim_below(const Sides& o, double inset, double wobble, unsigned seed, double x, double y,
               double& distance, Rim& at_rim) {
  const PeriodicNoise& n = wobble_noise(seed);
  for (double dy = 0; y + dy <= 32; dy += 0.5) {
    if (rim_value(o, inset, wobble, n, x, y + dy) < 0) {
      distance = dy;
      // The middle of the step that crossed the rim. Both outputs are written only on success.
      at_rim = rim_at(o, inset, wobble, seed, x, y + dy - 0.25);
      return true;
    }
  }
  return false;
}

}  // namespace art::tiles
