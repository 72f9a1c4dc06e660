// Prints what the drawing layer costs per frame, renderer excluded: the
// credits text, a room's worth of tiles, many sprites; and the font bake.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/draw/draw.h"
#include "engine/headless/headless_platform.h"
#include "engine/render/null_renderer.h"
#include "tools/fonts/font_baker.h"

namespace {

using Clock = std::chrono::steady_clock;

// Averages the wall time over all runs, loop overhead included. The body receives the run's index
// so that it can vary its arguments; runs must not be 0, as it is the divisor.
template <class F>
double microseconds_per_run(int runs, F&& body) {
  const auto start = Clock::now();
  for (int i = 0; i < runs; ++i) body(i);
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / runs;
}

}  // namespace

int main() {
  // A renderer that draws nothing but says it shows, or the layer would skip
  // placing quads and glyphs altogether.
  engine::set_platform(std::make_unique<engine::HeadlessPlatform>(
      std::make_unique<engine::NullRenderer>(/*shows_drawing=*/true)));

  const auto bake_start = Clock::now();
  fonts::install_game_fonts();
  const double bake_ms =
      std::chrono::duration<double, std::milli>(Clock::now() - bake_start).count();
  std::printf("font bake (4 fonts): %.1f ms\n", bake_ms);

  // A credits-sized text: 74 line feeds, lines of up to 71 characters.
  std::string credits = "\n";
  for (int i = 0; i < 37; ++i)
    credits +=
        "The free components and the people who made this game, line " + std::to_string(i) + "\n\n";
  engine::draw_set_font(2);
  const double text_us = microseconds_per_run(
      2000, [&](int i) { engine::draw_text_ext_part(100, 100, credits, -1, 300, i % 600, 300); });
  std::printf("credits text (%zu bytes) wrapped and drawn: %.1f us per frame\n", credits.size(),
              text_us);

  engine::Background& tiles = engine::resources().backgrounds[0];
  tiles.exists = true;
  tiles.picture.width = tiles.picture.height = 256;
  tiles.picture.rgba.assign(256 * 256 * 4, 255);
  const double tile_us = microseconds_per_run(200, [](int) {
    for (int t = 0; t < 9126; ++t)
      engine::draw_background_part(0, (t % 8) * 32, 0, 32, 32, (t % 96) * 32, (t / 96) * 32);
  });
  std::printf("9126 tiles: %.1f us per frame\n", tile_us);

  engine::Sprite& sprite = engine::resources().sprites[10];
  sprite.exists = true;
  sprite.width = sprite.height = 32;
  sprite.frames.resize(4);
  for (auto& f : sprite.frames) {
    f.width = f.height = 32;
    f.rgba.assign(32 * 32 * 4, 255);
  }
  const double sprite_us = microseconds_per_run(200, [](int i) {
    for (int s = 0; s < 1000; ++s)
      engine::draw_sprite_ext(10, s + i, s, s, 1.5, 0.5, s, 0xFFFFFF, 0.5);
  });
  std::printf("1000 turned sprites: %.1f us per frame\n", sprite_us);
  return 0;
}
