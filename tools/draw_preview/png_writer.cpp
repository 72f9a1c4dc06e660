/*
 * Builds a complete PNG in memory and saves it in one write. write_png turns the floats into rows
 * of bytes, compresses them with zlib and passes header, pixels and end mark to chunk, which adds
 * each one's length and checksum. The order of the chunks matters: a PNG starts with IHDR and ends
 * with IEND.
 */
#include "tools/draw_preview/png_writer.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>

namespace preview {

namespace {

// Highest byte first, as PNG stores numbers: 500 becomes 0, 0, 1, 244.
void put_u32(std::vector<unsigned char>& out, unsigned long v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(std::vector<unsigned char>& file, const char* type,
           const std::vector<unsigned char>& data) {
  put_u32(file, data.size());
  // The checksum covers type and data but not the length, so it starts here.
  const std::size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  put_u32(file, crc32(0, file.data() + start, static_cast<uInt>(file.size() - start)));
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<float>& rgb) {
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width * 3; ++x) {
      const float v = rgb[static_cast<std::size_t>(y) * width * 3 + x];
      // Clamped first, because a value above 1 would wrap around in the byte; 0.5 gives 127.5 and
      // is stored as 128.
      raw.push_back(static_cast<unsigned char>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)));
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packed_size);
  if (compress(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
    return false;
  packed.resize(packed_size);

  std::vector<unsigned char> file = {137, 80, 78, 71, 13, 10, 26, 10};
  std::vector<unsigned char> header;
  put_u32(header, static_cast<unsigned long>(width));
  put_u32(header, static_cast<unsigned long>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", {});

  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // fclose stands first so that the file is closed even after a short write.
  return std::fclose(out) == 0 && written;
}

}  // namespace preview
