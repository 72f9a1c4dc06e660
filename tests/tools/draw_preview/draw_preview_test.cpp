// The draw preview renders its sample screens through the game's renderer on
// an offscreen context: the pictures hold what was drawn, read back.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/pack/png_file.h"

namespace {

int pixels_near(const engine::Picture& p, int r, int g, int b, int tolerance) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    n += std::abs(p.rgba[i] - r) <= tolerance && std::abs(p.rgba[i + 1] - g) <= tolerance &&
         std::abs(p.rgba[i + 2] - b) <= tolerance;
  return n;
}

TEST(DrawPreview, DrawsItsScreensThroughTheGameRenderer) {
  auto dir = std::filesystem::temp_directory_path() /
             ("tamberlow_draw_preview_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // No display server: the context must come from Mesa alone.
  std::string cmd =
      "env -u DISPLAY '" + std::string(TAMBERLOW_DRAW_PREVIEW) + "' '" + dir.string() + "'";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  engine::Picture text = tamberlow_pack::read_png((dir / "text.png").string());
  ASSERT_EQ(text.width, 500);
  ASSERT_EQ(text.height, 500);
  // the parchment clear, black menu text, the white first item
  EXPECT_GT(pixels_near(text, 222, 200, 150, 2), 500 * 500 / 2);
  EXPECT_GT(pixels_near(text, 0, 0, 0, 20), 1000);
  EXPECT_GT(pixels_near(text, 255, 255, 255, 10), 100);

  engine::Picture sprites = tamberlow_pack::read_png((dir / "sprites.png").string());
  // the arrow's blue body, drawn many times, and the additive red glow's core
  EXPECT_GT(pixels_near(sprites, 60, 120, 200, 4), 2000);
  EXPECT_GT(pixels_near(sprites, 255, 44, 52, 30), 50);
  std::filesystem::remove_all(dir);
}

}  // namespace
