// The art generator: draws every sprite and tile set of the game and writes
// them with a manifest for the resource packer; with --sheets it draws the
// review contact sheets from that output.
#include "tools/art/art.h"
#include "tools/art/ground_checks.h"
#include "tools/art/sheets.h"
#include "tools/art/tilesets.h"
#include "tools/mapc/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Named {
  int id;
  const char* name;
};

const std::vector<Named>& sprite_table() {
  // The .def file is included with the macro defined to turn an entry into {id, "name"}. The list
  // is built once, on the first call, and its order is the order of the sprite lines in the
  // manifest.
  static const std::vector<Named> t = {
#define TAMBERLOW_SPRITE(id, name) {id, #name},
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
  };
  return t;
}

const std::vector<Named>& background_table() {
  static const std::vector<Named> t = {
#define TAMBERLOW_BACKGROUND(id, name) {id, #name},
#include "runtime/background_index.def"
#undef TAMBERLOW_BACKGROUND
  };
  return t;
}

// Finds one box around the visible pixels of all frames together, in the coordinates of a single
// frame, so an animated sprite keeps the same box while it moves.
art::Box visible_box(cairo_surface_t* s, const art::SpriteArt& a) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // Starts inside out, so the first visible pixel sets all four sides.
  art::Box b{a.width, a.height, -1, -1};
  for (int f = 0; f < a.frames; ++f)
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        // An ARGB32 pixel is a native 32-bit word with alpha in its top byte, which is byte 3 on a
        // little-endian machine. Rows are stride bytes apart, which may be more than width * 4.
        unsigned char alpha = data[y * stride + (f * a.width + x) * 4 + 3];
        // Alpha below 8 of 255, about 3 percent, counts as empty, so the faint fringe of a glow
        // doesn't widen the box.
        if (alpha < 8) continue;
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  // No pixel was visible, so the box falls back to the whole picture and doesn't stay inside out.
  if (b.right < 0) b = {0, 0, a.width - 1, a.height - 1};
  return b;
}

bool write_png(cairo_surface_t* s, const std::filesystem::path& path) {
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "art: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

int generate(const std::filesystem::path& out, const std::string& pieces_path) {
  // The catalogue first, so a damaged one fails before any drawing.
  std::vector<art::Piece> pieces = art::read_pieces(pieces_path);
  // The loop over backgrounds further down picks pieces by name, so a piece with an unknown
  // background would otherwise be left out without a word.
  for (const art::Piece& p : pieces) {
    bool known = std::any_of(background_table().begin(), background_table().end(),
                             [&](const Named& n) { return p.background == n.name; });
    if (!known) {
      std::fprintf(stderr, "art: piece %s names unknown background %s\n", p.name.c_str(),
                   p.background.c_str());
      return 1;
    }
  }
  std::filesystem::create_directories(out);
  std::filesystem::remove(out / "manifest.txt");  // never pair an old manifest with new pictures
  art::SpriteBook book;
  art::add_character_art(book);
  art::add_monster_art(book);
  art::add_effect_art(book);
  art::add_interface_art(book);
  art::add_help_art(book);
  art::add_scenery_art(book);

  std::string manifest;
  // Goes by the table and not by the book. A listed sprite without a picture stops the run, and a
  // picture that isn't listed is never written.
  for (const Named& s : sprite_table()) {
    auto it = book.find(s.name);
    if (it == book.end() || !it->second.draw) {
      std::fprintf(stderr, "art: no picture for %s\n", s.name);
      return 1;
    }
    const art::SpriteArt& a = it->second;
    // The frames lie side by side in one strip, so frame f starts at x = f * width.
    cairo_surface_t* surf =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.frames * a.width, a.height);
    for (int f = 0; f < a.frames; ++f) {
      // A new context for each frame keeps line widths, fill rules and transforms from leaking
      // into the next one. The translation comes before the clip, so the clip rectangle covers
      // this frame's own cell.
      cairo_t* cr = cairo_create(surf);
      cairo_translate(cr, f * a.width, 0);
      cairo_rectangle(cr, 0, 0, a.width, a.height);
      cairo_clip(cr);
      a.draw(cr, f);
      cairo_destroy(cr);
    }
    art::Box b = a.box ? *a.box : visible_box(surf, a);
    std::string png = std::string(s.name) + ".png";
    bool ok = write_png(surf, out / png);
    // Freed before the result is tested, so the failing path releases it as well.
    cairo_surface_destroy(surf);
    if (!ok) return 1;
    char line[512];
    std::snprintf(line, sizeof line, "sprite %d %s %d %d %d %d %d %d %d %d %d %s\n", s.id, s.name,
                  a.frames, a.width, a.height, a.xorigin, a.yorigin, b.left, b.top, b.right,
                  b.bottom, png.c_str());
    manifest += line;
  }

  // The surfaces are kept after writing because check_grounds() reads them. They are released
  // together right after that check.
  std::map<std::string, cairo_surface_t*> sheets;
  bool written = true;
  for (const Named& bg : background_table()) {
    std::vector<art::Piece> mine;
    for (const art::Piece& p : pieces)
      if (p.background == bg.name) mine.push_back(p);
    cairo_surface_t* surf = art::draw_tileset(bg.name, mine);
    sheets[bg.name] = surf;
    std::string png = std::string(bg.name) + ".png";
    int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
    // After the first failure no more files are written, but drawing goes on and the error is
    // returned only after the cleanup below.
    written = written && write_png(surf, out / png);
    char line[512];
    std::snprintf(line, sizeof line, "background %d %s %d %d %s\n", bg.id, bg.name, w, h,
                  png.c_str());
    manifest += line;
  }
  // Grounds that repeat on the grid or rims that turn on a straight line
  // fail the build before a manifest exists.
  std::vector<std::string> faults = art::check_grounds(mapc::Catalogue::load(pieces_path), sheets);
  for (auto& [name, surf] : sheets) cairo_surface_destroy(surf);
  if (!written) return 1;
  // All faults are printed before the run fails, so one run shows the complete list.
  for (const std::string& f : faults) std::fprintf(stderr, "art: %s\n", f.c_str());
  if (!faults.empty()) return 1;
  // Written last, so a manifest on disk always means a complete set.
  std::ofstream(out / "manifest.txt", std::ios::binary) << manifest;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--compare")
    return art::write_comparison(argv[2], argv[3], argv[4], argv[5]);
  std::string out, pieces, sheets;
  // Options are read in pairs of key and value. The bound i + 1 < argc keeps the value inside
  // argv; a last key without a value is skipped, and so is an unknown key with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i];
    if (k == "--out")
      out = argv[i + 1];
    else if (k == "--pieces")
      pieces = argv[i + 1];
    else if (k == "--sheets")
      sheets = argv[i + 1];
  }
  // This is tested first, so --sheets wins if --out is given too.
  if (!sheets.empty() && !pieces.empty()) return art::write_sheets(sheets, pieces);
  if (out.empty() || pieces.empty()) {
    std::fprintf(
        stderr,
        "usage: artgen --out DIR --pieces pieces.txt | --sheets ART_DIR --pieces pieces.txt |\n"
        "       artgen --compare BEFORE.png AFTER.png OUT.png TITLE\n");
    // Wrong usage returns 2, which sets it apart from the 1 of a failed run.
    return 2;
  }
  return generate(out, pieces);
}
