// Writes the fuzzer's starting inputs: a whole sample block and small pieces
// of it, so the fuzzer begins past the trailer and header checks; given the
// packed game, also its real block, cut short and damaged in a few ways, so
// the long runs reach every record of a block as large as the game's.
//   write_fuzz_seed <directory> [packed game]
#include <cstdio>
#include <string>

#include "tests/support/block_fixture.h"

namespace {

using tamberlow_test::Bytes;

// The packed game's block alone, as a file image whose block starts at 0.
Bytes real_block(const std::string& game) {
  const Bytes program = tamberlow_test::file_image(game);
  const auto parts = tamberlow_test::parts_of(program);
  if (!parts) return {};
  Bytes block(program.begin() + static_cast<long>(parts->start), program.end() - 8);
  return engine::block::with_trailer(std::move(block), 0);
}

Bytes cut(const Bytes& image, std::size_t keep) {
  Bytes out(image.begin(), image.begin() + static_cast<long>(keep));
  out.insert(out.end(), image.end() - 8, image.end());
  return out;
}

// The image with bit `bit` of byte `at` flipped, and its checks written anew
// when `reseal`.
Bytes flipped(Bytes image, std::size_t at, int bit, bool reseal) {
  image[at] ^= static_cast<std::uint8_t>(1u << bit);
  if (reseal) tamberlow_test::reseal(image);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: write_fuzz_seed <directory> [packed game]\n", stderr);
    return 2;
  }
  std::string dir = argv[1];
  auto write = [&](const std::string& name, const Bytes& bytes) {
    std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
  };
  bool ok =
      write("sample", tamberlow_test::sample_image(tamberlow_test::sample_contents(), 16)) &&
      write("three_fonts", tamberlow_test::sample_image(tamberlow_test::sample_contents(3), 0)) &&
      write("empty_block", tamberlow_test::sample_image(engine::block::BlockContents{}, 4));
  if (argc == 3) {
    const Bytes real = real_block(argv[2]);
    if (real.empty()) {
      std::fprintf(stderr, "write_fuzz_seed: %s holds no block to seed from\n", argv[2]);
      return 1;
    }
    // The first record is the 24 x 16 mask: id, name, width, height, origin,
    // then its box; the second byte of the box's right edge.
    const std::string mask_name = "spr_mask_standard";
    const std::size_t mask = tamberlow_test::record_start(real, 0);
    if (std::string(real.begin() + static_cast<long>(mask + 6),
                    real.begin() + static_cast<long>(mask + 6 + mask_name.size())) != mask_name) {
      std::fputs("write_fuzz_seed: the first record is not the mask\n", stderr);
      return 1;
    }
    const std::size_t mask_right = mask + 6 + mask_name.size() + 6 * 4 + 1;
    const std::size_t middle = tamberlow_test::record_start(real, 60) + 200;
    ok = ok && write("real", real) && write("real_cut_in_half", cut(real, real.size() / 2)) &&
         write("real_cut_in_its_fonts", cut(real, real.size() - 5000)) &&
         write("real_one_bit_off", flipped(real, middle, 3, false)) &&
         write("real_stream_damaged", flipped(real, middle, 3, true)) &&
         write("real_mask_edge_off", flipped(real, mask_right, 0, true));
  }
  return ok ? 0 : 1;
}
