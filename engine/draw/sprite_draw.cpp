// Sprites and background rectangles as textured quads.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/draw/draw_context.h"
#include "engine/math/numbers.h"

namespace engine {

namespace {

using draw_detail::texture_of;
using draw_detail::whole;

// Used where a function takes no colour, whatever draw_set_color last stored.
constexpr Colour white = 0xFFFFFF;

// The sprite under the id in `sprites` (the resources' table), if it exists.
Sprite* sprite_in(std::vector<Sprite>& sprites, int id) {
  if (id < 0 || id >= sprite_id_limit) return nullptr;
  if (id >= static_cast<int>(sprites.size()) || !sprites[id].exists) return nullptr;
  return &sprites[id];
}
Sprite* sprite_at(int id) { return sprite_in(resources().sprites, id); }

// The frame to draw: truncated toward zero, then wrapped into the frame
// count (negative frames count back from the last).
Picture* frame_of(Sprite& sprite, double frame) {
  const long long count = static_cast<long long>(sprite.frames.size());
  // Must come before the remainder below, which would divide by zero for a sprite without frames.
  if (count == 0) return nullptr;
  long long index = whole(frame) % count;
  // The remainder keeps the sign of the dividend. With 4 frames, frame -1.5 becomes -1, stays -1
  // after the remainder, and ends as 3, the last frame.
  if (index < 0) index += count;
  return &sprite.frames[static_cast<std::size_t>(index)];
}

// A point of the picture, relative to the origin, turned by the angle
// (degrees counter-clockwise on a screen whose y grows downward).
Point2 turned(double dx, double dy, double cosine, double sine) {
  // At 90 degrees the cosine is 0 and the sine 1, so (1, 0) goes to (0, -1): a point right of the
  // origin moves above it.
  return {dx * cosine + dy * sine, -dx * sine + dy * cosine};
}

void draw_frame(Picture& picture, const TexturedQuad& quad, Colour colour, double alpha) {
  const int texture = texture_of(picture);
  if (texture < 0 || !drawing_is_shown()) return;
  alpha = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
  draw_detail::target().draw_quad(texture, quad, colour & 0xFFFFFFu, alpha);
}

// The whole frame with the origin at (x, y); scale_first says whether the
// scale applies along the picture's axes before turning (ext) or along the
// screen's axes after it (rotscale).
void draw_whole(int sprite_id, double frame, double x, double y, double xscale, double yscale,
                double angle, Colour colour, double alpha, bool scale_first) {
  Sprite* sprite = sprite_at(sprite_id);
  if (!sprite) return;
  Picture* picture = frame_of(*sprite, frame);
  if (!picture) return;
  // Where nothing shows, the picture is only uploaded (as it would be).
  if (!drawing_is_shown()) {
    texture_of(*picture);
    return;
  }
  const double w = picture->width, h = picture->height;
  // Unturned (most sprites): the cosine and sine of 0 are 1 and 0 exactly.
  const bool unturned = angle == 0 && !std::signbit(angle);
  const double radians = degtorad(angle);
  const double cosine = unturned ? 1.0 : std::cos(radians),
               sine = unturned ? 0.0 : std::sin(radians);
  const double u[4] = {0, w, w, 0};
  const double v[4] = {0, 0, h, h};
  TexturedQuad quad;
  for (int i = 0; i < 4; ++i) {
    const double dx = u[i] - sprite->xorigin, dy = v[i] - sprite->yorigin;
    Point2 p;
    if (scale_first) {
      p = turned(dx * xscale, dy * yscale, cosine, sine);
    } else {
      p = turned(dx, dy, cosine, sine);
      p.x *= xscale;
      p.y *= yscale;
    }
    quad.corner[i] = {x + p.x, y + p.y};
  }
  quad.src_width = w;
  quad.src_height = h;
  draw_frame(*picture, quad, colour, alpha);
}

// A rectangle of a picture with its top-left corner at (x, y); the renderer
// shows the padded, repeated texture where the rectangle leaves the picture.
TexturedQuad rect_quad(double left, double top, double width, double height, double x, double y,
                       double xscale, double yscale) {
  // Scale affects the screen side only. With left 8, width 16, x 100 and xscale 2 the quad spans
  // 100 to 132, while the source stays 16 wide from 8. A negative scale puts right before x and
  // mirrors the rectangle.
  const double right = x + width * xscale, bottom = y + height * yscale;
  TexturedQuad quad;
  quad.corner[0] = {x, y};
  quad.corner[1] = {right, y};
  quad.corner[2] = {right, bottom};
  quad.corner[3] = {x, bottom};
  quad.src_left = left;
  quad.src_top = top;
  quad.src_width = width;
  quad.src_height = height;
  return quad;
}

void draw_rect_of(Picture& picture, double left, double top, double width, double height, double x,
                  double y, double xscale, double yscale, Colour colour, double alpha) {
  draw_frame(picture, rect_quad(left, top, width, height, x, y, xscale, yscale), colour, alpha);
}

}  // namespace

void draw_sprite(int sprite, double frame, double x, double y) {
  draw_whole(sprite, frame, x, y, 1, 1, 0, white, 1, true);
}

void draw_sprites(const int* sprites, int count, double frame, double x, double y) {
  if (drawing_is_shown()) {
    for (int k = 0; k < count; ++k) draw_sprite(sprites[k], frame, x, y);
    return;
  }
  // Nothing shows: each picture is only uploaded, as draw_whole does (the
  // table found once for all the layers).
  auto& table = resources().sprites;
  for (int k = 0; k < count; ++k)
    if (Sprite* sprite = sprite_in(table, sprites[k]))
      if (Picture* picture = frame_of(*sprite, frame)) texture_of(*picture);
}

void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, Colour colour, double alpha) {
  draw_whole(sprite, frame, x, y, xscale, yscale, angle, colour, alpha, true);
}

void draw_sprite_ext_rotscale(int sprite, double frame, double x, double y, double xscale,
                              double yscale, double angle, Colour colour, double alpha) {
  draw_whole(sprite, frame, x, y, xscale, yscale, angle, colour, alpha, false);
}

void draw_sprite_part(int sprite, double frame, double left, double top, double width,
                      double height, double x, double y) {
  draw_sprite_part_ext(sprite, frame, left, top, width, height, x, y, 1, 1, white, 1);
}

// The sprite's origin plays no part: (x, y) is where the rectangle's top-left corner lands.
void draw_sprite_part_ext(int sprite_id, double frame, double left, double top, double width,
                          double height, double x, double y, double xscale, double yscale,
                          Colour colour, double alpha) {
  Sprite* sprite = sprite_at(sprite_id);
  if (!sprite) return;
  Picture* picture = frame_of(*sprite, frame);
  if (!picture) return;
  draw_rect_of(*picture, left, top, width, height, x, y, xscale, yscale, colour, alpha);
}

void draw_background_part(int background, double left, double top, double width, double height,
                          double x, double y) {
  if (background < 0 || background >= background_id_limit) return;
  auto& backgrounds = resources().backgrounds;
  // The store may hold fewer backgrounds than the id limit allows, so both bounds are tested
  // before indexing.
  if (background >= static_cast<int>(backgrounds.size())) return;
  Background& b = backgrounds[background];
  if (!b.exists) return;
  draw_rect_of(b.picture, left, top, width, height, x, y, 1, 1, white, 1);
}

void BackgroundParts::draw(int background, double left, double top, double width, double height,
                           double x, double y) {
  if (background != background_ || !renderer_) {
    background_ = background;
    texture_ = -1;
    if (background >= 0 && background < background_id_limit) {
      auto& backgrounds = resources().backgrounds;
      if (background < static_cast<int>(backgrounds.size()) && backgrounds[background].exists)
        texture_ = texture_of(backgrounds[background].picture);
    }
  }
  if (texture_ < 0) return;
  if (!renderer_) {
    renderer_ = &draw_detail::target();
    shows_ = renderer_->shows_drawing();
  }
  if (!shows_) return;
  // As draw_rect_of unscaled, then draw_frame with white and alpha 1.
  renderer_->draw_quad(texture_, rect_quad(left, top, width, height, x, y, 1, 1), white, 1.0);
}

// Refused pictures are reset as well, so a new renderer gets its own chance to accept them.
void draw_forget_textures() {
  for (Sprite& sprite : resources().sprites)
    for (Picture& frame : sprite.frames) frame.texture = texture_not_uploaded;
  for (Background& background : resources().backgrounds)
    background.picture.texture = texture_not_uploaded;
  for (Font& font : resources().fonts) font.atlas.texture = texture_not_uploaded;
  // A new renderer could sit at the old one's address, where target() would take it for the same
  // one and skip the blend mode.
  draw_detail::forget_applied_blend_mode();
}

// The size stored with the sprite, not that of a frame's picture; 0 when there is no such sprite.
int sprite_get_width(int sprite) {
  const Sprite* s = sprite_at(sprite);
  return s ? s->width : 0;
}

int sprite_get_height(int sprite) {
  const Sprite* s = sprite_at(sprite);
  return s ? s->height : 0;
}

// 0 may mean a missing sprite or one without frames; sprite_exists tells them apart.
int sprite_get_number(int sprite) {
  const Sprite* s = sprite_at(sprite);
  return s ? static_cast<int>(s->frames.size()) : 0;
}

int sprite_get_xoffset(int sprite) {
  const Sprite* s = sprite_at(sprite);
  return s ? s->xorigin : 0;
}

int sprite_get_yoffset(int sprite) {
  const Sprite* s = sprite_at(sprite);
  return s ? s->yorigin : 0;
}

bool sprite_exists(int sprite) { return sprite_at(sprite) != nullptr; }

}  // namespace engine
