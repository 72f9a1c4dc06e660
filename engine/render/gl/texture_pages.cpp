/*
 * Keeps pictures in GL textures, either packed on shared pages or in a texture of their own, and
 * records per 8 x 8 cell whether they are opaque or clear. add() tries a page first and falls back
 * to an own texture; own_texture() and place_again() later rebuild textures by calling the
 * picture's `again` for its pixels. Handles are indexes into pictures_, which never shrinks, so
 * they stay valid while textures come and go. end_frame() advances the frame count that
 * own_texture() stamps on pictures, and uses those stamps to choose what to delete.
 */
#include "engine/render/gl/texture_pages.h"

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>

#include "engine/loop/error_report.h"

namespace engine {

namespace {

// The smallest power of two not below v: 5 gives 8, 8 stays 8, and 1 gives 1.
int next_power_of_two(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// A texture as every picture's: unfiltered and repeating.
unsigned new_texture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return name;
}

// The texels from (first, first) to (last, last) of the picture's plane as
// a repeating padded texture shows it: the picture, transparency up to the
// power of two, then the same again; red and blue swapped when `bgra`.
std::vector<std::uint8_t> repeated_texels(const std::uint8_t* rgba, const RepeatingPicture& p,
                                          int first, int last_x, int last_y, bool bgra = false) {
  // Both ends are included, so -1 to 5 is 7 texels: a picture 5 wide and its ring.
  const int w = last_x - first + 1, h = last_y - first + 1;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
  // The remainder of a negative number is negative or zero in C++, so -1 with period 8 gives -1
  // first, and adding the period turns it into 7.
  auto wrap = [](int v, int period) { return ((v % period) + period) % period; };
  for (int row = 0; row < h; ++row) {
    const int y = wrap(first + row, p.pot_height);
    if (y >= p.height) continue;
    for (int column = 0; column < w; ++column) {
      const int x = wrap(first + column, p.pot_width);
      // Padding keeps the zeros the vector began with. For a picture 5 wide in a period of 8,
      // column -1 wraps to 7 and stays transparent; for one 8 wide it takes the picture's last
      // column.
      if (x >= p.width) continue;
      const std::uint8_t* from = rgba + (static_cast<std::size_t>(y) * p.width + x) * 4;
      std::uint8_t* to = out.data() + (static_cast<std::ptrdiff_t>(row) * w + column) * 4;
      to[0] = from[bgra ? 2 : 0];
      to[1] = from[1];
      to[2] = from[bgra ? 0 : 2];
      to[3] = from[3];
    }
  }
  return out;
}

}  // namespace

bool PlacedPicture::opaque(const TexturedQuad& quad) const {
  const double right = quad.src_left + quad.src_width, bottom = quad.src_top + quad.src_height;
  // Written as a negated test so that a NaN in the rectangle also answers false, before the values
  // are cast to cell indexes.
  if (!(quad.src_width > 0 && quad.src_height > 0 && quad.src_left >= 0 && quad.src_top >= 0 &&
        right <= shape.width && bottom <= shape.height))
    return false;
  const int first_column = static_cast<int>(quad.src_left) / cell;
  // The right edge is exclusive: 16 ends in texel 15, cell 1, while 16.5 reaches texel 16, cell 2.
  const int last_column = static_cast<int>(std::ceil(right) - 1) / cell;
  const int first_row = static_cast<int>(quad.src_top) / cell;
  const int last_row = static_cast<int>(std::ceil(bottom) - 1) / cell;
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column)
      if (!opaque_cells[static_cast<std::size_t>(row) * cell_columns + column]) return false;
  return true;
}

bool PlacedPicture::visible_part(const TexturedQuad& quad, double& left, double& top, double& right,
                                 double& bottom) const {
  // Unlike opaque(), this does not check the rectangle: the caller must pass one inside the
  // picture with positive sizes, or the cell indexes leave clear_cells.
  const double r = quad.src_left + quad.src_width, b = quad.src_top + quad.src_height;
  int first_column = static_cast<int>(quad.src_left) / cell;
  int last_column = static_cast<int>(std::ceil(r) - 1) / cell;
  int first_row = static_cast<int>(quad.src_top) / cell;
  int last_row = static_cast<int>(std::ceil(b) - 1) / cell;
  const auto clear = [&](int row, int column) {
    return clear_cells[static_cast<std::size_t>(row) * cell_columns + column];
  };
  const auto clear_row = [&](int row) {
    for (int column = first_column; column <= last_column; ++column)
      if (!clear(row, column)) return false;
    return true;
  };
  const auto clear_column = [&](int column) {
    for (int row = first_row; row <= last_row; ++row)
      if (!clear(row, column)) return false;
    return true;
  };
  // From each side inwards, so a picture with little margin costs little.
  while (first_row <= last_row && clear_row(first_row)) ++first_row;
  // Past this point first_row holds a cell that is not clear, so the three loops below are bound
  // to stop at it and need no range test.
  if (first_row > last_row) return false;
  while (clear_row(last_row)) --last_row;
  while (clear_column(first_column)) ++first_column;
  while (clear_column(last_column)) --last_column;
  // Cells are coarser than the rectangle, so its own edge wins where it lies further in: from
  // src_left 3, the left stays 3 if column 0 shows something and becomes 8 if the first such
  // column is 1.
  left = std::max(quad.src_left, static_cast<double>(first_column * cell));
  right = std::min(r, static_cast<double>((last_column + 1) * cell));
  top = std::max(quad.src_top, static_cast<double>(first_row * cell));
  bottom = std::min(b, static_cast<double>((last_row + 1) * cell));
  return true;
}

TexturePages::TexturePages(int page_size, bool bgra) : bgra_(bgra) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  limit_ = limit;
  page_size_ = page_size > 0 ? std::min(page_size, limit_) : 0;
}

TexturePages::~TexturePages() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  for (const PlacedPicture& p : pictures_)
    if (p.own.texture) glDeleteTextures(1, &p.own.texture);
}

int TexturePages::add(int width, int height, const std::uint8_t* rgba, PixelsAgain again) {
  if (width <= 0 || height <= 0 || !rgba) return -1;
  PlacedPicture placed;
  placed.shape = {width, height, next_power_of_two(width), next_power_of_two(height)};
  // What can run out of memory first, so that no texture is left behind.
  if (pictures_.size() == pictures_.capacity()) pictures_.reserve(pictures_.size() * 2 + 16);
  // Rounded up, so a width of 20 has 3 columns of cells, the last one covering 4 texels.
  placed.cell_columns = (width + PlacedPicture::cell - 1) / PlacedPicture::cell;
  const int cell_rows = (height + PlacedPicture::cell - 1) / PlacedPicture::cell;
  placed.opaque_cells.assign(static_cast<std::size_t>(placed.cell_columns) * cell_rows, true);
  placed.clear_cells.assign(placed.opaque_cells.size(), true);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::uint8_t alpha = rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3];
      const std::size_t at =
          static_cast<std::size_t>(row / PlacedPicture::cell) * placed.cell_columns +
          column / PlacedPicture::cell;
      // An alpha between 1 and 254 rules out both flags, so a cell can be neither opaque nor
      // clear. Partial cells at the right and bottom are judged by the picture's pixels alone.
      if (alpha != 255) placed.opaque_cells[at] = false;
      if (alpha != 0) placed.clear_cells[at] = false;
    }

  // A picture that cannot be had again keeps its own texture from the start.
  if (!again || !place_on_a_page(placed)) {
    if (!make_own_texture(placed, rgba)) return -1;
  } else {
    // Writes to the bound texture, which place_on_a_page() has just left as this picture's page.
    upload_to_page(placed, rgba);
    placed.on_pages = true;
  }
  placed.again = std::move(again);
  pictures_.push_back(std::move(placed));
  return static_cast<int>(pictures_.size()) - 1;
}

bool TexturePages::place_on_a_page(PlacedPicture& placed) {
  // One ring texel on each side. On a page of 1024 a picture 510 wide takes 512 and may go on it;
  // one of 511 takes 513 and may not.
  const int w = placed.shape.width + 2, h = placed.shape.height + 2;
  // A picture more than half a page across would leave the rest of its
  // rows or columns to small pictures only (two of 512 and their rings do
  // not meet on a page of 1024): it keeps a texture of its own.
  if (page_size_ == 0 || w > page_size_ / 2 || h > page_size_ / 2) return false;
  int x = 0, y = 0;
  // The first page with room wins. A successful place() has already reserved the rectangle in that
  // page's outline and filled in x and y.
  auto found = std::find_if(pages_.begin(), pages_.end(),
                            [&](Page& page) { return page.outline.place(w, h, x, y); });
  if (found == pages_.end()) {
    // The check and the outline, both of which can throw, come before new_texture(), so that
    // neither can leave a GL texture without an owner.
    check_upload();
    Skyline outline(page_size_);
    Page page{new_texture(), std::move(outline)};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page_size_, page_size_, 0, bgra_ ? GL_BGRA : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR || !page.outline.place(w, h, x, y)) {
      glDeleteTextures(1, &page.texture);
      return false;
    }
    pages_.push_back(std::move(page));
    found = pages_.end() - 1;
  }
  // The page found may be an older one that is not bound, and the upload that follows goes to
  // whatever is bound.
  glBindTexture(GL_TEXTURE_2D, found->texture);
  // The spot names the picture itself, one texel in from the corner of its ring.
  placed.page = {found->texture, x + 1, y + 1, page_size_, page_size_};
  return true;
}

void TexturePages::upload_to_page(const PlacedPicture& placed, const std::uint8_t* rgba) const {
  // The picture and the ring of texels round it.
  check_upload();
  const int width = placed.shape.width, height = placed.shape.height;
  const std::vector<std::uint8_t> texels =
      repeated_texels(rgba, placed.shape, -1, width, height, bgra_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, placed.page.x - 1, placed.page.y - 1, width + 2, height + 2,
                  bgra_ ? GL_BGRA : GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

bool TexturePages::make_own_texture(PlacedPicture& placed, const std::uint8_t* rgba) {
  const RepeatingPicture& shape = placed.shape;
  // Too large for GL is an answer of false, while running out of memory throws; add() turns the
  // first into -1 and lets the second through.
  if (shape.pot_width > limit_ || shape.pot_height > limit_) return false;
  check_upload();
  const int right = shape.pot_width - shape.width, below = shape.pot_height - shape.height;
  // One zeroed buffer serves both strips, so it has the size of the larger. A 5 x 6 picture in 8 x
  // 8 has 3 x 8 = 24 texels to the right and 5 x 2 = 10 below, so it holds 24. It is allocated
  // before the texture is made, so a throw here leaves none behind.
  const std::vector<std::uint8_t> clear(
      static_cast<std::size_t>(std::max(right * shape.pot_height, shape.width * below)) * 4, 0);
  const unsigned name = new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, shape.pot_width, shape.pot_height, 0,
               bgra_ ? GL_BGRA : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL reports this through its error flag; throwing lets callers handle it together with the
  // vectors' own failures.
  if (glGetError() == GL_OUT_OF_MEMORY) {
    glDeleteTextures(1, &name);
    throw std::bad_alloc();
  }
  // The picture in the top-left corner straight from its pixels (GL puts
  // red and blue where the texture keeps them, with no copy of ours: the
  // largest pictures are tile sheets of several megabytes), transparency
  // round it to the power of two.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shape.width, shape.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  rgba);
  if (right > 0)
    glTexSubImage2D(GL_TEXTURE_2D, 0, shape.width, 0, right, shape.pot_height, GL_RGBA,
                    GL_UNSIGNED_BYTE, clear.data());
  if (below > 0)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, shape.height, shape.width, below, GL_RGBA,
                    GL_UNSIGNED_BYTE, clear.data());
  placed.own = {name, 0, 0, shape.pot_width, shape.pot_height};
  return true;
}

const TextureSpot& TexturePages::own_texture(int handle) {
  PlacedPicture& p = pictures_[handle];
  // Stamped before the early return, so a texture that already exists also counts as drawn and
  // end_frame() spares it this frame.
  p.own_drawn = frame_;
  // The reference points into pictures_, so a later add() that grows the vector invalidates it.
  if (p.own.texture || !p.again) return p.own;
  try {
    std::vector<std::uint8_t> rgba;
    if (!p.again(rgba) ||
        rgba.size() < static_cast<std::size_t>(p.shape.width) * p.shape.height * 4 ||
        !make_own_texture(p, rgba.data()))
      return p.own;
  } catch (const std::bad_alloc&) {
    // Said once: the picture is not asked for its pixels again.
    report_error(no_memory_for_texture(p.shape.width, p.shape.height));
    // Besides stopping further attempts, this makes let_go_of_textures() keep the picture's page,
    // since it can no longer be rebuilt.
    p.again = nullptr;
    return p.own;
  }
  // A picture off the pages has only this texture: no budget takes it.
  if (!p.page.texture) return p.own;
  // Listed and counted together; end_frame() takes the same number of bytes off when it deletes
  // the texture.
  made_for_pages_.push_back(handle);
  made_bytes_ += static_cast<std::int64_t>(p.shape.pot_width) * p.shape.pot_height * 4;
  return p.own;
}

void TexturePages::end_frame() {
  if (made_bytes_ > own_budget_bytes) {
    // Latest drawn first, so the oldest is at the back, where it can be popped cheaply.
    std::sort(made_for_pages_.begin(), made_for_pages_.end(),
              [&](int a, int b) { return pictures_[a].own_drawn > pictures_[b].own_drawn; });
    // If the back was drawn in this frame, so were the rest, and the loop ends even when still
    // over the budget. With stamps 7, 7, 3 in frame 7, only the last can go.
    while (made_bytes_ > own_budget_bytes && !made_for_pages_.empty() &&
           pictures_[made_for_pages_.back()].own_drawn < frame_) {
      PlacedPicture& p = pictures_[made_for_pages_.back()];
      glDeleteTextures(1, &p.own.texture);
      made_bytes_ -= static_cast<std::int64_t>(p.shape.pot_width) * p.shape.pot_height * 4;
      p.own = {};
      made_for_pages_.pop_back();
    }
  }
  ++frame_;
}

void TexturePages::let_go_of_textures() {
  // A page keeps its texture while a picture on it cannot be had again.
  std::vector<unsigned> kept;
  for (const PlacedPicture& p : pictures_)
    if (p.page.texture && !p.again) kept.push_back(p.page.texture);
  const auto is_kept = [&](unsigned texture) {
    return std::find(kept.begin(), kept.end(), texture) != kept.end();
  };
  for (PlacedPicture& p : pictures_) {
    // An own texture without `again` is the sole copy of its picture, so it stays.
    if (p.own.texture && p.again) {
      glDeleteTextures(1, &p.own.texture);
      p.own = {};
    }
    // on_pages is left true, which is how place_again() knows that the picture belongs on a page.
    if (p.page.texture && !is_kept(p.page.texture)) p.page = {};
  }
  std::erase_if(pages_, [&](const Page& page) {
    if (is_kept(page.texture)) return false;
    glDeleteTextures(1, &page.texture);
    return true;
  });
  // Pictures in this list still have their `again`, so the loop above has deleted their own
  // textures and the count starts over.
  made_for_pages_.clear();
  made_bytes_ = 0;
}

bool TexturePages::place_again(int handle) {
  PlacedPicture& p = pictures_[handle];
  if (p.page.texture) return true;
  if (!p.on_pages || !p.again) return false;
  const auto start = std::chrono::steady_clock::now();
  try {
    std::vector<std::uint8_t> rgba;
    // The pixels are fetched and measured before a place is taken, so a failure there uses up no
    // page space.
    if (!p.again(rgba) ||
        rgba.size() < static_cast<std::size_t>(p.shape.width) * p.shape.height * 4 ||
        !place_on_a_page(p)) {
      // Later calls then return false at once instead of asking for the pixels every time.
      p.on_pages = false;
      return false;
    }
    upload_to_page(p, rgba.data());
  } catch (const std::bad_alloc&) {
    // Said once: the picture is not asked for its pixels again.
    report_error(no_memory_for_texture(p.shape.width, p.shape.height));
    p.again = nullptr;
    p.on_pages = false;
    // The upload can throw after the place was assigned; clearing the spot keeps the picture from
    // being drawn from texels that were not written.
    p.page = {};
    return false;
  }
  // Failed attempts return earlier and add no time.
  placing_again_ns_ +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count();
  return true;
}

// Rings count as taken: a 30 x 14 picture adds 32 x 16 = 512 texels.
std::int64_t TexturePages::page_texels_taken() const {
  std::int64_t texels = 0;
  for (const PlacedPicture& p : pictures_)
    if (p.page.texture)
      texels += static_cast<std::int64_t>(p.shape.width + 2) * (p.shape.height + 2);
  return texels;
}

// Counts both pictures that have just their own texture and those on pages that were given one as
// well.
int TexturePages::own_texture_count() const {
  return static_cast<int>(std::count_if(pictures_.begin(), pictures_.end(),
                                        [](const PlacedPicture& p) { return p.own.texture; }));
}

}  // namespace engine
