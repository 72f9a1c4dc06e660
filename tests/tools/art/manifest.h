// Reads the art manifest and its pictures for the art tests.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>

struct ArtEntry {
  bool sprite = true;
  int id = 0;
  std::string name;
  int frames = 1, width = 0, height = 0, xorigin = 0, yorigin = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string png;
};

struct ArtManifest {
  std::map<std::string, ArtEntry> sprites;
  std::map<std::string, ArtEntry> backgrounds;
  std::string dir;
};

const ArtManifest& art_manifest();

// Straight (not premultiplied) RGBA of a PNG from the art folder.
struct Rgba {
  int r, g, b, a;
};
class ArtImage {
 public:
  explicit ArtImage(const std::string& png);
  ~ArtImage();
  ArtImage(const ArtImage&) = delete;
  ArtImage& operator=(const ArtImage&) = delete;
  int width() const;
  int height() const;
  Rgba at(int x, int y) const;

 private:
  cairo_surface_t* surface_;
};
