#include "engine/render/gl/texture_pages.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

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
// power of two, then the same again.
std::vector<std::uint8_t> repeated_texels(const std::uint8_t* rgba, const RepeatingPicture& p,
                                          int first, int last_x, int last_y) {
  const int w = last_x - first + 1, h = last_y - first + 1;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
  auto wrap = [](int v, int period) { return ((v % period) + period) % period; };
  for (int row = 0; row < h; ++row) {
    const int y = wrap(first + row, p.pot_height);
    if (y >= p.height) continue;
    for (int column = 0; column < w; ++column) {
      const int x = wrap(first + column, p.pot_width);
      if (x >= p.width) continue;
      std::copy_n(rgba + (static_cast<std::size_t>(y) * p.width + x) * 4, 4,
                  out.begin() + (static_cast<std::ptrdiff_t>(row) * w + column) * 4);
    }
  }
  return out;
}

}  // namespace

bool PlacedPicture::opaque(const TexturedQuad& quad) const {
  const double right = quad.src_left + quad.src_width, bottom = quad.src_top + quad.src_height;
  if (!(quad.src_width > 0 && quad.src_height > 0 && quad.src_left >= 0 && quad.src_top >= 0 &&
        right <= shape.width && bottom <= shape.height))
    return false;
  const int first_column = static_cast<int>(quad.src_left) / cell;
  const int last_column = static_cast<int>(std::ceil(right) - 1) / cell;
  const int first_row = static_cast<int>(quad.src_top) / cell;
  const int last_row = static_cast<int>(std::ceil(bottom) - 1) / cell;
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column)
      if (!opaque_cells[static_cast<std::size_t>(row) * cell_columns + column]) return false;
  return true;
}

TexturePages::TexturePages(int page_size) {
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
  // A picture that cannot be had again keeps its own texture from the start.
  if (!again || !place_on_a_page(placed)) {
    if (!make_own_texture(placed, rgba)) return -1;
  } else {
    // The picture and the ring of texels round it.
    const std::vector<std::uint8_t> texels = repeated_texels(rgba, placed.shape, -1, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, placed.page.x - 1, placed.page.y - 1, width + 2, height + 2,
                    GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    placed.again = std::move(again);
  }

  placed.cell_columns = (width + PlacedPicture::cell - 1) / PlacedPicture::cell;
  const int cell_rows = (height + PlacedPicture::cell - 1) / PlacedPicture::cell;
  placed.opaque_cells.assign(static_cast<std::size_t>(placed.cell_columns) * cell_rows, true);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3] != 255)
        placed.opaque_cells[static_cast<std::size_t>(row / PlacedPicture::cell) *
                                placed.cell_columns +
                            column / PlacedPicture::cell] = false;
  pictures_.push_back(std::move(placed));
  return static_cast<int>(pictures_.size()) - 1;
}

bool TexturePages::place_on_a_page(PlacedPicture& placed) {
  const int w = placed.shape.width + 2, h = placed.shape.height + 2;
  if (page_size_ == 0 || w > page_size_ || h > page_size_) return false;
  int x = 0, y = 0;
  auto found = std::find_if(pages_.begin(), pages_.end(),
                            [&](Page& page) { return page.outline.place(w, h, x, y); });
  if (found == pages_.end()) {
    Page page{new_texture(), Skyline(page_size_)};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page_size_, page_size_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    if (glGetError() != GL_NO_ERROR || !page.outline.place(w, h, x, y)) {
      glDeleteTextures(1, &page.texture);
      return false;
    }
    pages_.push_back(std::move(page));
    found = pages_.end() - 1;
  }
  glBindTexture(GL_TEXTURE_2D, found->texture);
  placed.page = {found->texture, x + 1, y + 1, page_size_, page_size_};
  return true;
}

bool TexturePages::make_own_texture(PlacedPicture& placed, const std::uint8_t* rgba) {
  const RepeatingPicture& shape = placed.shape;
  if (shape.pot_width > limit_ || shape.pot_height > limit_) return false;
  // The picture in the top-left corner, transparency round to the power of two.
  const std::vector<std::uint8_t> texels =
      repeated_texels(rgba, shape, 0, shape.pot_width - 1, shape.pot_height - 1);
  const unsigned name = new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, shape.pot_width, shape.pot_height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texels.data());
  placed.own = {name, 0, 0, shape.pot_width, shape.pot_height};
  return true;
}

const TextureSpot& TexturePages::own_texture(int handle) {
  PlacedPicture& p = pictures_[handle];
  p.own_drawn = frame_;
  if (p.own.texture || !p.again) return p.own;
  std::vector<std::uint8_t> rgba;
  if (!p.again(rgba) ||
      rgba.size() < static_cast<std::size_t>(p.shape.width) * p.shape.height * 4 ||
      !make_own_texture(p, rgba.data()))
    return p.own;
  made_for_pages_.push_back(handle);
  made_bytes_ += static_cast<std::int64_t>(p.shape.pot_width) * p.shape.pot_height * 4;
  return p.own;
}

void TexturePages::end_frame() {
  if (made_bytes_ > own_budget_bytes) {
    std::sort(made_for_pages_.begin(), made_for_pages_.end(),
              [&](int a, int b) { return pictures_[a].own_drawn > pictures_[b].own_drawn; });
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

int TexturePages::own_texture_count() const {
  return static_cast<int>(std::count_if(pictures_.begin(), pictures_.end(),
                                        [](const PlacedPicture& p) { return p.own.texture; }));
}

}  // namespace engine
