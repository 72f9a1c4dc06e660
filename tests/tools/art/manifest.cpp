/*
 * Loads the art folder's manifest.txt into maps keyed by name and reads pixels from the pictures
 * it lists. The manifest is parsed on the first call and kept for the rest of the process. An
 * image finds its file through the folder stored there, so constructing one also triggers the
 * parse.
 */
#include "tests/tools/art/manifest.h"

#include <fstream>
#include <sstream>

const ArtManifest& art_manifest() {
  static const ArtManifest m = [] {
    ArtManifest out;
    out.dir = TAMBERLOW_ART_DIR;
    std::ifstream in(out.dir + "/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream s(line);
      std::string kind;
      s >> kind;
      ArtEntry e;
      if (kind == "sprite") {
        s >> e.id >> e.name >> e.frames >> e.width >> e.height >> e.xorigin >> e.yorigin >>
            e.left >> e.top >> e.right >> e.bottom >> e.png;
        out.sprites[e.name] = e;
      } else if (kind == "background") {
        e.sprite = false;
        s >> e.id >> e.name >> e.width >> e.height >> e.png;
        out.backgrounds[e.name] = e;
      }
    }
    return out;
  }();
  return m;
}

ArtImage::ArtImage(const std::string& png)
    : surface_(cairo_image_surface_create_from_png((art_manifest().dir + "/" + png).c_str())) {}
ArtImage::~ArtImage() { cairo_surface_destroy(surface_); }
int ArtImage::width() const { return cairo_image_surface_get_width(surface_); }
int ArtImage::height() const { return cairo_image_surface_get_height(surface_); }
Rgba ArtImage::at(int x, int y) const {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || x < 0 || y < 0 || x >= width() ||
      y >= height())
    return {0, 0, 0, 0};
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  unsigned v = reinterpret_cast<const unsigned*>(row)[x];
  int a = static_cast<int>(v >> 24);
  if (a == 0) return {0, 0, 0, 0};
  // Cairo stores colour multiplied by alpha; this divides it out again, rounding to nearest. A
  // stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has returned already, so the
  // divisor is never zero.
  auto un = [a](unsigned c) { return static_cast<int>((c * 255 + a / 2) / a); };
  return {un((v >> 16) & 255), un((v >> 8) & 255), un(v & 255), a};
}
