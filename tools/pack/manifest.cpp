/*
 * Turns the art manifest into sprite and background entries held in memory, pictures included.
 * Each line is read field by field, its PNG is loaded from the manifest's folder, and the
 * picture's size is checked against the line before the entry is added. A sprite's strip is cut
 * into separate frames on the way. The first bad line ends the read with an exception, so the
 * caller gets no partial result.
 */
#include "tools/pack/manifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/pack/png_file.h"

namespace tamberlow_pack {

namespace {

// "/list.txt" gives an empty folder, which still works because the caller puts "/" before the PNG
// name.
std::string folder_of(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Copies by byte offset without a bounds check, so the strip must already be known to hold the
// frame. For frame 1 at width 32 in a strip 64 wide, row 2 starts at byte 2 * 64 * 4 + 1 * 32 * 4
// = 640.
engine::Picture cut_frame(const engine::Picture& strip, int frame, int width, int height) {
  engine::Picture p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 4; ++x)
      p.rgba[static_cast<std::size_t>(y) * width * 4 + x] =
          strip.rgba[static_cast<std::size_t>(y) * strip.width * 4 +
                     static_cast<std::size_t>(frame) * width * 4 + x];
  return p;
}

}  // namespace

engine::block::BlockContents read_manifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open the art manifest " + path);
  std::string folder = folder_of(path);
  engine::block::BlockContents contents;
  std::string line;
  // Skipped lines are counted too, so the number in a message is the line's real place in the
  // file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    auto fail = [&](const std::string& why) {
      return std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
    };
    if (kind == "sprite") {
      engine::block::SpriteEntry e;
      engine::Sprite& s = e.sprite;
      int frames = 0;
      std::string png;
      fields >> e.id >> s.name >> frames >> s.width >> s.height >> s.xorigin >> s.yorigin >>
          s.bbox_left >> s.bbox_top >> s.bbox_right >> s.bbox_bottom >> png;
      // A missing or non-numeric field leaves the stream failed, so one test after the last read
      // covers them all.
      if (!fields || frames < 1 || s.width < 1 || s.height < 1) throw fail("bad sprite line");
      engine::Picture strip = read_png(folder + "/" + png);
      // Keeps cut_frame inside the strip: 3 frames of 32 x 32 need a picture of exactly 96 x 32.
      if (strip.width != frames * s.width || strip.height != s.height)
        throw fail(png + " is " + std::to_string(strip.width) + " x " +
                   std::to_string(strip.height) + ", not " + std::to_string(frames) +
                   " frames of " + std::to_string(s.width) + " x " + std::to_string(s.height));
      for (int f = 0; f < frames; ++f) s.frames.push_back(cut_frame(strip, f, s.width, s.height));
      contents.sprites.push_back(std::move(e));
    } else if (kind == "background") {
      engine::block::BackgroundEntry e;
      int width = 0, height = 0;
      std::string png;
      fields >> e.id >> e.background.name >> width >> height >> png;
      if (!fields) throw fail("bad background line");
      e.background.picture = read_png(folder + "/" + png);
      if (e.background.picture.width != width || e.background.picture.height != height)
        throw fail(png + " does not have the size the line gives");
      contents.backgrounds.push_back(std::move(e));
    } else {
      throw fail("unknown kind \"" + kind + "\"");
    }
  }
  return contents;
}

}  // namespace tamberlow_pack
