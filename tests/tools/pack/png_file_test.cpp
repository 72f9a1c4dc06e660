// The packer's PNG reading: a picture comes back as it was written, and a
// damaged file is refused with its name, never a crash.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/pack/png_file.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::filesystem::path scratch(const std::string& name) {
  auto dir =
      std::filesystem::temp_directory_path() / ("tamberlow_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}

// Width and height differ, and the bytes climb by 7, or by 8 at each fifth, wrapping at 256, so
// swapped sides or shifted rows do not pass unseen.
engine::Picture sample() {
  engine::Picture p;
  p.width = 37;
  p.height = 21;
  p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
  for (std::size_t i = 0; i < p.rgba.size(); ++i)
    p.rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
  return p;
}

Bytes file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put_bytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t be32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

void put_be32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (24 - 8 * k));
}

// Where the first chunk of that type starts (its length field).
std::size_t chunk_at(const Bytes& b, const char* type) {
  // Chunks start after the 8-byte signature, and each takes 12 bytes beyond its data for length,
  // type and CRC: IHDR with 13 data bytes starts at 8 and the next chunk at 33. No chunk can start
  // at 0, so 0 stands for not found.
  for (std::size_t at = 8; at + 8 <= b.size(); at += 12 + be32(b, at))
    if (std::equal(type, type + 4, b.begin() + static_cast<std::ptrdiff_t>(at + 4))) return at;
  return 0;
}

// Rewrites a chunk's CRC so only the damage inside it is wrong.
void reseal(Bytes& b, std::size_t at) {
  // The CRC covers the type and the data but not the length field, hence length + 4 bytes from at
  // + 4. It is stored right after the data.
  std::uint32_t length = be32(b, at);
  put_be32(b, at + 8 + length, static_cast<std::uint32_t>(crc32(0, b.data() + at + 4, length + 4)));
}

struct Damage {
  const char* name;
  std::function<void(Bytes&)> apply;
};

// gtest finds this by name when it prints a parameter, and shows the case's name instead of raw
// bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// Damage to a header value is resealed, so the reader meets the bad value behind a right CRC; the
// checksum case leaves the CRC stale. IHDR starts at 8 and its data at 16: width there, height at
// 20, colour type at 25.
const Damage kDamages[] = {
    {"empty file", [](Bytes& b) { b.clear(); }},
    {"not a PNG",
     [](Bytes& b) {
       b.assign({'h', 'e', 'l', 'l', 'o', '\n'});
     }},
    {"cut after the header", [](Bytes& b) { b.resize(chunk_at(b, "IDAT")); }},
    {"cut inside the pixels",
     [](Bytes& b) { b.resize(chunk_at(b, "IDAT") + 8 + be32(b, chunk_at(b, "IDAT")) / 2); }},
    {"pixel data with a bad checksum", [](Bytes& b) { b[chunk_at(b, "IDAT") + 12] ^= 0x5a; }},
    {"pixel data that is not deflate",
     [](Bytes& b) {
       std::size_t at = chunk_at(b, "IDAT");
       // The length field is not touched, so the bound holds while the data is overwritten. The
       // first byte becomes 0xff, whose low four bits are not the 8 that a zlib header needs for
       // deflate.
       for (std::size_t k = 0; k < be32(b, at); ++k)
         b[at + 8 + k] = static_cast<unsigned char>(0xff - k);
       reseal(b, at);
     }},
    {"zero width",
     [](Bytes& b) {
       put_be32(b, 16, 0);
       reseal(b, 8);
     }},
    {"absurd size",
     [](Bytes& b) {
       // 2^30 by 2^30 pixels at 4 bytes each is 2^62 bytes. The test accepts only
       // std::runtime_error, so a failed allocation, which throws std::bad_alloc, would not count
       // as a refusal.
       put_be32(b, 16, 1u << 30);
       put_be32(b, 20, 1u << 30);
       reseal(b, 8);
     }},
    {"unknown colour type",
     [](Bytes& b) {
       // PNG defines colour types 0, 2, 3, 4 and 6.
       b[25] = 5;
       reseal(b, 8);
     }},
};

class DamagedPng : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPng, IsRefusedWithTheFileName) {
  auto path = scratch("picture.png");
  tamberlow_pack::write_png(path.string(), sample());
  Bytes bytes = file_bytes(path);
  ASSERT_NE(chunk_at(bytes, "IDAT"), 0u);
  GetParam().apply(bytes);
  put_bytes(path, bytes);
  try {
    tamberlow_pack::read_png(path.string());
    FAIL() << "a damaged file was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Pack, DamagedPng, testing::ValuesIn(kDamages));

TEST(PngFile, PictureComesBackAsWritten) {
  auto path = scratch("round_trip.png");
  engine::Picture p = sample();
  tamberlow_pack::write_png(path.string(), p);
  engine::Picture q = tamberlow_pack::read_png(path.string());
  EXPECT_EQ(q.width, p.width);
  EXPECT_EQ(q.height, p.height);
  EXPECT_EQ(q.rgba, p.rgba);
}

TEST(PngFile, MissingFileAndMismatchedPictureAreRefused) {
  EXPECT_THROW(tamberlow_pack::read_png(scratch("nowhere.png").string()), std::runtime_error);
  engine::Picture bad = sample();
  // 37 x 21 pixels need 3108 bytes, so ten do not match the stated size.
  bad.rgba.resize(10);
  EXPECT_THROW(tamberlow_pack::write_png(scratch("bad.png").string(), bad), std::runtime_error);
}

}  // namespace
