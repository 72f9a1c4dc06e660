#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/collision/boxes.h"
#include "engine/collision/queries.h"
#include "engine/instance/instance.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/motion/motion.h"

namespace engine {

namespace {

constexpr double max_turn = 30;
constexpr double turn_step = 10;
constexpr int look_ahead = 3;
// Headings tried, nearest the goal's first: 0, +10, -10, ... +170, -170, 180.
constexpr int heading_count = 36;

// Signed smallest turn from `from` to `to`, in (-180, 180].
double turn_between(double from, double to) {
  double d = quick_fmod(to - from, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

double heading_to(double x0, double y0, double x1, double y1) {
  if (x0 == x1 && y0 == y1) return 0;
  return wrap_degrees(direction_of(x1 - x0, y1 - y0));
}

// The distance to the goal as far as a step of `step` needs it: exact
// within twice the step, beyond that any value above the step (there the
// squares differ by far more than their rounding, so hypot would also
// exceed the step). The plain step always measures.
double distance_for_step(double dx, double dy, double step) {
  if (!instances().plain_step && step > 1e-150 && dx * dx + dy * dy > 4 * step * step)
    return 2 * step;
  return std::hypot(dx, dy);
}

// A box as the meeting test reads it: its far edges one past, as
// boxes_meet adds them, worked out once for a box tested many times.
struct Edges {
  double left, top, right_past, bottom_past;
  explicit Edges(const Box& box)
      : left(box.left), top(box.top), right_past(box.right + 1), bottom_past(box.bottom + 1) {}
  // Each edge moved out by `margin` (in when it is negative).
  Edges widened(double margin) const {
    Edges e = *this;
    e.left -= margin;
    e.top -= margin;
    e.right_past += margin;
    e.bottom_past += margin;
    return e;
  }
  // boxes_meet, to the bit.
  bool meets(const Edges& other) const {
    return left < other.right_past && other.left < right_past && top < other.bottom_past &&
           other.top < bottom_past;
  }
};

// The instances the designator names near the mover, with their boxes,
// gathered by one grid query for the whole call: every place a call tests
// lies within `reach` of where the mover stands. Those the mover already
// meets where it stands are kept apart, so that a test of the others is one
// pass over them. In the plain step every test asks the grid itself.
class Neighbours {
 public:
  Neighbours(const object_collisions& mover, int designator, double reach)
      : mover_(mover),
        designator_(designator),
        plain_(instances().plain_step),
        near_(near_buffer()),
        apart_(apart_buffer()),
        met_(met_buffer()),
        met_plain_(met_plain_buffer()) {
    apart_.clear();
    met_.clear();
    met_plain_.clear();
    Box here;
    if (!box_at(mover, mover.x, mover.y, here)) return;
    if (plain_) {
      box_meeting_all(mover, here, designator, met_plain_);
      meets_any_here_ = !met_plain_.empty();
      return;
    }
    const Box area{here.left - reach, here.top - reach, here.right + reach, here.bottom + reach};
    neighbours_meeting(mover, area, designator, near_);
    const Edges at(here);
    for (const Neighbour& n : near_) {
      const Edges edges(n.box);
      (at.meets(edges) ? met_ : apart_).push_back(edges);
    }
    meets_any_here_ = !met_.empty();
  }
  // Whether the mover meets anything where it stands.
  bool meets_any_here() const { return meets_any_here_; }
  // Those it does not meet where it stands (not in the plain step): what a
  // place may newly meet.
  const std::vector<Edges>& apart() const { return apart_; }
  bool meets(const Box& box) const {
    if (plain_) return box_meeting(mover_, box, designator_);
    const Edges edges(box);
    return meets_one_of(edges, apart_) || meets_one_of(edges, met_);
  }
  // Whether the box meets something the mover does not meet where it stands.
  bool meets_another(const Box& box) const {
    if (plain_) {
      std::vector<object_collisions*>& found = scratch();
      box_meeting_all(mover_, box, designator_, found);
      for (const object_collisions* hit : found)
        if (std::find(met_plain_.begin(), met_plain_.end(), hit) == met_plain_.end()) return true;
      return false;
    }
    return meets_one_of(Edges(box), apart_);
  }

 private:
  static bool meets_one_of(const Edges& edges, const std::vector<Edges>& boxes) {
    for (const Edges& other : boxes)
      if (edges.meets(other)) return true;
    return false;
  }
  // Reused from call to call, so planning allocates nothing once warm.
  static std::vector<Neighbour>& near_buffer() {
    static std::vector<Neighbour> near;
    return near;
  }
  static std::vector<Edges>& apart_buffer() {
    static std::vector<Edges> apart;
    return apart;
  }
  static std::vector<Edges>& met_buffer() {
    static std::vector<Edges> met;
    return met;
  }
  static std::vector<object_collisions*>& met_plain_buffer() {
    static std::vector<object_collisions*> met;
    return met;
  }
  static std::vector<object_collisions*>& scratch() {
    static std::vector<object_collisions*> found;
    return found;
  }
  const object_collisions& mover_;
  int designator_;
  bool plain_;
  bool meets_any_here_ = false;
  std::vector<Neighbour>& near_;                // as the grid gave them
  std::vector<Edges>& apart_;                   // those it does not meet where it stands
  std::vector<Edges>& met_;                     // those it meets there
  std::vector<object_collisions*>& met_plain_;  // the plain step: what it meets there
};

// Whether the mover may stand at a place: it meets nothing there that it
// does not already meet where it stands (it may leave an overlap, never
// enter one).
class Clearance {
 public:
  Clearance(const object_collisions& mover, int designator, double reach)
      : near_(mover, designator, reach) {
    has_box_ = box_at(mover, 0, 0, offsets_);
  }
  // Whether every place along a straight stretch is free: one test for the
  // box that covers the whole stretch (place by place only when it meets
  // something).
  bool free_along(double x0, double y0, double x1, double y1) const {
    if (near_.meets_any_here()) return false;
    if (!has_box_) return true;
    const Box a = place(x0, y0), b = place(x1, y1);
    const Box all{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
    return !near_.meets(all);
  }
  bool free_at(double x, double y) const {
    if (!has_box_) return true;
    const Box box = place(x, y);
    if (!near_.meets_any_here()) return !near_.meets(box);
    return !near_.meets_another(box);
  }

  // What free_at says of a place known only to lie within the margin of
  // (x, y) in each axis: free or blocked when every box it could meet lies
  // farther than that from the edge, else unsure. (A place meets only what
  // the mover does not meet where it stands: where it meets nothing there,
  // that is everything near.) Not for the plain step.
  enum class Verdict { free, blocked, unsure };
  Verdict verdict_near(double x, double y) const {
    if (!has_box_) return Verdict::free;
    if (!std::isfinite(x) || !std::isfinite(y)) return Verdict::unsure;
    const Edges mine(place(x, y));
    Verdict verdict = Verdict::free;
    for (const Blurred& other : blurred_) {
      if (!mine.meets(other.grown)) continue;  // most: clear of it by far
      if (mine.meets(other.shrunk)) return Verdict::blocked;
      verdict = Verdict::unsure;
    }
    return verdict;
  }
  // Sets the margin of verdict_near: the neighbours' boxes grown and shrunk
  // by it.
  void blur(double margin) {
    blurred_.clear();
    for (const Edges& other : near_.apart())
      blurred_.push_back({other.widened(margin), other.widened(-margin)});
  }

 private:
  // The mover's box at a place, as engine::box_at gives it.
  Box place(double x, double y) const {
    return {x + offsets_.left, y + offsets_.top, x + offsets_.right, y + offsets_.bottom};
  }
  // A box a place surely misses when it misses `grown`, and surely meets
  // when it meets `shrunk`.
  struct Blurred {
    Edges grown, shrunk;
  };
  static std::vector<Blurred>& blurred_buffer() {
    static std::vector<Blurred> blurred;
    return blurred;
  }
  Neighbours near_;
  bool has_box_;
  Box offsets_;  // its box at (0, 0)
  std::vector<Blurred>& blurred_ = blurred_buffer();
};

// The cosine and sine of a heading, kept for the headings asked for most
// recently: a unit that is stuck tries the same headings step after step
// (14 skeletons pressing on the wizard ask for some 500). dcos and dsin are
// functions of the heading alone, so a kept pair is exactly the pair
// computed again. Headings are wrapped into [0, 360), so no heading has the
// bits of the NaN that marks an empty place.
struct Trig {
  double cosine, sine;
};
Trig trig_of(double degrees) {
  struct Kept {
    std::uint64_t bits = ~std::uint64_t{0};
    Trig trig{};
  };
  constexpr std::size_t places = 2048;
  static Kept kept[places];
  const auto bits = std::bit_cast<std::uint64_t>(degrees);
  Kept& slot = kept[(bits ^ (bits >> 23) ^ (bits >> 41)) & (places - 1)];
  if (slot.bits != bits) {
    slot.bits = bits;
    slot.trig = {dcos(degrees), dsin(degrees)};
  }
  return slot.trig;
}

// The headings of one call, each computed when first tried and kept with
// its turn from the facing, and its cosine and sine once a path along it is
// tested.
class Headings {
 public:
  Headings(double goal, double facing)
      : goal_(goal), facing_(facing), goal_turn_(turn_between(facing, goal)) {}
  struct Heading {
    double degrees, turn, cosine, sine;
  };
  const Heading& at(int n) {
    Heading& h = headings_[n];
    if (known_[n] == unknown) {
      h.degrees = wrap_degrees(goal_ + offsets[n]);
      h.turn = turn_between(facing_, h.degrees);
      known_[n] = angle;
    }
    return h;
  }
  // False when heading n surely turns more than `limit` from the facing:
  // its turn reckoned from the goal's lies over a degree beyond, and the
  // exact turn differs from that by rounding alone. Most headings of a
  // call are passed this way, without their angle.
  bool may_turn_within(int n, double limit) const {
    double turn = goal_turn_ + offsets[n];
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return !(std::fabs(turn) > limit + 1);
  }
  // Heading n's cosine and sine turned from the goal's, not to the bit
  // (within 1e-14) but with no sine or cosine of its own: enough to judge a
  // path whose places lie clear of every edge.
  struct Approximate {
    double cosine, sine;
  };
  Approximate approximate(int n) {
    const Heading& goal = with_trig(0);  // the goal's own heading, often the one taken
    const Approximate& turn = offset_trig()[n];
    return {goal.cosine * turn.cosine - goal.sine * turn.sine,
            goal.sine * turn.cosine + goal.cosine * turn.sine};
  }
  const Heading& with_trig(int n) {
    const Heading& h = at(n);
    if (known_[n] == angle) {
      const Trig t = trig_of(h.degrees);
      headings_[n].cosine = t.cosine;
      headings_[n].sine = t.sine;
      known_[n] = trig;
    }
    return h;
  }

 private:
  // Heading n's angle from the goal's: 0, then +10, -10, +20 ... +180.
  static constexpr auto offsets = [] {
    std::array<double, heading_count> table{};
    for (int n = 0; n < heading_count; ++n) {
      const int k = (n + 1) / 2;
      const int side = n > 0 && n % 2 == 0;
      table[n] = (side ? -1 : 1) * turn_step * k;
    }
    return table;
  }();
  static const std::array<Approximate, heading_count>& offset_trig() {
    static const auto table = [] {
      std::array<Approximate, heading_count> turns{};
      for (int n = 0; n < heading_count; ++n)
        turns[n] = {std::cos(degtorad(offsets[n])), std::sin(degtorad(offsets[n]))};
      return turns;
    }();
    return table;
  }
  enum Known : unsigned char { unknown, angle, trig };
  double goal_, facing_, goal_turn_;
  Heading headings_[heading_count];
  Known known_[heading_count] = {};
};

// Whether `steps` moves of `length` along the heading stay free, and
// whether the first of them does (a single step's test gives that answer:
// its stretch is the first place alone, and a blocked stretch is tested
// place by place from the first).
struct PathTest {
  bool clear, first_free;
};
PathTest test_path(const Clearance& clearance, double x, double y, const Headings::Heading& heading,
                   double length, int steps) {
  const double dx = heading.cosine * length, dy = -heading.sine * length;
  if (clearance.free_along(x + dx, y + dy, x + dx * steps, y + dy * steps)) return {true, true};
  for (int k = 1; k <= steps; ++k)
    if (!clearance.free_at(x + dx * k, y + dy * k)) return {false, k > 1};
  return {true, true};
}

// test_path's answer from places known within the clearance's margin (dx,
// dy: one step along the heading, nearly), where every place is free or
// blocked beyond doubt; false when one is too near an edge to tell.
bool judge_path(const Clearance& clearance, double x, double y, double dx, double dy, int steps,
                PathTest& judged) {
  judged = {true, true};
  for (int k = 1; k <= steps; ++k) {
    const Clearance::Verdict verdict = clearance.verdict_near(x + dx * k, y + dy * k);
    if (verdict == Clearance::Verdict::unsure) return false;
    if (verdict == Clearance::Verdict::blocked) {
      judged = {false, k > 1};
      return true;
    }
  }
  return true;
}

}  // namespace

bool mp_potential_step_object(object_collisions& mover, double gx, double gy, double step,
                              int designator, bool /*solid_only*/) {
  const double x = mover.x, y = mover.y;
  const double facing = wrap_degrees(mover.direction());
  if (x == gx && y == gy) {
    if (facing != mover.direction()) mover.set_direction(facing);
    return true;
  }
  if (!(step > 0)) return false;
  // A step ends at most `step` away and the look-ahead tests at most
  // look_ahead steps (plus a pixel for rounding).
  Clearance clearance(mover, designator, step * look_ahead + 1);
  const double goal_heading = heading_to(x, y, gx, gy);
  const double distance = distance_for_step(gx - x, gy - y, step);
  if (distance <= step && clearance.free_at(gx, gy)) {
    const double turn = turn_between(facing, goal_heading);
    if (std::fabs(turn) <= max_turn) {
      mover.set_direction(goal_heading);
      mover.x = gx;
      mover.y = gy;
      return true;
    }
    // Close but facing away: turn toward it first.
    mover.set_direction(wrap_degrees(facing + (turn > 0 ? max_turn : -max_turn)));
    return false;
  }
  Headings headings(goal_heading, facing);
  auto within_turn = [&](int n) {
    return headings.may_turn_within(n, max_turn) &&
           !(std::fabs(headings.at(n).turn) > max_turn + 1e-9);
  };
  const double length = std::min(step, distance);
  auto move_along = [&](const Headings::Heading& heading) {
    mover.set_direction(heading.degrees, heading.cosine, heading.sine);
    mover.x = x + heading.cosine * length;
    mover.y = y - heading.sine * length;
    return false;
  };
  // The goal's own heading is tested along its true sine and cosine, which
  // it needs anyway when it is taken (most often). The others are judged
  // from headings turned from it, with no sine or cosine of their own,
  // where their places lie farther from every edge than the turned headings
  // are from the true ones; the rest, and every path of the plain step, are
  // tested along the true heading.
  const bool plain = instances().plain_step;
  bool blurred = false;
  auto path_along = [&](int n, double stretch) {
    PathTest judged;
    if (!plain && n > 0) {
      if (!blurred) {
        clearance.blur(1e-6 + 1e-9 * (std::fabs(x) + std::fabs(y) + 4 * step));
        blurred = true;
      }
      const Headings::Approximate turned = headings.approximate(n);
      if (judge_path(clearance, x, y, turned.cosine * stretch, -turned.sine * stretch, look_ahead,
                     judged))
        return judged;
    }
    return test_path(clearance, x, y, headings.with_trig(n), stretch, look_ahead);
  };
  // A move may turn at most max_turn: first with the look-ahead, then a
  // single step (known from the look-ahead's test of the same heading).
  bool first_free[heading_count] = {};
  for (int n = 0; n < heading_count; ++n) {
    if (!within_turn(n)) continue;
    const PathTest path = path_along(n, length);
    if (path.clear) return move_along(headings.with_trig(n));
    first_free[n] = path.first_free;
  }
  for (int n = 0; n < heading_count; ++n)
    if (first_free[n]) return move_along(headings.with_trig(n));
  // Nowhere to go within the turn: turn on the spot toward the free heading
  // nearest the goal's. A heading within the turn whose look-ahead of a
  // whole step was found blocked above is blocked here too.
  for (int n = 0; n < heading_count; ++n) {
    if (length == step && within_turn(n)) continue;
    if (!path_along(n, step).clear) continue;
    const double turn = std::clamp(headings.at(n).turn, -max_turn, max_turn);
    mover.set_direction(wrap_degrees(facing + turn));
    return false;
  }
  mover.set_direction(facing);
  return false;
}

bool mp_linear_step_object(object_collisions& mover, double gx, double gy, double step,
                           int designator, bool /*solid_only*/) {
  const double x = mover.x, y = mover.y;
  if (x == gx && y == gy) return true;
  const double heading = heading_to(x, y, gx, gy);
  const double cosine = dcos(heading), sine = dsin(heading);
  mover.set_direction(heading, cosine, sine);
  const double distance = distance_for_step(gx - x, gy - y, step);
  double nx = gx, ny = gy;
  if (distance > step) {
    nx = x + cosine * step;
    ny = y - sine * step;
  }
  if (place_meeting(mover, nx, ny, designator)) return false;
  mover.x = nx;
  mover.y = ny;
  return nx == gx && ny == gy;
}

}  // namespace engine
