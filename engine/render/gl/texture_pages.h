// Where the OpenGL renderer keeps its pictures: packed on a few large
// textures (pages) as they are uploaded, so that quads of different pictures
// go out in one draw. Each picture on a page is ringed by one texel of what
// a power-of-two texture of its own, padded and repeating, would show just
// past its edges, so nearest sampling at a quad's rim finds the same texel.
// Such a texture of its own is what every picture once had, and still what
// a picture gets when it is larger than half a page or cannot be had again,
// or when pages are off; a picture on a page gets one too, from its pixels
// given again, for the drawings only it draws exactly as before. Those are
// few and kept within a budget, the least recently drawn deleted first.
// A new room lets go of every texture whose pictures can be had again; each
// is placed anew when first drawn. Needs the GL context current.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/skyline.h"
#include "engine/render/gl/wrapped_parts.h"
#include "engine/render/renderer.h"

namespace engine {

// Where a picture's texels lie in a texture.
struct TextureSpot {
  unsigned texture = 0;       // GL name; 0 for none
  int x = 0, y = 0;           // the picture's top-left texel
  int width = 1, height = 1;  // the texture's size
};

struct PlacedPicture {
  RepeatingPicture shape;
  TextureSpot page;  // texture 0 when the picture is not on a page
  TextureSpot own;   // its own texture, repeating; texture 0 when none
  PixelsAgain again;
  // Whether it goes on a page: let go with its page when a room begins, it
  // is placed again when next drawn.
  bool on_pages = false;
  std::int64_t own_drawn = 0;  // the frame its own texture was last drawn in
  // Per square cell of the picture, row after row: whether all its pixels
  // are opaque, and whether all are wholly transparent.
  static constexpr int cell = 8;
  int cell_columns = 0;
  std::vector<bool> opaque_cells, clear_cells;
  // Whether every pixel the source rectangle takes lies in opaque cells.
  bool opaque(const TexturedQuad& quad) const;
  // The part of the source rectangle (inside the picture, not mirrored)
  // outside the wholly transparent cells round it: the box of the other
  // cells it meets, cut to it. False when it meets none.
  bool visible_part(const TexturedQuad& quad, double& left, double& top, double& right,
                    double& bottom) const;
};

class TexturePages {
 public:
  // Pages of page_size x page_size texels (at most GL_MAX_TEXTURE_SIZE), or none
  // when page_size is 0. Every texture holds its texels in blue, green, red,
  // alpha order when `bgra` (what the software renderer's fast paths read).
  explicit TexturePages(int page_size, bool bgra = false);
  ~TexturePages();
  TexturePages(const TexturePages&) = delete;
  TexturePages& operator=(const TexturePages&) = delete;

  // Uploads a picture; its handle (>= 0), or -1 when GL cannot hold it.
  // Throws std::bad_alloc when memory runs out (GL's included), leaving no
  // texture of it behind. Leaves a texture bound.
  int add(int width, int height, const std::uint8_t* rgba, PixelsAgain again);
  const PlacedPicture* find(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(pictures_.size())) return nullptr;
    return &pictures_[handle];
  }
  // The picture's own texture, made when it has none (then a texture is
  // left bound); texture 0 when its pixels cannot be had again. Memory
  // running out on the way is said on the error line, once: the picture is
  // not asked for its pixels again.
  const TextureSpot& own_texture(int handle);
  // Between frames: deletes own textures beyond the budget that the frame
  // did not draw, those drawn longest ago first.
  void end_frame();
  // Deletes every texture whose pictures can all be had again, pages
  // included (a new room places those it draws anew), so that what GL holds
  // is what one room draws, not what every room so far drew: large pictures
  // are mostly one area's tile sheets, and much of a page another area's
  // characters.
  void let_go_of_textures();
  // A picture let go with its page, placed on a page again from its pixels
  // given again (then a texture is left bound); false when it cannot be:
  // memory running out is said on the error line, once, as for an own
  // texture.
  bool place_again(int handle);
  // Time spent placing pictures again so far.
  std::int64_t placing_again_ns() const { return placing_again_ns_; }

  // Called before each texture or page is made: a test's throws
  // std::bad_alloc there to stand for memory running out.
  void set_upload_check(void (*check)()) { upload_check_ = check; }

  int page_count() const { return static_cast<int>(pages_.size()); }
  // Texels of pages taken by pictures and their rings.
  std::int64_t page_texels_taken() const;
  int own_texture_count() const;

  // Texels of own textures made for pictures on pages that are kept.
  static constexpr std::int64_t own_budget_bytes = 4 << 20;

 private:
  struct Page {
    unsigned texture;
    Skyline outline;
  };
  bool place_on_a_page(PlacedPicture& placed);
  bool make_own_texture(PlacedPicture& placed, const std::uint8_t* rgba);
  void upload_to_page(const PlacedPicture& placed, const std::uint8_t* rgba) const;
  void check_upload() const {
    if (upload_check_) upload_check_();
  }

  int page_size_ = 0;
  bool bgra_ = false;
  int limit_ = 0;  // GL_MAX_TEXTURE_SIZE
  std::vector<Page> pages_;
  std::vector<PlacedPicture> pictures_;
  std::vector<int> made_for_pages_;  // handles whose own texture can be made again
  std::int64_t made_bytes_ = 0;
  std::int64_t frame_ = 1;
  std::int64_t placing_again_ns_ = 0;
  void (*upload_check_)() = nullptr;
};

}  // namespace engine
