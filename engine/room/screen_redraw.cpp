#include <cmath>
#include <limits>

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
  const double x = t.x, y = t.y, w = t.width, h = t.height;
  return x + w < vx || y + h < vy || x > vx + vw || y > vy + vh;
}

// Whether drawing the layer could still upload a picture: one of its
// backgrounds that exists has not been offered to the renderer yet.
bool layer_has_pictures_to_upload(const TileLayer& layer) {
  for (const int background : layer.backgrounds) {
    const Background* b = find_background(background);
    if (b && b->picture.texture == texture_not_uploaded) return true;
  }
  return false;
}

// Every tile of the layer that meets the view, in table order, one at a time.
void draw_every_tile(const TileLayer& layer, double vx, double vy, double vw, double vh) {
  for (const TileRecord* tile : layer.tiles) {
    const TileRecord& t = *tile;
    if (!tile_outside(t, vx, vy, vw, vh))
      draw_background_part(t.background, t.left, t.top, t.width, t.height, t.x, t.y);
  }
}

// The layer's tiles that meet the view, in table order: those its index
// names near the view, or every one (always in the plain step). Where
// nothing shows, tiles only upload their pictures, so a layer whose
// pictures are all up is passed.
void draw_tile_layer(TileLayer& layer, double vx, double vy, double vw, double vh, bool shows) {
  if (instances().plain_step) {
    draw_every_tile(layer, vx, vy, vw, vh);
    return;
  }
  if (!shows && !layer_has_pictures_to_upload(layer)) return;
  const std::vector<int>* near = layer.index.candidates(vx, vy, vw, vh);
  if (!near) {
    draw_every_tile(layer, vx, vy, vw, vh);
    return;
  }
  BackgroundParts parts;
  for (const int k : *near) {
    const TileRecord& t = *layer.tiles[static_cast<std::size_t>(k)];
    if (!tile_outside(t, vx, vy, vw, vh))
      parts.draw(t.background, t.left, t.top, t.width, t.height, t.x, t.y);
  }
}

// Where a background's copies start on one axis and how many cover the view:
// a tiled one from its grid position at or before the view's edge (computed,
// so no offset is too far), an untiled one once at its own place. A view
// that is not at a finite place, or would need more copies than an int
// counts, gets none.
struct TileSpan {
  double first = 0;
  long long count = 0;
};

TileSpan tile_span(bool tiled, double offset, double size, double view, double view_size) {
  if (!tiled) return {offset, 1};
  const double first = offset + std::floor((view - offset) / size) * size;
  const double count = std::floor((view + view_size - first) / size) + 1;
  const bool countable = count >= 1 && count <= std::numeric_limits<int>::max();
  if (!std::isfinite(first) || !countable) return {};
  return {first, static_cast<long long>(count)};
}

void draw_backgrounds(double vx, double vy, double vw, double vh) {
  for (const BackgroundRecord& b : room_state().backgrounds) {
    if (!b.visible || b.foreground) continue;
    const Background* picture = find_background(b.index);
    if (!picture || picture->picture.width <= 0 || picture->picture.height <= 0) continue;
    const double w = picture->picture.width, h = picture->picture.height;
    const TileSpan columns = tile_span(b.htiled != 0, b.x, w, vx, vw);
    const TileSpan rows = tile_span(b.vtiled != 0, b.y, h, vy, vh);
    for (long long row = 0; row < rows.count; ++row)
      for (long long column = 0; column < columns.count; ++column)
        draw_background_part(b.index, 0, 0, w, h, columns.first + column * w, rows.first + row * h);
  }
}

// An entry of the draw order as the walk reads it: the instance to draw
// (none when gone), its depth layer and whether it shows.
struct DrawEntry {
  object_graphics* instance = nullptr;
  int layer = 0;
  bool visible = false;
};

// The entry at k, or the first after it that needs the walk; false past the
// end. The entries keep each instance's layer and visibility, so the walk
// passes the ones that need nothing (gone, or invisible with no tile layer
// `due` before them) without touching them; the plain step reads each
// instance itself and passes none.
bool next_entry(const DrawOrder::Item* items, std::size_t& k, std::size_t count, int due,
                DrawEntry& entry) {
  if (instances().plain_step) {
    object_graphics* instance = items[k].instance;
    entry = instance && instance->in_lists
                ? DrawEntry{instance, instance->depth_layer(), instance->visible}
                : DrawEntry{};
    return true;
  }
  while (k < count && (!items[k].instance || (!items[k].visible && items[k].layer > due))) ++k;
  if (k == count) return false;
  entry = DrawEntry{items[k].instance, items[k].layer, items[k].visible};
  return true;
}

// Returns false when a draw event changed the room: the pass ends there, as
// every phase's walk does after such an event, since the layers and
// instances it was walking belong to the room that was left. The next frame
// draws the new room.
bool draw_view(double vx, double vy, double vw, double vh) {
  const unsigned epoch = instances().room_epoch;
  RoomState& s = room_state();
  const bool shows = platform().renderer().shows_drawing();
  if (s.background_showcolor) platform().renderer().clear(static_cast<Colour>(s.background_color));
  draw_backgrounds(vx, vy, vw, vh);
  DrawOrder& order = draw_order();
  order.sort();
  const std::size_t count = order.size();  // instances made meanwhile wait
  std::size_t layer = 0;
  const std::size_t layers = s.tile_layers.size();
  // An event may add entries (and move the array), never take any away.
  const DrawOrder::Item* items = order.data();
  for (std::size_t k = 0; k < count; ++k) {
    const int due = layer < layers ? s.tile_layers[layer].depth : std::numeric_limits<int>::min();
    DrawEntry entry;
    if (!next_entry(items, k, count, due, entry)) break;
    if (!entry.instance) continue;
    // Tiles of a layer come before the instances of that layer.
    while (layer < layers && s.tile_layers[layer].depth >= entry.layer)
      draw_tile_layer(s.tile_layers[layer++], vx, vy, vw, vh, shows);
    // An invisible instance's draw event does nothing (bodies and the
    // default draw both run only while visible), so it is not called.
    if (!entry.visible) continue;
    {
      CurrentScope scope(entry.instance);
      entry.instance->myevent_draw();
    }
    if (instances().room_epoch != epoch) return false;
    items = order.data();
  }
  while (layer < layers) draw_tile_layer(s.tile_layers[layer++], vx, vy, vw, vh, shows);
  return true;
}

}  // namespace

void screen_redraw() {
  RoomState& s = room_state();
  Renderer& renderer = platform().renderer();
  static unsigned drawn_epoch = ~0u;
  if (instances().room_epoch != drawn_epoch) renderer.begin_room();
  drawn_epoch = instances().room_epoch;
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
    if (!draw_view(view.xview, view.yview, view.wview, view.hview)) return;
  }
}

}  // namespace engine
