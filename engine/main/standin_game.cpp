// Stand-in for the object runtime and room system until they land: each step
// shows every loaded sprite, two background sheets and a line of each font,
// so the window, the resource block and the pacing can be seen working.
#include <array>
#include <string>

#include "engine/loop/frame_pacing.h"
#include "engine/loop/screen_refresh.h"
#include "engine/main/game_entry.h"
#include "engine/draw/draw.h"
#include "engine/render/renderer.h"
#include "engine/resources/resource_store.h"

namespace engine {

namespace {
std::array<bool, 256> keys_held{};
}  // namespace

int event_system_initialize() { return 0; }
void input_initialize() { keys_held.fill(false); }
void input_window_event(const WindowEvent& e) {
  if (e.kind == WindowEventKind::key_down || e.kind == WindowEventKind::key_up)
    keys_held[static_cast<std::size_t>(e.code) & 255] = e.kind == WindowEventKind::key_down;
}
void input_end_of_step() {}
void rooms_load() {}
void game_start() {}

int ENGINE_events() {
  Renderer& r = platform().renderer();
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.clear(0x251f32);
  int shown = 0;
  for (int id = 0; id < background_id_limit && shown < 2; ++id) {
    if (!find_background(id)) continue;
    draw_background_part(id, 0, 0, 124, 124, 4 + shown * 130, 372);
    ++shown;
  }
  int n = 0;
  for (int id = 0; id < sprite_id_limit; ++id) {
    if (!sprite_exists(id)) continue;
    double x = 4 + (n % 15) * 33, y = 4 + (n / 15) * 24;
    draw_sprite_part(id, 0, 0, 0, 32, 24, x, y);
    ++n;
  }
  std::string held;
  for (int k = 0; k < 256; ++k)
    if (keys_held[k]) held += static_cast<char>(k);
  draw_set_font(-1);
  draw_text(270, 372, "Tamberlow (engine default)");
  draw_set_font(0);
  draw_set_color(make_color_rgb(255, 208, 64));
  draw_text(270, 400, "Tamberlow");
  draw_set_color(0xffffff);
  draw_set_font(1);
  draw_text(270, 432, "fps is: " + std::to_string(fps));
  draw_set_font(2);
  draw_text(270, 460, "keys: " + held);
  draw_set_font(1);
  screen_refresh();
  sleep_for_framerate(30);
  return 0;
}

int game_ending() { return 0; }

}  // namespace engine
