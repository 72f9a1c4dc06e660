// Stand-in for the object runtime and room system until they land: each step
// shows every loaded sprite, two background sheets and a line of each font,
// so the window, the resource block and the pacing can be seen working.
#include <array>
#include <string>

#include "engine/loop/frame_pacing.h"
#include "engine/loop/screen_refresh.h"
#include "engine/main/game_entry.h"
#include "engine/render/renderer.h"
#include "engine/resources/resource_store.h"

namespace engine {

namespace {

// Held state by key code, written by input_window_event and read by ENGINE_events for its last
// text line.
std::array<bool, 256> keys_held{};

// Uploads a picture on first use and keeps the handle in the picture itself; a negative handle
// means not uploaded yet.
int texture_of(Picture& p) {
  if (p.texture < 0) p.texture = platform().renderer().create_texture(p.width, p.height, p.rgba.data());
  return p.texture;
}

// Corners run clockwise on the screen from the top left. The source size equals the drawn size, so
// nothing is scaled.
TexturedQuad quad(double x, double y, double sl, double st, double w, double h) {
  TexturedQuad q;
  q.corner[0] = {x, y};
  q.corner[1] = {x + w, y};
  q.corner[2] = {x + w, y + h};
  q.corner[3] = {x, y + h};
  q.src_left = sl;
  q.src_top = st;
  q.src_width = w;
  q.src_height = h;
  return q;
}

// x serves as the pen position; bytes outside the font's range are skipped without moving it.
void text(Font& font, double x, double y, const std::string& s, Colour colour) {
  Renderer& r = platform().renderer();
  int t = texture_of(font.atlas);
  // Unsigned, so bytes above 127 do not turn negative before the range test.
  for (unsigned char c : s) {
    if (c < font_first_char || c >= font_first_char + font_char_count) continue;
    const Glyph& g = font.glyphs[c - font_first_char];
    r.draw_quad(t, quad(x + g.xoffset, y + g.yoffset, g.x, g.y, g.width, g.height), colour, 1);
    x += g.advance;
  }
}

}  // namespace

int event_system_initialize() { return 0; }
void input_initialize() { keys_held.fill(false); }
void input_window_event(const WindowEvent& e) {
  // Other event kinds leave the keys alone, and the mask keeps the index within the 256 entries.
  if (e.kind == WindowEventKind::key_down || e.kind == WindowEventKind::key_up)
    keys_held[static_cast<std::size_t>(e.code) & 255] = e.kind == WindowEventKind::key_down;
}
void input_end_of_step() {}
void rooms_load() {}
void game_start() {}

int ENGINE_events() {
  Renderer& r = platform().renderer();
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.set_blend_mode(0);
  r.clear(0x251f32);
  ResourceStore& store = resources();
  for (int i = 0; i < 2; ++i) {
    Background* b = nullptr;
    // Pass 0 takes the first existing background, pass 1 the first existing one that is not entry
    // 0.
    for (auto& candidate : store.backgrounds)
      if (candidate.exists && !b && (i == 0 || &candidate != &store.backgrounds[0])) b = &candidate;
    if (b) r.draw_quad(texture_of(b->picture), quad(4 + i * 130, 372, 0, 0, 124, 124), 0xffffff, 1);
  }
  int n = 0;
  for (Sprite& s : store.sprites) {
    if (!s.exists || s.frames.empty()) continue;
    Picture& p = s.frames[0];
    // n counts drawn sprites only, so skipped ones leave no gap: n = 17 is column 2, row 1, at
    // (70, 28).
    double x = 4 + (n % 15) * 33, y = 4 + (n / 15) * 24;
    // Larger pictures are cropped to their top left 32 x 24 pixels to stay inside their cell.
    r.draw_quad(texture_of(p), quad(x, y, 0, 0, std::min(p.width, 32), std::min(p.height, 24)),
                0xffffff, 1);
    ++n;
  }
  std::string held;
  for (int k = 0; k < 256; ++k)
    if (keys_held[k]) held += static_cast<char>(k);
  // Indexed by font slot, so it needs an entry for each of the font_slot_count slots.
  const char* lines[] = {"Tamberlow (engine default)", "Tamberlow", "fps is: ", "keys: "};
  for (int f = 0; f < font_slot_count; ++f) {
    Font& font = store.fonts[f];
    if (!font.exists) continue;
    std::string line = lines[f];
    // fps is renewed at the end of a step, so this shows the figure from the step before.
    if (f == 2) line += std::to_string(fps);
    if (f == 3) line += held;
    text(font, 270, 372 + f * 30, line, f == 1 ? 0x40d0ff : 0xffffff);
  }
  // Presenting comes before the sleep, so the finished frame does not wait out the pause.
  screen_refresh();
  sleep_for_framerate(30);
  return 0;
}

int game_ending() { return 0; }

}  // namespace engine
