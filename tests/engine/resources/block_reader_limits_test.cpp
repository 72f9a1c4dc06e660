// What the block reader holds itself to when a block asks for much: it reads
// only what a checked header and table prove is there, one record at a time,
// unpacks no font the font table cannot take, and neither a shortage of
// memory nor a helper thread that cannot start stops it. Each case runs in a
// child process of its own, so its memory is its own to measure or limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/resources/block_format.h"
#include "engine/resources/block_reader.h"
#include "tests/support/block_fixture.h"
#include "tests/support/child_run.h"

namespace {

using tamberlow_test::Bytes;

using test_support::ChildRun;
using test_support::in_child;

// Every message of reading the file at `path`, one a line.
std::string messages_of_file(const std::string& path) {
  std::string said;
  engine::ResourceStore store;
  engine::block::read_file(path, store, [&](const std::string& m) { said += m + "\n"; });
  return said;
}

std::string messages_of_image(const Bytes& image, engine::ResourceStore& store) {
  std::string said;
  engine::block::read_image(image.data(), image.size(), store,
                            [&](const std::string& m) { said += m + "\n"; });
  return said;
}

class Out {
 public:
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void text(const std::string& s) {
    bytes.push_back(static_cast<std::uint8_t>(s.size()));
    bytes.push_back(0);
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  Bytes bytes;
};

// A sparse file of `size` bytes that starts with `start` and ends with a
// trailer pointing at offset 0.
std::string sparse_file(const char* name, std::uint64_t size, const Bytes& start) {
  const std::string path =
      testing::TempDir() + "tamberlow_sparse_" + std::to_string(getpid()) + "_" + name;
  const int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
  EXPECT_EQ(pwrite(fd, start.data(), start.size(), 0), static_cast<ssize_t>(start.size()));
  const Bytes trailer = engine::block::with_trailer({}, 0);
  EXPECT_EQ(pwrite(fd, trailer.data(), trailer.size(), static_cast<off_t>(size - trailer.size())),
            static_cast<ssize_t>(trailer.size()));
  close(fd);
  return path;
}

constexpr std::uint64_t three_gigabytes = 3ull << 30;

TEST(BlockReaderLimits, AHugeFileWithADamagedHeaderIsRefusedFromItsHeader) {
  const std::string path = sparse_file("zeros", three_gigabytes, {});
  const ChildRun run = in_child([&] { return messages_of_file(path); });
  unlink(path.c_str());
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.output,
            "the resource block's header is damaged; no pictures or fonts were loaded\n");
  EXPECT_LT(run.peak_growth_mb, 16);
}

TEST(BlockReaderLimits, AHugeBlockIsReadOneRecordAtATime) {
  // A sound header and table of three sprite records of 48 MiB each, then
  // nothing but zeros: each record fails its check in turn.
  constexpr std::uint32_t length = 48u << 20;
  Out header;
  for (char c : engine::block::header_marker) header.bytes.push_back(static_cast<std::uint8_t>(c));
  header.u32(engine::block::version);
  header.u32(3);
  header.u32(0);
  header.u32(0);
  for (int i = 0; i < 3; ++i) {
    header.u32(length);
    header.u32(0x12345678);
  }
  header.u32(static_cast<std::uint32_t>(
      crc32(0, header.bytes.data(), static_cast<uInt>(header.bytes.size()))));
  const std::string path = sparse_file("records", three_gigabytes, header.bytes);
  const ChildRun run = in_child([&] { return messages_of_file(path); });
  unlink(path.c_str());
  ASSERT_TRUE(run.exited);
  const std::uint64_t rest = three_gigabytes - engine::block::trailer_size - header.bytes.size() -
                             3 * std::uint64_t{length};
  EXPECT_EQ(run.output, std::string(engine::block::font_mismatch_message) +
                            "\nsprite record 0 is damaged (its check fails); skipped\n"
                            "sprite record 1 is damaged (its check fails); skipped\n"
                            "sprite record 2 is damaged (its check fails); skipped\n"
                            "the resource block has " +
                            std::to_string(rest) + " unexplained bytes at its end\n");
  EXPECT_LT(run.peak_growth_mb, 48 + 32);
}

// A font record of a w x h atlas of no coverage, its glyphs all empty.
Bytes blank_font(std::uint32_t w, std::uint32_t h) {
  Out f;
  f.text("font_large");
  f.u32(20);
  f.u32(16);
  for (int i = 0; i < engine::font_char_count * engine::block::glyph_fields; ++i) f.u32(0);
  f.u32(w);
  f.u32(h);
  const Bytes coverage(std::size_t{w} * h, 0);
  uLongf packed = compressBound(static_cast<uLong>(coverage.size()));
  Bytes stream(packed);
  EXPECT_EQ(compress2(stream.data(), &packed, coverage.data(), static_cast<uLong>(coverage.size()),
                      Z_BEST_COMPRESSION),
            Z_OK);
  f.bytes.insert(f.bytes.end(), stream.begin(), stream.begin() + static_cast<long>(packed));
  return f.bytes;
}

Bytes image_of_fonts(std::uint32_t count, std::uint32_t side) {
  const std::vector<Bytes> fonts(count, blank_font(side, side));
  return engine::block::with_trailer(engine::block::block_of_records({0, 0, count}, fonts), 0);
}

TEST(BlockReaderLimits, FontsTheFontTableCannotTakeAreNeverUnpacked) {
  // Sixteen fonts of 4096 x 4096: 1.3 GB unpacked, in a block of 300 KB.
  const Bytes image = image_of_fonts(16, 4096);
  EXPECT_LT(image.size(), 400'000u);
  const ChildRun run = in_child([&] {
    engine::ResourceStore store;
    return messages_of_image(image, store);
  });
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.output, std::string(engine::block::font_mismatch_message) + "\n");
  EXPECT_LT(run.peak_growth_mb, 16);
}

TEST(BlockReaderLimits, FontsCountTheirCoverageAndTheirRgba) {
  // Four fonts of 2048 x 2048: 16 MiB of RGBA and 4 MiB of coverage each.
  const Bytes image = image_of_fonts(4, 2048);
  const ChildRun run = in_child([&] {
    engine::ResourceStore store;
    std::string said = messages_of_image(image, store);
    for (const engine::Font& font : store.fonts)
      if (!font.exists || font.atlas.rgba.size() != 2048u * 2048 * 4) said += "font missing\n";
    return said;
  });
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.output, "");
  EXPECT_LT(run.peak_growth_mb, 4 * 20 + 24);
}

// What a child under a limit says when the limit cannot be felt: memory or
// thread stacks an earlier test of the same process freed stay at hand
// (ctest runs every test in a process of its own).
constexpr const char* limit_not_felt = "limit not felt\n";
constexpr const char* sanitizers_need_the_room =
    "the sanitizers need the address space a limit takes away";

TEST(BlockReaderLimits, AShortageOfMemoryIsReportedAsABlockTooLarge) {
  if (test_support::under_address_sanitizer()) GTEST_SKIP() << sanitizers_need_the_room;
  // A sprite record of 60 MiB of bytes, which the reader would keep, with
  // 32 MiB to spare.
  Out sprite;
  sprite.u32(5);
  sprite.text("spr_huge");
  for (std::uint32_t v : {4096u, 3840u, 0u, 0u, 0u, 0u, 4095u, 3839u, 1u}) sprite.u32(v);
  sprite.bytes.resize(sprite.bytes.size() + (60u << 20), 0x55);
  const Bytes image =
      engine::block::with_trailer(engine::block::block_of_records({1, 0, 0}, {sprite.bytes}), 0);
  const ChildRun run = in_child(
      [&] {
        try {
          Bytes probe(60u << 20);
          return std::string(limit_not_felt);
        } catch (const std::bad_alloc&) {
        }
        engine::ResourceStore store;
        return messages_of_image(image, store);
      },
      32l << 20);
  if (run.output == limit_not_felt) GTEST_SKIP() << run.output;
  ASSERT_TRUE(run.exited) << "the reader aborted";
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            std::string(engine::block::font_mismatch_message) +
                "\nthe resource block is too large for the memory at hand; pictures or fonts are "
                "missing\n");
}

TEST(BlockReaderLimits, PicturesAreCheckedWhenNoHelperThreadCanStart) {
  if (test_support::under_address_sanitizer()) GTEST_SKIP() << sanitizers_need_the_room;
  const Bytes image = tamberlow_test::sample_image(tamberlow_test::sample_contents());
  const ChildRun run = in_child(
      [&] {
        try {
          std::thread([] {}).join();
          return std::string(limit_not_felt);
        } catch (const std::system_error&) {
        }
        std::string said;
        engine::ResourceStore store;
        said += messages_of_image(image, store);
        if (!store.sprites[2].exists || !store.sprites[7].exists || !store.backgrounds[3].exists)
          said += "pictures missing\n";
        return said;
      },
      2l << 20);
  if (run.output == limit_not_felt) GTEST_SKIP() << run.output;
  ASSERT_TRUE(run.exited) << "the reader aborted";
  EXPECT_EQ(run.output, "");
}

}  // namespace
