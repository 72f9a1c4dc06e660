// Writes the fuzzer's starting inputs: a whole sample block and small pieces
// of it, so the fuzzer begins past the trailer and header checks.
#include <cstdio>
#include <string>

#include "tests/linux/block_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_fuzz_seed <directory>\n", stderr);
    return 2;
  }
  std::string dir = argv[1];
  auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    return std::fclose(f) == 0;
  };
  bool ok =
      write("sample", tamberlow_test::sample_image(tamberlow_test::sample_contents(), 16)) &&
      write("three_fonts", tamberlow_test::sample_image(tamberlow_test::sample_contents(3), 0)) &&
      write("empty_block", tamberlow_test::sample_image(engine::block::BlockContents{}, 4));
  return ok ? 0 : 1;
}
