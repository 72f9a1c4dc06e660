#include "engine/draw/draw.h"
#include "engine/instance/draw_order.h"
#include "engine/instance/instance_store.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"

namespace engine {

namespace {

// A tile is skipped when it lies wholly outside the view's area.
bool tile_outside(const TileRecord& t, double vx, double vy, double vw, double vh) {
  const double x = t[7], y = t[8], w = t[6], h = t[5];
  return x + w < vx || y + h < vy || x > vx + vw || y > vy + vh;
}

void draw_tile_layer(const TileLayer& layer, double vx, double vy, double vw, double vh) {
  for (const TileRecord* tile : layer.tiles) {
    const TileRecord& t = *tile;
    if (tile_outside(t, vx, vy, vw, vh)) continue;
    draw_background_part(t[1], t[2], t[3], t[6], t[5], t[7], t[8]);
  }
}

void draw_backgrounds(double vx, double vy, double vw, double vh) {
  for (const BackgroundRecord& b : room_state().backgrounds) {
    if (!b.visible || b.foreground) continue;
    const Background* picture = find_background(b.index);
    if (!picture || picture->picture.width <= 0 || picture->picture.height <= 0) continue;
    const double w = picture->picture.width, h = picture->picture.height;
    double x0 = b.x, y0 = b.y, x1 = b.x, y1 = b.y;
    if (b.htiled) {
      while (x0 > vx) x0 -= w;
      while (x0 + w <= vx) x0 += w;
      x1 = vx + vw;
    }
    if (b.vtiled) {
      while (y0 > vy) y0 -= h;
      while (y0 + h <= vy) y0 += h;
      y1 = vy + vh;
    }
    for (double y = y0; y <= y1; y += h)
      for (double x = x0; x <= x1; x += w) draw_background_part(b.index, 0, 0, w, h, x, y);
  }
}

void draw_view(double vx, double vy, double vw, double vh) {
  RoomState& s = room_state();
  if (s.background_showcolor) platform().renderer().clear(static_cast<Colour>(s.background_color));
  draw_backgrounds(vx, vy, vw, vh);
  DrawOrder& order = draw_order();
  order.sort();
  const std::size_t count = order.size();  // instances made meanwhile wait
  std::size_t layer = 0;
  const std::size_t layers = s.tile_layers.size();
  for (std::size_t k = 0; k < count && k < order.size(); ++k) {
    object_graphics* instance = order.at(k);
    if (!instance || !instance->in_lists) continue;
    // Tiles of a layer come before the instances of that layer.
    while (layer < layers && s.tile_layers[layer].depth >= instance->depth_layer())
      draw_tile_layer(s.tile_layers[layer++], vx, vy, vw, vh);
    // An invisible instance's draw event does nothing (bodies and the
    // default draw both run only while visible), so it is not called.
    if (!instance->visible) continue;
    CurrentScope scope(instance);
    instance->myevent_draw();
  }
  while (layer < layers) draw_tile_layer(s.tile_layers[layer++], vx, vy, vw, vh);
}

}  // namespace

void screen_redraw() {
  RoomState& s = room_state();
  Renderer& renderer = platform().renderer();
  if (!s.view_enabled) {
    renderer.begin_view(0, 0, s.room_width, s.room_height, 0, 0, s.room_width, s.room_height);
    draw_view(0, 0, s.room_width, s.room_height);
    return;
  }
  for (View& view : s.views) {
    if (!view.visible) continue;
    view_follow(view);
    renderer.begin_view(view.xport, view.yport, view.wport, view.hport, view.xview, view.yview,
                        view.wview, view.hview);
    draw_view(view.xview, view.yview, view.wview, view.hview);
  }
}

}  // namespace engine
