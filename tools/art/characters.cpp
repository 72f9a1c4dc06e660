// The layered characters: one rig, posed per animation row and frame and seen
// from four sides, dressed in parts that are cut so they stack back to front
// (body, feet, torso, legs, head, belt, eyes, hands) into one figure.
#include "tools/art/art.h"
#include "tools/art/draw.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace art {
namespace {

// Every layer frame: 64 x 64, origin (32, 32), drawn 25 pixels above the
// ground point, so the soles stand on picture row 57.
constexpr int kSize = 64;
constexpr int kOrigin = 32;
constexpr double kGround = 57;

// The enumerators are cast to int for the layer cache key and spelled out by row_name for sprite
// names, so a new row needs an entry in frames_of, pose_of and row_name as well.
enum class Row { spellcast, walk, stand, slash };
enum class Facing { up, left, down, right };

// These counts have to agree with the tables in pose_of: the spellcast and slash tables hold seven
// entries each and are indexed directly by frame.
int frames_of(Row r) {
  switch (r) {
    case Row::stand: return 1;
    case Row::walk: return 8;
    case Row::spellcast: return 7;  // release on frame 3
    case Row::slash: return 7;      // strike on frame 3
  }
  return 1;
}

struct P {
  double x, y;
};
// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside 0..1 run on past the ends.
P lerp(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Joint positions of one pose seen from one side. Profiles are drawn facing
// right; the left facing is their mirror.
struct Figure {
  // Both false means the front view. figure_of never sets both, and the drawing functions rely on
  // that when they test one after the other.
  bool profile = false, back = false;
  P head;
  double head_r = 7.2;
  // Absolute layer pixels. In front and back views index 0 is the picture's left and 1 its right;
  // in profiles 0 is the far side and 1 the near side, which is why the painters treat index 0 as
  // the one to shade and draw first.
  P shoulder[2], elbow[2], hand[2], hip[2], knee[2], foot[2];
  double waist_y = 44, hem_y = 51, hem_sway = 0;
  // the hem's lift over each leg (front and back views) or its reach
  // forward and back (profiles), following the stride
  double hem_lift[2] = {0, 0};
  double hem_front = 0, hem_back = 0;
  // figure_of sets this for the far hand in profiles. Back views leave it false, and
  // draw_armor_hands makes its own test for them.
  bool hand_hidden[2] = {false, false};  // behind the body in this view
  // Runs from 0 to 1. Only magic_spark reads it, and only the human body calls that.
  double magic = 0;                      // spark at the hands (cast release)
  bool blade = false;                    // skeleton's rusty blade (slash row)
};

// A pose independent of the viewing side. Hand x values are offsets from the figure's centre line
// while hand y values are picture rows, and neither includes the bob, which figure_of adds.
struct Pose {
  // Rows grow downwards, so a positive bob lowers the body and a negative one raises it.
  double bob = 0;
  double step[2] = {0, 0};  // stride: + forward
  double lift[2] = {0, 0};
  P hand_front[2] = {{-11.5, 46}, {11.5, 46}};  // front/back view hand positions
  P hand_side = {7.5, 45};                      // profile near hand
  double sway = 0;
  double magic = 0;
  bool blade = false;
};

// f must lie in 0..frames_of(row) - 1. A standing figure keeps the defaults of Pose.
Pose pose_of(Row row, int f) {
  Pose p;
  switch (row) {
    case Row::stand: break;
    case Row::walk: {
      // eight frames of a full stride: contact, passing, contact, passing;
      // the foot that swings forward lifts, the body sinks at each contact
      double t = f / 8.0 * 2 * M_PI;
      // Frame 0 has s = 0 and c = 1: the body is at its highest (bob -0.8), the feet are level and
      // foot 0 is lifted 3.6. Frame 2 has s = 1 and c = 0: the body is lowest (0.8), the steps are
      // +8 and -8 and neither foot is lifted.
      double s = std::sin(t), c = std::cos(t);
      p.bob = 1.6 * std::fabs(s) - 0.8;
      p.step[0] = 8.0 * s;
      p.step[1] = -8.0 * s;
      // The cosine is the slope of the stride, so it is positive just while foot 0 moves forward.
      // Clamping at zero keeps the foot on the ground on its way back, and the negated cosine does
      // the same for foot 1.
      p.lift[0] = std::max(0.0, c) * 3.6;
      p.lift[1] = std::max(0.0, -c) * 3.6;
      // Each hand moves against the foot of the same index, up while that foot is forward, which
      // gives the crossed swing of arms and legs.
      p.hand_front[0] = {-11.5, 46 - 3.2 * s};
      p.hand_front[1] = {11.5, 46 + 3.2 * s};
      p.hand_side = {2 - 9 * s, 45.5 - std::fabs(s) * 2};
      p.sway = -1.8 * s;
      break;
    }
    case Row::spellcast: {
      // gather (0-2), release (3-4), recover (5-6)
      static const P front[7] = {{11, 43}, {9.5, 37}, {10, 26}, {15.5, 33},
                                 {16, 34}, {14, 39},  {12, 44}};
      static const P side[7] = {{6, 42},    {7.5, 37}, {9, 31}, {15, 34},
                                {15.5, 35}, {12, 39},  {8, 44}};
      // The first and last frames are zero, so no spark is drawn there; the peak of 1 falls on
      // frame 3, the release.
      static const double magic[7] = {0, 0.2, 0.45, 1, 0.8, 0.3, 0};
      // The table holds the hand on the picture's right, and the other hand is its mirror image
      // about the centre line.
      p.hand_front[0] = {-front[f].x, front[f].y};
      p.hand_front[1] = front[f];
      p.hand_side = side[f];
      p.magic = magic[f];
      p.bob = (f == 2) ? -1 : (f == 3 || f == 4) ? 0.5 : 0;
      p.step[0] = (f >= 3 && f <= 4) ? 2 : 0;
      p.step[1] = (f >= 3 && f <= 4) ? -2 : 0;
      break;
    }
    case Row::slash: {
      // wind-up (0-2), strike (3), follow-through (4-6)
      static const P front_r[7] = {{12, 40}, {13, 30}, {11, 22}, {4, 47},
                                   {-4, 50}, {2, 49},  {10, 45}};
      static const P side[7] = {{0, 38}, {-5, 28}, {-4, 21}, {17, 40}, {14, 48}, {9, 48}, {6, 45}};
      p.hand_front[1] = front_r[f];
      p.hand_front[0] = {-11.5, f >= 3 && f <= 4 ? 42.0 : 45.0};
      p.hand_side = side[f];
      p.bob = (f == 2) ? -1.5 : (f == 3) ? 1.5 : (f == 4) ? 1 : 0;
      // The lunge is held from the strike to the last frame, so the feet do not slide during the
      // follow-through.
      p.step[0] = (f >= 3) ? 3 : 0;
      p.step[1] = (f >= 3) ? -2 : 0;
      p.blade = true;
      break;
    }
  }
  return p;
}

// Turns the side-independent pose into joints for one view. Left and right give the same
// right-facing figure here; LayerCache::render does the mirroring. Joints are placed directly with
// no fixed bone lengths, so a limb stretches to wherever the pose puts its end.
Figure figure_of(Row row, int frame, Facing facing) {
  Pose p = pose_of(row, frame);
  Figure g;
  g.profile = facing == Facing::left || facing == Facing::right;
  g.back = facing == Facing::up;
  g.magic = p.magic;
  g.blade = p.blade;
  double b = p.bob;
  const double cx = kOrigin;
  if (!g.profile) {
    g.head = {cx, 26 + b};
    for (int i = 0; i < 2; ++i) {
      double sx = i == 0 ? -1 : 1;
      // Seen from behind the figure's right hand is on the picture's right.
      P hand = p.hand_front[g.back ? 1 - i : i];
      // Swapping the index and negating x go together: a hand at offset 12 on side 1 becomes
      // offset -12 on side 0, so it stays on the same side of the picture as its shoulder.
      if (g.back) hand.x = -hand.x;
      g.shoulder[i] = {cx + sx * 6.5, 36 + b};
      g.hand[i] = {cx + hand.x, hand.y + b};
      P mid = lerp(g.shoulder[i], g.hand[i], 0.5);
      // The elbow is the arm's midpoint pushed outwards. Standing, the right shoulder (38.5, 36)
      // and hand (43.5, 46) have their middle at (41, 41), so the elbow lands at (42.5, 41.5).
      g.elbow[i] = {mid.x + sx * 1.5, mid.y + 0.5};
      g.hip[i] = {cx + sx * 3, 46 + b};
      // a foot stepping forward comes toward the viewer (lower on the
      // screen) seen from the front, away from it seen from behind
      double lift = p.lift[i];
      // At walk frame 2 the steps of +8 and -8 become 2.56 rows down and up, so from the front the
      // feet stand at rows 58.06 and 52.94.
      g.foot[i] = {cx + sx * 3.8, kGround - 1.5 - lift + (g.back ? -1 : 1) * p.step[i] * 0.32};
      g.knee[i] = {g.hip[i].x + sx * 0.3, (g.hip[i].y + g.foot[i].y) / 2 - lift * 0.5};
      // At walk frame 1 foot 0 has a lift of about 2.55 and a step of about 5.66, so the hem rises
      // about 1.78 + 0.68 = 2.46. A backward step adds nothing.
      g.hem_lift[i] = lift * 0.7 + std::max(0.0, p.step[i]) * 0.12;
    }
    g.hem_sway = p.sway * 0.5;
  } else {
    g.head = {cx + 0.5, 26 + b};
    for (int i = 0; i < 2; ++i) {
      // i = 0 far side, i = 1 near side
      g.shoulder[i] = {cx - 0.5, 36.5 + b};
      g.hip[i] = {cx, 46 + b};
      double lift = p.lift[i];
      g.foot[i] = {cx + p.step[i], kGround - 1.5 - lift};
      // The shift of at least 1.2 to the right bends the knee forwards, as profiles face right.
      g.knee[i] = {(g.hip[i].x + g.foot[i].x) / 2 + 1.2 + lift * 0.4,
                   (g.hip[i].y + g.foot[i].y) / 2 - lift * 0.5};
    }
    // the skirt opens over the striding legs
    g.hem_front = std::max(0.0, std::max(p.step[0], p.step[1])) * 0.55;
    g.hem_back = std::max(0.0, -std::min(p.step[0], p.step[1])) * 0.45;
    P near = p.hand_side;
    // The far arm mirrors the near one's swing in a walk, follows it otherwise.
    P far = row == Row::walk ? P{4 - (near.x - 2), near.y} : P{near.x - 2, near.y + 1};
    g.hand[1] = {cx + near.x, near.y + b};
    g.hand[0] = {cx + far.x, far.y + b};
    for (int i = 0; i < 2; ++i) {
      P mid = lerp(g.shoulder[i], g.hand[i], 0.5);
      // Shifted left, away from the facing direction, so the arm bends backwards at the elbow.
      g.elbow[i] = {mid.x - 1.0, mid.y + 1.0};
    }
    g.hand_hidden[0] = true;
    g.hem_sway = p.sway;
  }
  g.waist_y = 44 + b;
  // The hem follows only half of the bob, so the skirt gives a little as the body moves: a bob of
  // 1.5 puts the waist at 45.5 but the hem at 51.75.
  g.hem_y = 51 + b * 0.5;
  return g;
}

// --- drawing helpers ------------------------------------------------------

void limb(cairo_t* cr, std::initializer_list<P> pts, double w, Rgb fill, Rgb line) {
  // Cap and join stay set on the context after the call. LayerCache gives each part a context of
  // its own, so they do not carry over into another part.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The whole line is stroked wide in the outline colour, then narrower in the fill colour, which
  // leaves a 0.8 pixel rim on each side. Doing it for all points together avoids outlines across
  // the joints. cairo_stroke clears the path, so each pass builds it again.
  for (int pass = 0; pass < 2; ++pass) {
    bool first = true;
    for (P p : pts) {
      if (first)
        cairo_move_to(cr, p.x, p.y);
      else
        cairo_line_to(cr, p.x, p.y);
      first = false;
    }
    set(cr, pass == 0 ? line : fill);
    cairo_set_line_width(cr, pass == 0 ? w + 1.6 : w);
    cairo_stroke(cr);
  }
}

void dot(cairo_t* cr, P c, double r, Rgb fill, Rgb line) {
  // cairo_arc draws a line from the current point if there is one, so the path must be empty on
  // entry.
  cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  fill_outlined(cr, fill, line, 0.9);
}

// --- body: the wizard ---------------------------------------------------------

void magic_spark(cairo_t* cr, const Figure& g) {
  // Returning at zero matters because the radius below starts at 3, not at 0.
  if (g.magic <= 0) return;
  for (int i = 0; i < 2; ++i) {
    if (g.hand_hidden[i] || (g.back && g.magic > 0 && false)) continue;
    // Radius and strength grow together: 3.8 and 0.16 at a magic of 0.2, 7 and 0.8 at the release.
    glow(cr, g.hand[i].x, g.hand[i].y, 3 + 4 * g.magic, rgb(200, 230, 255), 0.8 * g.magic);
  }
}

// Painted back to front, as nothing sorts by depth: legs, the far arm of a profile, torso, the
// remaining arms, head, and last the spark over the hands.
void draw_body_human(cairo_t* cr, const Figure& g) {
  using namespace pal;
  // far limbs first
  for (int i = 0; i < 2; ++i) {
    // Only a profile has a far leg to darken; from the front or back both legs are equally near.
    limb(cr, {g.hip[i], g.knee[i], g.foot[i]}, 3.4, g.profile && i == 0 ? skin_dark : skin,
         skin_line);
    ellipse(cr, g.foot[i].x + (g.profile ? 1.2 : 0), g.foot[i].y + 0.5, g.profile ? 2.8 : 2.0, 1.5);
    fill_outlined(cr, skin, skin_line, 0.8);
  }
  // Drawn before the torso so that the torso covers its upper end.
  if (g.profile) limb(cr, {g.shoulder[0], g.elbow[0], g.hand[0]}, 2.8, skin_dark, skin_line);
  // torso (under the robe, but whole so the body stands alone)
  ellipse(cr, g.head.x, (g.shoulder[0].y + g.hip[0].y) / 2, g.profile ? 4.5 : 6.5, 6.5);
  fill_lit(cr, skin, skin_dark, skin_line, g.head.x - 6, 0, g.head.x + 6, 0, 0.9);
  // A profile starts at 1 because its arm 0 is already painted behind the torso.
  for (int i = g.profile ? 1 : 0; i < 2; ++i) {
    limb(cr, {g.shoulder[i], g.elbow[i], g.hand[i]}, 2.8, skin, skin_line);
    dot(cr, g.hand[i], 2.2, skin, skin_line);
  }
  // head
  P h = g.head;
  cairo_arc(cr, h.x, h.y, g.head_r, 0, 2 * M_PI);
  fill_lit(cr, skin, skin_dark, skin_line, h.x - 5, h.y - 5, h.x + 6, h.y + 6, 1.0);
  // hair, mostly under the hood; eyes
  if (g.back) {
    // From behind, the hair covers nearly the whole head, so no face is drawn.
    cairo_arc(cr, h.x, h.y - 0.5, g.head_r - 0.4, 0, 2 * M_PI);
    fill_outlined(cr, hair, scale(hair, 0.6), 0.8);
  } else if (g.profile) {
    // Angles run clockwise on the picture: from just past the bottom, round the back of the head
    // and over the top to just above the front. The closing chord leaves the face free.
    cairo_arc(cr, h.x - 1.5, h.y - 1.5, g.head_r - 1, M_PI * 0.55, M_PI * 1.9);
    cairo_close_path(cr);
    fill_outlined(cr, hair, scale(hair, 0.6), 0.8);
    dot(cr, {h.x + 3.6, h.y + 0.6}, 0.9, rgb(40, 40, 70), rgb(40, 40, 70));
    ellipse(cr, h.x + 7.1, h.y + 2, 1.2, 1.1);  // nose
    fill_outlined(cr, skin, skin_line, 0.7);
  } else {
    cairo_arc(cr, h.x, h.y - 1, g.head_r - 0.5, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    fill_outlined(cr, hair, scale(hair, 0.6), 0.8);
    for (int s = -1; s <= 1; s += 2)
      dot(cr, {h.x + s * 2.7, h.y + 1}, 0.95, rgb(40, 40, 70), rgb(40, 40, 70));
    set(cr, skin_line, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, h.x - 1.3, h.y + 4.2);
    cairo_line_to(cr, h.x + 1.3, h.y + 4.2);
    cairo_stroke(cr);
  }
  magic_spark(cr, g);
}

// --- body: the skeleton -----------------------------------------------------------

void draw_blade(cairo_t* cr, const Figure& g, int i) {
  P hnd = g.hand[i];
  // The blade continues the line from elbow to hand, so the pose needs no angle for it and the
  // swing comes from the hand table alone.
  P dir = {hnd.x - g.elbow[i].x, hnd.y - g.elbow[i].y};
  double len = std::hypot(dir.x, dir.y);
  // With the hand on the elbow there is no direction, and the division below would be by nearly
  // zero.
  if (len < 0.1) return;
  dir = {dir.x / len, dir.y / len};
  P tip = {hnd.x + dir.x * 13, hnd.y + dir.y * 13};
  limb(cr, {hnd, tip}, 2.2, rgb(150, 136, 120), rgb(60, 44, 36));
  set(cr, rgb(230, 225, 210), 0.9);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, hnd.x + dir.x * 2, hnd.y + dir.y * 2);
  // The highlight starts 2 pixels beyond the hand and ends 1 short of the tip, so it stays inside
  // the blade's outline.
  cairo_line_to(cr, tip.x - dir.x, tip.y - dir.y);
  cairo_stroke(cr);
  // (-dir.y, dir.x) is at right angles to the blade, so this is a crosspiece reaching 2.5 pixels
  // to either side of the hand.
  limb(cr, {{hnd.x - dir.y * 2.5, hnd.y + dir.x * 2.5}, {hnd.x + dir.y * 2.5, hnd.y - dir.x * 2.5}},
       1.4, rgb(110, 80, 50), rgb(50, 34, 24));
}

void draw_swoosh(cairo_t* cr, const Figure& g, int frame) {
  // Shown on the strike and, fainter, on the frame after it. The caller passes every slash frame
  // and leaves the choice to this test.
  if (frame != 3 && frame != 4) return;
  double a = frame == 3 ? 0.75 : 0.35;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, rgb(255, 255, 255), a);
  cairo_set_line_width(cr, 2.0);
  // In profile the arc runs from near the top down the front; otherwise it runs from the right
  // underneath to the lower left.
  if (g.profile)
    cairo_arc(cr, g.head.x + 2, g.head.y + 10, 16, -M_PI * 0.45, M_PI * 0.3);
  else
    cairo_arc(cr, g.head.x, g.head.y + 8, 16, M_PI * 0.1, M_PI * 0.75);
  cairo_stroke(cr);
}

// A hand of bones: a knuckle and three fingers spread along the forearm,
// wider when the hand is raised to cast.
void bony_hand(cairo_t* cr, const Figure& g, int i) {
  using namespace pal;
  P h = g.hand[i], e = g.elbow[i];
  double ax = h.x - e.x, ay = h.y - e.y, len = std::hypot(ax, ay);
  // A forearm of no length gets fingers pointing straight down; setting len to 1 keeps the
  // divisions below valid.
  if (len < 0.1) len = 1, ax = 0, ay = 1;
  ax /= len;
  ay /= len;
  // Raised means less than 4 rows below the shoulder, or above it. With the shoulder at 36, a
  // standing hand at 46 gets 0.3 radians between fingers.
  double spread = g.hand[i].y < g.shoulder[i].y + 4 ? 0.55 : 0.3;
  for (int k = -1; k <= 1; ++k) {
    double a = std::atan2(ay, ax) + k * spread;
    P tip = {h.x + std::cos(a) * 3.2, h.y + std::sin(a) * 3.2};
    limb(cr, {h, tip}, 0.9, bone, bone_line);
  }
  dot(cr, h, 1.6, bone, bone_line);
}

// Uses the same back-to-front order as the human body and the same joints, so clothes drawn from
// one Figure fit both. The frame number is needed only for the swoosh.
void draw_body_skeleton(cairo_t* cr, const Figure& g, int frame) {
  using namespace pal;
  for (int i = 0; i < 2; ++i) {
    limb(cr, {g.hip[i], g.knee[i], g.foot[i]}, 1.9, g.profile && i == 0 ? bone_dark : bone,
         bone_line);
    dot(cr, g.knee[i], 1.3, bone, bone_line);
    ellipse(cr, g.foot[i].x + (g.profile ? 1.4 : 0), g.foot[i].y + 0.6, g.profile ? 2.8 : 1.8, 1.3);
    fill_outlined(cr, bone, bone_line, 0.8);
  }
  if (g.profile) limb(cr, {g.shoulder[0], g.elbow[0], g.hand[0]}, 1.6, bone_dark, bone_line);
  // pelvis, spine, ribs
  P h = g.head;
  ellipse(cr, h.x, g.hip[0].y - 0.5, g.profile ? 3 : 4.6, 2.2);
  fill_outlined(cr, bone, bone_line, 0.9);
  limb(cr, {{h.x, g.hip[0].y - 2}, {h.x, g.shoulder[0].y - 1}}, 1.6, bone_dark, bone_line);
  double ry = (g.shoulder[0].y + g.hip[0].y) / 2 - 1.8;
  ellipse(cr, h.x + (g.profile ? 0.5 : 0), ry, g.profile ? 3.8 : 5.6, 4.6);
  fill_lit(cr, bone, bone_dark, bone_line, h.x - 5, ry - 4, h.x + 5, ry + 4, 1.0);
  set(cr, bone_line, 0.85);
  cairo_set_line_width(cr, 0.8);
  // The ribs narrow downwards, with half widths of 5.0, 4.6 and 4.2 from the front. They are
  // collected in one path and stroked once.
  for (int k = 0; k < 3; ++k) {
    double y = ry - 2.4 + k * 2.2;
    double w = (g.profile ? 3.2 : 5.0) - k * 0.4;
    cairo_move_to(cr, h.x - w, y);
    cairo_curve_to(cr, h.x - w / 2, y + 1, h.x + w / 2, y + 1, h.x + w, y);
  }
  cairo_stroke(cr);
  for (int i = g.profile ? 1 : 0; i < 2; ++i) {
    limb(cr, {g.shoulder[i], g.elbow[i], g.hand[i]}, 1.6, bone, bone_line);
    // Drawn between the forearm and the bony hand, so the fingers lie over the grip.
    if (g.blade && i == 1) draw_blade(cr, g, i);
    bony_hand(cr, g, i);
  }
  // skull
  cairo_arc(cr, h.x, h.y - 0.5, g.head_r - 0.6, 0, 2 * M_PI);
  fill_lit(cr, bone, bone_dark, bone_line, h.x - 5, h.y - 5, h.x + 5, h.y + 6, 1.0);
  if (g.back) {
    set(cr, bone_dark, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, h.x, h.y - 6);
    cairo_line_to(cr, h.x, h.y + 2);
    cairo_stroke(cr);
  } else if (g.profile) {
    ellipse(cr, h.x + 3.5, h.y + 0.2, 1.7, 1.9);
    set(cr, rgb(30, 20, 24));
    cairo_fill(cr);
    rounded_rect(cr, h.x + 1, h.y + 4, 5, 3, 1);  // jaw
    fill_outlined(cr, bone_dark, bone_line, 0.8);
  } else {
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, h.x + s * 2.7, h.y + 0.3, 1.9, 2.1);
      set(cr, rgb(30, 20, 24));
      cairo_fill(cr);
    }
    cairo_move_to(cr, h.x, h.y + 2.2);
    cairo_line_to(cr, h.x - 0.8, h.y + 3.6);
    cairo_line_to(cr, h.x + 0.8, h.y + 3.6);
    cairo_close_path(cr);
    set(cr, rgb(40, 30, 30));
    cairo_fill(cr);
    rounded_rect(cr, h.x - 3, h.y + 4.4, 6, 2.6, 1);
    fill_outlined(cr, bone_dark, bone_line, 0.7);
  }
  // Comes last, so the streak passes over the skull and ribs.
  if (g.blade) draw_swoosh(cr, g, frame);
}

// --- clothes ------------------------------------------------------------------

void draw_shoes(cairo_t* cr, const Figure& g) {
  using namespace pal;
  // Uses the same foot joints as the bodies with slightly larger ellipses, so the shoes cover the
  // bare feet in every frame.
  for (int i = 0; i < 2; ++i) {
    P f = g.foot[i];
    if (g.profile) {
      ellipse(cr, f.x + 1.4, f.y + 0.2, 3.4, 2.1);
      fill_lit(cr, shoe, shoe_dark, shoe_dark, f.x - 2, f.y - 2, f.x + 2, f.y + 2, 0.9);
    } else {
      ellipse(cr, f.x, f.y + 0.3, 2.6, 2.0);
      fill_lit(cr, shoe, shoe_dark, shoe_dark, f.x - 2, f.y - 2, f.x + 2, f.y + 2, 0.9);
    }
  }
}

void draw_pants(cairo_t* cr, const Figure& g) {
  using namespace pal;
  for (int i = 0; i < 2; ++i) {
    // The trousers stack over the shoes, so they end above the foot joint to leave the shoe
    // visible.
    P ankle = {g.foot[i].x, g.foot[i].y - 1.6};
    limb(cr, {g.hip[i], g.knee[i], ankle}, 4.2, g.profile && i == 0 ? pants_dark : pants,
         pants_dark);
  }
}

// Models cloth inside the current clip: a sheen round `lit` and shade growing
// from `shade_from` over 8 px to the right, strong enough to show in the
// green channel alone under the lich lord's tint.
void model_cloth(cairo_t* cr, P lit, double radius, double sheen, double shade_from, double shade) {
  using namespace pal;
  glow(cr, lit.x, lit.y, radius, rgb(196, 240, 255), sheen);
  // Beyond the two stops a gradient keeps its end colours: nothing is added left of shade_from,
  // and the full shade holds everywhere past the 8 pixels.
  cairo_pattern_t* p = cairo_pattern_create_linear(shade_from, 0, shade_from + 8, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, robe_line.r, robe_line.g, robe_line.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, robe_line.r, robe_line.g, robe_line.b, shade);
  cairo_set_source(cr, p);
  // cairo_paint fills everything the clip allows, so the caller must have clipped to the garment;
  // without that the whole layer would be tinted.
  cairo_paint(cr);
  // The context holds its own reference to the source, so the pattern may be released here.
  cairo_pattern_destroy(p);
}

// Only builds the closed outline and leaves it as the current path; draw_robe fills it, clips to
// it and strokes it.
void robe_path(cairo_t* cr, const Figure& g) {
  double cx = g.head.x;
  double sy = g.shoulder[0].y - 1.5, wy = g.waist_y, hy = g.hem_y, sw = g.hem_sway;
  if (g.profile) {
    // the skirt's front edge rides the leading knee, its back the trailing leg
    double front = cx + 7.8 + sw + g.hem_front, back = cx - 7.2 + sw - g.hem_back;
    cairo_move_to(cr, cx - 4.5, sy);
    cairo_curve_to(cr, cx - 1, sy - 2, cx + 2, sy - 2, cx + 4.5, sy);
    cairo_line_to(cr, cx + 5.2, wy);
    cairo_curve_to(cr, cx + 6.5, wy + 3, front - 0.5, hy - 2.5, front, hy - 0.8);
    cairo_curve_to(cr, front - 4, hy + 1.4, back + 4, hy + 1.4, back, hy - 0.5);
    cairo_curve_to(cr, back + 0.5, hy - 3, cx - 6.5, wy + 3, cx - 5.5, wy);
    cairo_close_path(cr);
  } else {
    // the hem rises over a lifted leg, with a fold between the legs
    double left = hy - 0.5 - g.hem_lift[0], right = hy - 0.5 - g.hem_lift[1];
    cairo_move_to(cr, cx - 7.5, sy + 1);
    cairo_curve_to(cr, cx - 4, sy - 2, cx + 4, sy - 2, cx + 7.5, sy + 1);
    cairo_line_to(cr, cx + 7, wy);
    cairo_line_to(cr, cx + 10.2 + sw, right);
    // The middle of the hem ignores the lifts, so it stays low between the legs. At walk frame 0
    // the hem is at 50.6 and foot 0 lifts its side by 2.52: the left corner rises to 47.58, the
    // right stays at 50.1 and the fold is at 50.4.
    cairo_curve_to(cr, cx + 7 + sw, right + 1.8, cx + 2.5 + sw, right + 1.6, cx + sw, hy - 0.2);
    cairo_curve_to(cr, cx - 2.5 + sw, left + 1.6, cx - 7 + sw, left + 1.8, cx - 10.2 + sw, left);
    cairo_line_to(cr, cx - 7, wy);
    cairo_close_path(cr);
  }
}

void sleeve(cairo_t* cr, const Figure& g, int i, Rgb fill) {
  using namespace pal;
  P s = g.shoulder[i], e = g.elbow[i], h = g.hand[i];
  // the sleeve stops short of the hand, so a raised hand stands clear of it
  P wrist = lerp(e, h, 0.45);
  // The visible sleeve ends 45% of the way from elbow to hand; the rest of the forearm shows from
  // the body layer below.
  limb(cr, {s, e, wrist}, 4.6, fill, robe_line);
  // a bell cuff, lit on its upper side
  cairo_arc(cr, wrist.x, wrist.y, 2.5, 0, 2 * M_PI);
  fill_lit(cr, robe_light, robe_dark, robe_line, wrist.x - 2, wrist.y - 2, wrist.x + 2, wrist.y + 2,
           0.9);
}

// One outline serves three times: for the base colour, as the clip for shading and folds, and for
// the final edge line. The far sleeve goes under the body and the near ones over it.
void draw_robe(cairo_t* cr, const Figure& g) {
  using namespace pal;
  double cx = g.head.x;
  if (g.profile) sleeve(cr, g, 0, robe_dark);
  // body: lit from the left, its far side in shade, darker towards the hem
  robe_path(cr, g);
  // Filling consumes the current path, so a copy is kept for the clip and the edge. It belongs to
  // this function and is released once the edge is stroked.
  cairo_path_t* body = cairo_copy_path(cr);
  fill_lit(cr, robe_light, robe_dark, robe_line, cx - 9, g.shoulder[0].y, cx + 10, g.hem_y, 0);
  // A clip can only be narrowed, so this saved state is what lets the later edge line and sleeves
  // draw outside the robe's outline.
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  cairo_pattern_t* down = cairo_pattern_create_linear(0, g.waist_y, 0, g.hem_y + 2);
  cairo_pattern_add_color_stop_rgba(down, 0, robe_line.r, robe_line.g, robe_line.b, 0);
  cairo_pattern_add_color_stop_rgba(down, 1, robe_line.r, robe_line.g, robe_line.b, 0.45);
  cairo_set_source(cr, down);
  cairo_paint(cr);
  cairo_pattern_destroy(down);
  // folds falling from the belt: a shadow and a lit ridge beside each
  for (int k = -1; k <= 1; ++k) {
    // A profile shows two folds, the middle one and the one towards the front; the other views
    // show three.
    if (g.profile && k < 0) continue;
    double x0 = cx + k * (g.profile ? 2.0 : 3.6) + (g.profile ? 0.5 : 0);
    double x1 = x0 + k * 2.2 + g.hem_sway * 0.8 + (g.profile ? g.hem_front * 0.4 : 0);
    // An outer fold ends higher by the lift of the hem on its side; the middle fold has no leg
    // under it.
    double lift = !g.profile && k != 0 ? g.hem_lift[k < 0 ? 0 : 1] : 0;
    cairo_move_to(cr, x0, g.waist_y + 1);
    cairo_curve_to(cr, x0, g.waist_y + 4, x1, g.hem_y - 3, x1, g.hem_y + 1 - lift);
    set(cr, robe_line, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke_preserve(cr);
    cairo_translate(cr, -1, 0);
    set(cr, robe_light, 0.5);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_translate(cr, 1, 0);
  }
  // the chest and the lit flank catch the light; the far flank is in shade
  model_cloth(cr, {cx - (g.profile ? 0 : 3), g.shoulder[0].y + 3}, 5, 0.5, cx + 3, 0.55);
  cairo_restore(cr);
  // The edge is stroked after the clip is gone, since the clip would cut off its outer half, and
  // after the shading, which would otherwise darken it.
  cairo_append_path(cr, body);
  set(cr, robe_line);
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_path_destroy(body);
  // hem trim
  set(cr, robe_light, 0.9);
  cairo_set_line_width(cr, 1.0);
  if (g.profile) {
    // These edges repeat the formulas in robe_path and have to change with them, or the trim
    // leaves the hem.
    double front = cx + 7.8 + g.hem_sway + g.hem_front, back = cx - 7.2 + g.hem_sway - g.hem_back;
    cairo_move_to(cr, back + 0.8, g.hem_y - 1.3);
    cairo_curve_to(cr, back + 4, g.hem_y + 0.2, front - 4, g.hem_y + 0.2, front - 0.8,
                   g.hem_y - 1.5);
  } else {
    // Each end sits 1.1 pixels above the matching hem corner of robe_path, so the trim rises with
    // a lifted leg.
    double left = g.hem_y - 1.6 - g.hem_lift[0], right = g.hem_y - 1.6 - g.hem_lift[1];
    cairo_move_to(cr, cx - 9.4 + g.hem_sway, left);
    cairo_curve_to(cr, cx - 5 + g.hem_sway, left + 1.6, cx - 2 + g.hem_sway, g.hem_y - 0.4,
                   cx + g.hem_sway, g.hem_y - 1.2);
    cairo_curve_to(cr, cx + 2 + g.hem_sway, g.hem_y - 0.4, cx + 5 + g.hem_sway, right + 1.6,
                   cx + 9.4 + g.hem_sway, right);
  }
  cairo_stroke(cr);
  for (int i = g.profile ? 1 : 0; i < 2; ++i) sleeve(cr, g, i, robe);
}

// Draws the shoulder cape first, then the hood over it. The face opening is a real hole in the
// layer, through which the body and eye layers can show.
void draw_hood(cairo_t* cr, const Figure& g) {
  using namespace pal;
  P h = g.head;
  // cape over the shoulders
  cairo_move_to(cr, h.x - (g.profile ? 5 : 8.5), g.shoulder[0].y + 1.5);
  cairo_curve_to(cr, h.x - 6, h.y + 6, h.x + 6, h.y + 6, h.x + (g.profile ? 5 : 8.5),
                 g.shoulder[0].y + 1.5);
  cairo_curve_to(cr, h.x + 4, g.shoulder[0].y + 4.5, h.x - 4, g.shoulder[0].y + 4.5,
                 h.x - (g.profile ? 5 : 8.5), g.shoulder[0].y + 1.5);
  cairo_close_path(cr);
  fill_lit(cr, robe_light, robe_dark, robe_line, h.x - 8, h.y, h.x + 8, h.y + 12, 1.0);
  // the hood itself, with its face opening
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Under the even-odd rule an ellipse inside the outline becomes a hole. Front views and profiles
  // add one for the face; the back view adds none and stays closed.
  if (g.profile) {
    // round over the skull, the point falling back, open at the face
    double r = g.head_r + 2.0;
    cairo_move_to(cr, h.x + 5.5, h.y + 7);
    // Runs anticlockwise from the lower front over the crown to the back of the head, where the
    // curves carry on into the hanging point.
    cairo_arc_negative(cr, h.x - 0.5, h.y - 0.8, r, 0.3 * M_PI, -0.95 * M_PI + 0.0);
    cairo_curve_to(cr, h.x - 11, h.y - 3, h.x - 13.5, h.y + 1, h.x - 13, h.y + 4.5);
    cairo_curve_to(cr, h.x - 10.5, h.y + 3.5, h.x - 9, h.y + 5, h.x - 7, h.y + 7.5);
    cairo_close_path(cr);
    ellipse(cr, h.x + 4.6, h.y + 1.6, 3.3, 5.4);
  } else if (g.back) {
    cairo_arc(cr, h.x, h.y - 0.8, g.head_r + 2.0, 0, 2 * M_PI);
    cairo_close_path(cr);
  } else {
    cairo_arc(cr, h.x, h.y - 0.8, g.head_r + 2.0, 0, 2 * M_PI);
    cairo_close_path(cr);
    ellipse(cr, h.x, h.y + 1.6, g.head_r - 1.4, g.head_r - 0.9);
  }
  cairo_path_t* hood = cairo_copy_path(cr);
  fill_lit(cr, robe_light, robe_dark, robe_line, h.x - 8, h.y - 9, h.x + 8, h.y + 8, 1.1);
  // the cloth's sheen on the crown and its shade on the far side, strong
  // enough to model the hood in the green channel alone
  cairo_save(cr);
  cairo_append_path(cr, hood);
  // The clip is taken under the even-odd rule too, so the sheen and shade stay out of the face
  // opening.
  cairo_clip(cr);
  model_cloth(cr, {h.x - (g.profile ? 1.5 : 3), h.y - 5.5}, 6, 0.55, h.x + 2, 0.5);
  cairo_restore(cr);
  cairo_path_destroy(hood);
  // Back to cairo's default rule, so that the shapes below are filled whole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The profile outline already includes its point.
  if (!g.profile) {
    // the wizard's point, tipping to one side
    cairo_move_to(cr, h.x - 4, h.y - 8.2);
    cairo_curve_to(cr, h.x - 2, h.y - 12, h.x + 2, h.y - 14, h.x + 5.5, h.y - 14.5);
    cairo_curve_to(cr, h.x + 4, h.y - 12, h.x + 4, h.y - 10, h.x + 4.2, h.y - 8.2);
    cairo_close_path(cr);
    fill_lit(cr, robe_light, robe_dark, robe_line, h.x - 4, h.y - 14, h.x + 5, h.y - 8, 1.0);
  }
  if (g.back) {
    // the point hangs down the back, with a seam
    cairo_move_to(cr, h.x - 4, h.y + 6);
    cairo_curve_to(cr, h.x - 2, h.y + 11, h.x + 2, h.y + 11, h.x + 4, h.y + 6);
    cairo_line_to(cr, h.x, h.y + 14);
    cairo_close_path(cr);
    fill_outlined(cr, robe_dark, robe_line, 0.9);
    set(cr, robe_dark, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, h.x, h.y - 9);
    cairo_line_to(cr, h.x, h.y + 6);
    cairo_stroke(cr);
  } else if (!g.profile) {
    // shade inside the opening, from the brim
    cairo_save(cr);
    ellipse(cr, h.x, h.y + 1.6, g.head_r - 1.4, g.head_r - 0.9);
    // Same ellipse as the opening cut above, so the two must change together. The shade is
    // translucent and darkens whatever layer shows through the hole.
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, h.y - 6, 0, h.y - 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.08, 0.16, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.08, 0.16, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

void draw_belt(cairo_t* cr, const Figure& g) {
  using namespace pal;
  // Takes its centre and waist from the same fields as the robe, so the belt follows the robe's
  // bob and its half-pixel shift in profile.
  double cx = g.head.x, y = g.waist_y;
  double w = g.profile ? 5.4 : 7.2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A dark stroke 3.0 wide under a light one 1.8 wide leaves a 0.6 pixel edge above and below.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, cx - w, y - 0.5);
    cairo_curve_to(cr, cx - w / 2, y + 1, cx + w / 2, y + 1, cx + w, y - 0.5);
    set(cr, pass ? rope : rope_dark);
    cairo_set_line_width(cr, pass ? 1.8 : 3.0);
    cairo_stroke(cr);
  }
  // twist marks
  set(cr, rope_dark, 0.9);
  cairo_set_line_width(cr, 0.6);
  // From the front this runs from 26.3 in steps of 2 while below 38.2, giving six marks; a profile
  // gets five.
  for (double x = cx - w + 1.5; x < cx + w - 1; x += 2) {
    cairo_move_to(cr, x, y - 0.6);
    cairo_line_to(cr, x + 1, y + 0.9);
  }
  cairo_stroke(cr);
  // The knot is on the front of the body, so the back view ends with the plain rope.
  if (g.back) return;
  // knot and tassels
  double kx = g.profile ? cx + 3.5 : cx + 2.5;
  dot(cr, {kx, y + 0.5}, 1.6, rope, rope_dark);
  double sw = g.hem_sway * 0.4;
  limb(cr, {{kx - 0.5, y + 1}, {kx - 1.2 + sw, y + 6.5}}, 1.1, rope, rope_dark);
  limb(cr, {{kx + 0.5, y + 1}, {kx + 1.2 + sw, y + 5.5}}, 1.1, rope, rope_dark);
}

void draw_red_eyes(cairo_t* cr, const Figure& g) {
  // No eyes from behind; the layer stays transparent but still exists as a sprite.
  if (g.back) return;
  P h = g.head;
  auto eye = [&](double x) {
    glow(cr, x, h.y + 0.3, 3.6, pal::eye_glow, 0.9);
    cairo_arc(cr, x, h.y + 0.3, 0.9, 0, 2 * M_PI);
    set(cr, rgb(255, 220, 180));
    cairo_fill(cr);
  };
  if (g.profile)
    eye(h.x + 3.5);
  else {
    // The offsets match the skull's eye sockets in draw_body_skeleton, and so does the 3.5 used in
    // profile; move them together.
    eye(h.x - 2.7);
    eye(h.x + 2.7);
  }
}

void draw_armor_hands(cairo_t* cr, const Figure& g) {
  using namespace pal;
  for (int i = 0; i < 2; ++i) {
    if (g.hand_hidden[i]) continue;
    // From behind, a hand below the shoulder and within 10 pixels of the centre is hidden by the
    // body. Cast frame 1 (9.5 out, row 37) is skipped, while frame 2 (10 out, row 26) is drawn
    // because it is above the shoulder.
    if (g.back && g.hand[i].y > g.shoulder[i].y && std::fabs(g.hand[i].x - g.head.x) < 10) continue;
    P hnd = g.hand[i];
    rounded_rect(cr, hnd.x - 2.6, hnd.y - 2.6, 5.2, 5.2, 1.6);
    fill_lit(cr, armor, armor_dark, rgb(40, 44, 56), hnd.x - 2, hnd.y - 2, hnd.x + 2, hnd.y + 2,
             0.9);
  }
}

// --- layer assembly -----------------------------------------------------------

enum class Part {
  bodymalewhite,
  bodyskeleton,
  shoes,
  robe,
  robepants,
  hood,
  beltrope,
  redgloweyes,
  armorhands
};

// The rendered layers of one pose; owns its surfaces.
struct Frame {
  std::map<Part, cairo_surface_t*> layer;
  Frame() = default;
  // A copy would hold the same surface pointers, and both destructors would release them.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  // Clearing the source guarantees that its destructor releases nothing the new owner holds. The
  // cache depends on this move to put a rendered Frame into its map.
  Frame(Frame&& o) noexcept : layer(std::move(o.layer)) { o.layer.clear(); }
  ~Frame() {
    for (auto& [part, surface] : layer) cairo_surface_destroy(surface);
  }
};

void paint_part(cairo_t* cr, Part part, const Figure& g, int frame) {
  switch (part) {
    case Part::bodymalewhite: draw_body_human(cr, g); break;
    case Part::bodyskeleton: draw_body_skeleton(cr, g, frame); break;
    case Part::shoes: draw_shoes(cr, g); break;
    case Part::robe: draw_robe(cr, g); break;
    case Part::robepants: draw_pants(cr, g); break;
    case Part::hood: draw_hood(cr, g); break;
    case Part::beltrope: draw_belt(cr, g); break;
    case Part::redgloweyes: draw_red_eyes(cr, g); break;
    case Part::armorhands: draw_armor_hands(cr, g); break;
  }
}

// Renders every part of one pose; later-drawn parts that truly lie behind an
// earlier one are cut by it (the trousers show only below the robe's hem).
class LayerCache {
 public:
  // Returns a borrowed surface, which callers must not destroy. It stays valid as long as the
  // cache, because entries are never erased and map nodes do not move.
  cairo_surface_t* get(Part part, Row row, Facing facing, int frame) {
    auto key = std::make_tuple(static_cast<int>(row), static_cast<int>(facing), frame);
    auto it = frames_.find(key);
    // The first request for any part renders all nine for that pose, since the cuts need their
    // neighbours; the other parts of the pose then come from the map.
    if (it == frames_.end()) it = frames_.emplace(key, render(row, facing, frame)).first;
    // at() throws for a part that is not in render's list, so a new Part has to be added there and
    // in paint_part.
    return it->second.layer.at(part);
  }

 private:
  static Frame render(Row row, Facing facing, int frame) {
    bool mirror = facing == Facing::left;
    Figure g = figure_of(row, frame, facing);
    Frame f;
    for (Part p :
         {Part::bodymalewhite, Part::bodyskeleton, Part::shoes, Part::robe, Part::robepants,
          Part::hood, Part::beltrope, Part::redgloweyes, Part::armorhands}) {
      // A new image surface starts fully transparent, so what a part leaves unpainted lets lower
      // layers show.
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
      cairo_t* cr = cairo_create(s);
      if (mirror) {
        // Together these map x to 64 - x, so a hand at 39.5 lands at 24.5. Gradients are mirrored
        // as well, so left-facing cloth is lit from the right.
        cairo_translate(cr, kSize, 0);
        cairo_scale(cr, -1, 1);
      }
      paint_part(cr, p, g, frame);
      cairo_destroy(cr);
      f.layer[p] = s;
    }
    // Cuts come after the loop because they need both layers finished. Both are already mirrored,
    // so their pixels line up.
    cut(f.layer[Part::robepants], f.layer[Part::robe]);
    if (facing == Facing::up) {
      // From behind, the hood is nearer to the viewer than raised hands, yet the hands stack above
      // it; erasing the overlap makes them look covered.
      cut(f.layer[Part::armorhands], f.layer[Part::hood]);
    }
    return f;
  }
  static void cut(cairo_surface_t* target, cairo_surface_t* by) {
    cairo_t* cr = cairo_create(target);
    // DEST_OUT scales the target by one minus the other layer's alpha: solid pixels erase it,
    // clear ones leave it, and soft edges fade it.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(cr, by, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  std::map<std::tuple<int, int, int>, Frame> frames_;
};

LayerCache& cache() {
  // Created on the first call and kept until the program ends, so all sprites share the rendered
  // poses.
  static LayerCache c;
  return c;
}

const char* row_name(Row r) {
  switch (r) {
    case Row::spellcast: return "spellcast";
    case Row::walk: return "walk";
    case Row::stand: return "stand";
    case Row::slash: return "slash";
  }
  return "";
}

const char* facing_name(Facing f) {
  switch (f) {
    case Facing::up: return "up";
    case Facing::left: return "left";
    case Facing::down: return "down";
    case Facing::right: return "right";
  }
  return "";
}

}  // namespace

// Registers one sprite for each part, row and facing. The table lists 25 part and row pairs, which
// makes 100 sprites with four facings, plus the empty one. Nothing is rendered here.
void add_character_art(SpriteBook& book) {
  struct Worn {
    const char* name;
    Part part;
    // The listed values live as long as the table because Worn is initialised as an aggregate;
    // giving it a constructor that takes the list would end that.
    std::initializer_list<Row> rows;
  };
  const Worn worn[] = {
      {"hood", Part::hood, {Row::spellcast, Row::walk, Row::stand, Row::slash}},
      {"robe", Part::robe, {Row::spellcast, Row::walk, Row::stand}},
      {"shoes", Part::shoes, {Row::spellcast, Row::walk, Row::stand}},
      {"robepants", Part::robepants, {Row::spellcast, Row::walk, Row::stand}},
      {"beltrope", Part::beltrope, {Row::spellcast, Row::walk, Row::stand}},
      {"bodymalewhite", Part::bodymalewhite, {Row::spellcast, Row::walk, Row::stand}},
      {"bodyskeleton", Part::bodyskeleton, {Row::spellcast, Row::walk, Row::stand, Row::slash}},
      {"redgloweyes", Part::redgloweyes, {Row::spellcast}},
      {"armorhands", Part::armorhands, {Row::spellcast}},
  };
  for (const Worn& w : worn)
    for (Row r : w.rows)
      for (Facing f : {Facing::up, Facing::left, Facing::down, Facing::right}) {
        SpriteArt a;
        a.frames = frames_of(r);
        a.width = a.height = kSize;
        a.xorigin = a.yorigin = kOrigin;
        Part part = w.part;
        // Captures by value, since the loop variables and the table are gone when the function is
        // called later. The layer is rendered at that first call.
        a.draw = [part, r, f](cairo_t* cr, int frame) {
          cairo_set_source_surface(cr, cache().get(part, r, f, frame), 0, 0);
          cairo_paint(cr);
        };
        // Builds names such as spr_robe_walk_left; an entry already under that name is replaced.
        book[std::string("spr_") + w.name + "_" + row_name(r) + "_" + facing_name(f)] = a;
      }
  // The empty layer: one transparent pixel.
  SpriteArt empty;
  // Set by hand because this picture has no visible pixels from which a box could be taken.
  empty.box = Box{0, 0, 0, 0};
  // An empty function is still needed, as calling an unset std::function throws.
  empty.draw = [](cairo_t*, int) {};
  book["spr_empty"] = empty;
}

}  // namespace art
