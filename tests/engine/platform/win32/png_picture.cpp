/*
 * Decodes a whole PNG through libpng's simplified interface, then copies its top-left part row by
 * row into a picture.
 */
#include "tests/engine/platform/win32/png_picture.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace wine_test {

std::optional<Picture> read_png(const std::string& path, int width, int height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Has to be set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  if (static_cast<int>(image.width) < width || static_cast<int>(image.height) < height)
    return std::nullopt;
  Picture p;
  p.width = width;
  p.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are as long as the file's, not the crop's: in an 800-wide image, pixel (2, 1) starts
      // at byte 2406.
      const png_byte* px = &rgb[(static_cast<size_t>(y) * image.width + x) * 3];
      p.pixels.push_back({px[0], px[1], px[2]});
    }
  }
  return p;
}

}  // namespace wine_test
