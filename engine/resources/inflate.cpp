/*
 * Inflates a chosen range of a zlib stream straight into the caller's memory. One Inflater carries
 * the stream's state through skip, fill and at_end, so they have to run in stream order.
 */
#include "engine/resources/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine::block {

namespace {

class Inflater {
 public:
  Inflater(const std::uint8_t* stream, std::size_t size) {
    // avail_in is a uInt, so a larger stream is refused before its size is narrowed below.
    ok_ = size <= std::numeric_limits<uInt>::max() && inflateInit(&z_) == Z_OK;
    z_.next_in = const_cast<Bytef*>(stream);
    z_.avail_in = static_cast<uInt>(size);
  }
  ~Inflater() {
    if (ok_) inflateEnd(&z_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Fills the bytes exactly; false when the stream breaks or ends first.
  bool fill(std::uint8_t* out, std::size_t size) {
    while (size > 0) {
      if (!ok_ || ended_) return false;
      // avail_out is a uInt too, so large outputs go in parts of at most 1 GiB.
      const uInt part = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
      z_.next_out = out;
      z_.avail_out = part;
      while (z_.avail_out > 0 && !ended_) {
        // With the input used up and nothing left to give, inflate returns Z_BUF_ERROR, so a cut
        // stream leaves the loop.
        const int status = inflate(&z_, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
          ended_ = true;
        else if (status != Z_OK)
          return false;  // damaged, or cut short
      }
      if (z_.avail_out > 0) return false;
      out += part;
      size -= part;
    }
    return true;
  }

  // Throws bytes away through a small buffer.
  bool skip(std::uint64_t size) {
    std::uint8_t scratch[16384];
    while (size > 0) {
      const std::size_t part =
          static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof scratch));
      if (!fill(scratch, part)) return false;
      size -= part;
    }
    return true;
  }

  // Whether the stream ends here, with no byte more.
  bool at_end() {
    if (!ok_) return false;
    std::uint8_t extra = 0;
    // After the last pixel byte, zlib may still have the stream's checksum to read. One spare
    // output byte lets it reach Z_STREAM_END, and shows up any surplus data.
    while (!ended_) {
      z_.next_out = &extra;
      z_.avail_out = 1;
      const int status = inflate(&z_, Z_NO_FLUSH);
      if (z_.avail_out == 0) return false;  // one byte too many
      if (status == Z_STREAM_END)
        ended_ = true;
      else if (status != Z_OK)
        return false;
    }
    return true;
  }

 private:
  z_stream z_{};
  bool ok_ = false;
  bool ended_ = false;
};

}  // namespace

bool inflate_range(const std::uint8_t* stream, std::size_t stream_size, std::uint64_t skip,
                   std::span<std::uint8_t> out, bool whole) {
  Inflater in(stream, stream_size);
  return in.skip(skip) && in.fill(out.data(), out.size()) && (!whole || in.at_end());
}

}  // namespace engine::block
