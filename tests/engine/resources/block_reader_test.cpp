/*
 * Checks that the block reader returns sound resource blocks unchanged and answers damaged ones
 * with a message while still loading what it can. Most images are built in memory: some program
 * bytes, the block, then a trailer that leads to the block's start. A damage is applied either
 * raw, so that a stored check fails, or with the checks written anew, so that the reader's tests
 * of the fields themselves are reached. read() runs the reader and gathers its return value, store
 * and messages for the assertions. The remaining cases hand read_file real paths, including ones
 * that are not regular files.
 */
#include "engine/resources/block_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/resources/block_format.h"
#include "tests/support/block_fixture.h"
#include "tests/support/case_name.h"

namespace {

using tamberlow_test::Bytes;
// The bytes that stand ahead of the block in the sample images. As there are more than 0 of them,
// the reader has to go by the trailer's offset.
constexpr std::size_t program = 64;

// What one read gives back. The store can be filled even when clean is false, since sound records
// load beside damaged ones, so the tests look at both.
struct Reading {
  bool clean = false;
  engine::ResourceStore store;
  std::vector<std::string> messages;
  std::string all() const {
    std::string s;
    for (const auto& m : messages) s += m + "\n";
    return s;
  }
};

Reading read(const Bytes& image) {
  Reading r;
  r.clean = engine::block::read_image(image.data(), image.size(), r.store,
                                      [&](const std::string& m) { r.messages.push_back(m); });
  return r;
}

// Lowest byte first, as the block stores its numbers: 99 becomes 63 00 00 00 in hex. It overwrites
// four bytes in place and checks no bounds, so at + 4 must not pass the end.
void put_u32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

using Contents = engine::block::BlockContents;

// The sample image written from the sample contents after `change`.
template <class Change>
Bytes written(Change change) {
  Contents c = tamberlow_test::sample_contents();
  change(c);
  // The table and its checks are written from the changed contents, so they hold, and only the
  // reader's tests of fields and sizes can object.
  return tamberlow_test::sample_image(c, program);
}

// A picture's pixels as a renderer gets them; the store itself keeps them
// packed until then.
Bytes unpacked(engine::Picture picture) {
  // The picture came by value, so unpacking fills this copy and the one in the store stays packed.
  EXPECT_TRUE(picture.rgba.empty());
  EXPECT_TRUE(engine::unpack_pixels(picture));
  return picture.rgba;
}

// Where the first sprite record's fields sit in the sample image.
std::size_t first_sprite() {
  // Worked out once, from an undamaged image. Offsets built on it hold in a damaged copy only as
  // long as nothing before them has changed length.
  static const std::size_t at = tamberlow_test::record_start(
      tamberlow_test::sample_image(tamberlow_test::sample_contents(), program), 0);
  return at;
}
// The record begins with the id in 4 bytes and the name's length in 2, then the name, 7 characters
// for this sprite. The width thus sits 13 bytes in.
std::size_t first_sprite_width() { return first_sprite() + 4 + 2 + 7; }
// Nine numbers of 4 bytes follow the name: width, height, the origin's x and y, the box's left,
// top, right and bottom, and the frame count. The right edge is number 6 counted from 0, and the
// packed pixels start after all nine.
std::size_t first_sprite_bbox_right() { return first_sprite_width() + 6 * 4; }
std::size_t first_sprite_pixels() { return first_sprite_width() + 9 * 4; }
// The table has 8 bytes for each record, its length and then its check, and ends with one check of
// its own.
std::size_t table_start() { return program + engine::block::header_size; }

// A change inside a record, with the block's checks written anew after it,
// so the reader's field checks see it.
template <class Change>
std::function<Bytes(Bytes)> resealed(Change change) {
  // The returned function keeps its own copy of change and gets the image by value, so the array
  // of cases can hold it and run it later.
  return [change](Bytes b) {
    change(b);
    EXPECT_TRUE(tamberlow_test::reseal(b));
    return b;
  };
}

// The sample block with its table's check written anew after a change to
// the table (resealing would take the records by the changed lengths).
void seal_table(Bytes& b) {
  // The 7 records are 2 sprites, 1 background and 4 fonts. The table's check is its last 4 bytes
  // and covers everything from the block's first byte up to itself, the header included.
  const std::size_t check = table_start() + engine::block::table_size(7) - 4;
  put_u32(
      b, check,
      static_cast<std::uint32_t>(crc32(0, b.data() + program, static_cast<uInt>(check - program))));
}

// The sample contents with sprite 2 as the game's 24 x 16 mask, its box the
// whole picture.
Contents with_mask() {
  Contents c = tamberlow_test::sample_contents();
  engine::Sprite& s = c.sprites[0].sprite;
  s.width = 24;
  s.height = 16;
  s.xorigin = 12;
  s.yorigin = 8;
  s.bbox_left = s.bbox_top = 0;
  s.bbox_right = 23;
  s.bbox_bottom = 15;
  engine::Picture frame;
  frame.width = 24;
  frame.height = 16;
  frame.rgba.assign(24 * 16 * 4, 200);
  s.frames.assign(1, frame);
  return c;
}

// The mask's right edge with one bit flipped: 23 becomes 279.
Bytes mask_one_bit_off(bool reseal) {
  Bytes b = tamberlow_test::sample_image(with_mask(), program);
  // The second byte counts 256s, so flipping its lowest bit adds 256. Left as it is, the record
  // fails its check; with new checks it passes, and the box test has to refuse the 279.
  b[first_sprite_bbox_right() + 1] ^= 1;
  if (reseal) {
    EXPECT_TRUE(tamberlow_test::reseal(b));
  }
  return b;
}

TEST(BlockReader, ReadsBackWhatWasWritten) {
  auto contents = tamberlow_test::sample_contents();
  Reading r = read(tamberlow_test::sample_image(contents, program));
  ASSERT_TRUE(r.clean) << r.all();
  EXPECT_TRUE(r.messages.empty());
  for (const auto& e : contents.sprites) {
    const engine::Sprite& s = r.store.sprites[e.id];
    ASSERT_TRUE(s.exists) << e.id;
    EXPECT_EQ(s.name, e.sprite.name);
    EXPECT_EQ(s.width, 5);
    EXPECT_EQ(s.height, 3);
    EXPECT_EQ(s.xorigin, 2);
    EXPECT_EQ(s.yorigin, 1);
    EXPECT_EQ(s.bbox_left, 1);
    EXPECT_EQ(s.bbox_right, 3);
    EXPECT_EQ(s.bbox_top, 0);
    EXPECT_EQ(s.bbox_bottom, 2);
    ASSERT_EQ(s.frames.size(), e.sprite.frames.size());
    for (std::size_t f = 0; f < s.frames.size(); ++f)
      EXPECT_EQ(unpacked(s.frames[f]), e.sprite.frames[f].rgba) << e.id << " frame " << f;
  }
  int loaded = 0;
  for (const auto& s : r.store.sprites) loaded += s.exists;
  EXPECT_EQ(loaded, 2);
  ASSERT_TRUE(r.store.backgrounds[3].exists);
  EXPECT_EQ(unpacked(r.store.backgrounds[3].picture),
            contents.backgrounds[0].background.picture.rgba);
  // Fonts carry no ids: a record's place among the fonts is its slot in the table.
  for (int i = 0; i < 4; ++i) {
    const engine::Font& f = r.store.fonts[i];
    ASSERT_TRUE(f.exists) << i;
    EXPECT_EQ(f.name, contents.fonts[i].name);
    EXPECT_EQ(f.line_height, 12 + i);
    EXPECT_EQ(f.glyphs[95].y, 4);
    EXPECT_EQ(f.glyphs[1].yoffset, 1 + i);
    ASSERT_EQ(f.atlas.rgba.size(), contents.fonts[i].atlas.rgba.size());
    // A font record carries coverage only; the reader makes white pixels of it with the coverage
    // as alpha. Unlike the pictures, the atlas is unpacked already.
    for (std::size_t p = 0; p < f.atlas.rgba.size(); p += 4) {
      EXPECT_EQ(f.atlas.rgba[p], 255);
      EXPECT_EQ(f.atlas.rgba[p + 3], contents.fonts[i].atlas.rgba[p + 3]);
    }
  }
}

struct Damage {
  const char* name;
  // Gets the sample image and returns the bytes to read. Cases that build their own image leave
  // the argument unused.
  std::function<Bytes(Bytes)> damage;
  const char* message;  // a piece of the reported line
  // What still reads: sprite 2 (the first record), sprite 7, the fonts.
  bool sprite_2, sprite_7, fonts;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The fonts share a single flag because they load together or not at all: one bad font record
// costs all four. A damaged sprite costs only itself, unless the block is cut short in it, which
// loses what follows.
const Damage damages[] = {
    // The trailer, the header and the table: nothing reads.
    {"empty file", [](Bytes) { return Bytes{}; }, "too short", false, false, false},
    {"no trailer",
     [](Bytes b) {
       b.erase(b.end() - engine::block::trailer_size, b.end());
       return b;
     },
     "no \"res0\" trailer", false, false, false},
    {"bad marker",
     [](Bytes b) {
       // The trailer is 8 bytes, the marker "res0" and then the block's offset, so size - 5 is the
       // marker's last character.
       b[b.size() - 5] = '1';
       return b;
     },
     "no \"res0\" trailer", false, false, false},
    {"offset past the end",
     [](Bytes b) {
       put_u32(b, b.size() - 4, static_cast<std::uint32_t>(b.size()));
       return b;
     },
     "points past the end", false, false, false},
    {"offset far past the end",
     [](Bytes b) {
       put_u32(b, b.size() - 4, 0xffffffffu);
       return b;
     },
     "points past the end", false, false, false},
    {"block shorter than a header",
     [](Bytes b) {
       // Moves the block's start to 10 bytes before the trailer, fewer than a header needs.
       put_u32(b, b.size() - 4, static_cast<std::uint32_t>(b.size() - 8 - 10));
       return b;
     },
     "cut short in its header", false, false, false},
    {"bad header",
     [](Bytes b) {
       b[program] = 'X';
       return b;
     },
     "header is damaged", false, false, false},
    {"other version",
     [](Bytes b) {
       put_u32(b, program + 4, 99);
       return b;
     },
     "version 99, expected 2", false, false, false},
    {"absurd counts",
     [](Bytes b) {
       put_u32(b, program + 8, 0xffffffffu);
       return b;
     },
     "absurd counts", false, false, false},
    {"count one more, within the limits",
     [](Bytes b) {
       // The sprite count goes from 2 to 3, which is plausible, so it is left to the table's
       // check, which covers the header, to notice.
       put_u32(b, program + 8, 3);
       return b;
     },
     "the resource block's table is damaged", false, false, false},
    {"one bit of a length in the table",
     [](Bytes b) {
       b[table_start() + 2 * 8] ^= 4;
       return b;
     },
     "the resource block's table is damaged", false, false, false},
    {"block cut short in its table",
     [](Bytes b) {
       // Keeps one full table entry and one byte of the second. The trailer goes back on the end,
       // and its offset still leads to the block, which has not moved.
       Bytes cut(b.begin(), b.begin() + static_cast<long>(table_start() + 9));
       cut.insert(cut.end(), b.end() - static_cast<long>(engine::block::trailer_size), b.end());
       return cut;
     },
     "cut short in its table", false, false, false},
    {"record longer than a record may have",
     [](Bytes b) {
       put_u32(b, table_start(), 0x7fffffffu);
       // Without a new check the table would be refused as damaged before the length itself was
       // looked at.
       seal_table(b);
       return b;
     },
     "gives sprite record 0 2147483647 bytes, more than a record may have", false, false, false},
    // Records: the damaged one is dropped, the rest reads.
    {"truncated in the first sprite",
     [](Bytes b) {
       // Keep the program, the header and part of the first record, then the trailer.
       Bytes cut(b.begin(), b.begin() + static_cast<long>(first_sprite_pixels()) + 5);
       cut.insert(cut.end(), b.end() - static_cast<long>(engine::block::trailer_size), b.end());
       return cut;
     },
     "cut short in sprite record 0; the records after it are lost", false, false, false},
    {"truncated in the fonts",
     [](Bytes b) {
       // Of these 40 bytes 8 are the trailer, so the last font loses 32.
       Bytes cut(b.begin(), b.end() - 40);
       cut.insert(cut.end(), b.end() - static_cast<long>(engine::block::trailer_size), b.end());
       return cut;
     },
     "cut short in font record 3; no font was loaded", true, true, false},
    {"bytes after the last font",
     [](Bytes b) {
       const long trailer = static_cast<long>(engine::block::trailer_size);
       b.insert(b.end() - trailer, {1, 2, 3, 4, 5});
       return b;
     },
     "has 5 unexplained bytes at its end", true, true, true},
    {"one bit of the first sprite's pixels",
     [](Bytes b) {
       b[first_sprite_pixels() + 6] ^= 0x10;
       return b;
     },
     "sprite record 0 is damaged (its check fails); skipped", false, true, true},
    {"one bit of the first sprite's name",
     [](Bytes b) {
       // The name starts at byte 6 of the record, so this is its second character.
       b[first_sprite() + 7] ^= 1;
       return b;
     },
     "sprite record 0 is damaged (its check fails); skipped", false, true, true},
    {"one bit of a font",
     [](Bytes b) {
       // Records are numbered through the whole block: sprites 0 and 1, background 2, fonts 3 to
       // 6. Record 4 is therefore font record 1.
       b[tamberlow_test::record_start(b, 4) + 30] ^= 0x80;
       return b;
     },
     "font record 1 is damaged (its check fails); no font was loaded", true, true, false},
    {"mask's right edge one bit off", [](Bytes) { return mask_one_bit_off(false); },
     "sprite record 0 is damaged (its check fails); skipped", false, true, true},
    // Records whose checks were written anew after the damage: the fields
    // and pictures are checked on their own.
    {"mask's right edge one bit off, checks written anew",
     [](Bytes) { return mask_one_bit_off(true); },
     "sprite record 0 (id 2) has a bounding box (0, 0, 279, 15) outside its 24 x 16 picture", false,
     true, true},
    {"corrupted zlib stream", resealed([](Bytes& b) {
       // The loop starts at 2 to leave the two-byte zlib header whole, so the damage lies in the
       // compressed data.
       for (std::size_t i = 2; i < 10; ++i) b[first_sprite_pixels() + i] ^= 0x5a;
     }),
     "sprite record 0 (id 2) has damaged picture data; skipped", false, true, true},
    {"absurd width", resealed([](Bytes& b) { put_u32(b, first_sprite_width(), 0x7fffffffu); }),
     "absurd sizes", false, true, true},
    {"zero frames", resealed([](Bytes& b) { put_u32(b, first_sprite_width() + 8 * 4, 0); }),
     "absurd sizes", false, true, true},
    {"declared size larger than the pixels",
     resealed([](Bytes& b) { put_u32(b, first_sprite_width() + 4, 4); }),  // height 3 -> 4
     "damaged picture data", false, true, true},
    {"sprite id outside the table", resealed([](Bytes& b) { put_u32(b, first_sprite(), 5000); }),
     "outside the sprite table", false, true, true},
    {"record too short for its fields",
     [](Bytes b) {
       auto parts = tamberlow_test::parts_of(b);
       EXPECT_TRUE(parts);
       // Ten bytes hold the id, the name's length and 4 of the name's 7 characters. image_of
       // writes a table to match, so the reader gets as far as the fields.
       parts->records[0].resize(10);
       return tamberlow_test::image_of(b, *parts);
     },
     "sprite record 0 is too short for its fields; skipped", false, true, true},
    // Blocks written whole from contents with one thing wrong.
    {"second sprite repeats the first one's id",
     [](Bytes) { return written([](Contents& c) { c.sprites[1].id = 2; }); },
     "sprite record 1 (id 2) repeats an id already read", true, false, true},
    {"second background repeats an id",
     [](Bytes) { return written([](Contents& c) { c.backgrounds.push_back(c.backgrounds[0]); }); },
     "background record 1 (id 3) repeats an id already read", true, true, true},
    // The box of the 5 x 3 sample sprite is (1, 0, 3, 2).
    {"box's right edge on the picture's width",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.bbox_right = 5; }); },
     "sprite record 0 (id 2) has a bounding box (1, 0, 5, 2) outside its 5 x 3 picture", false,
     true, true},
    {"box's left edge right of its right edge",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.bbox_left = 4; }); },
     "has a bounding box (4, 0, 3, 2) outside its 5 x 3 picture", false, true, true},
    {"box's left edge left of the picture",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.bbox_left = -1; }); },
     "has a bounding box (-1, 0, 3, 2) outside its 5 x 3 picture", false, true, true},
    {"box's top edge above the picture",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.bbox_top = -1; }); },
     "has a bounding box (1, -1, 3, 2) outside its 5 x 3 picture", false, true, true},
    {"box's bottom edge on the picture's height",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.bbox_bottom = 3; }); },
     "has a bounding box (1, 0, 3, 3) outside its 5 x 3 picture", false, true, true},
    {"box's bottom edge far above the picture",
     [](Bytes) {
       return written([](Contents& c) { c.sprites[0].sprite.bbox_bottom = -(1 << 20); });
     },
     "has a bounding box (1, 0, 3, -1048576) outside its 5 x 3 picture", false, true, true},
    // Its origin (2, 1) may lie up to a picture side beyond each edge.
    {"origin far right",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.xorigin = 1 << 20; }); },
     "sprite record 0 (id 2) has its origin (1048576, 1) far outside its picture", false, true,
     true},
    {"origin more than a width left of the picture",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.xorigin = -6; }); },
     "has its origin (-6, 1) far outside its picture", false, true, true},
    {"origin more than a width right of the picture",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.xorigin = 11; }); },
     "has its origin (11, 1) far outside its picture", false, true, true},
    {"origin more than a height below the picture",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.yorigin = 7; }); },
     "has its origin (2, 7) far outside its picture", false, true, true},
    {"glyph outside its atlas",
     [](Bytes) { return written([](Contents& c) { c.fonts[2].glyphs[10].x = 14; }); },
     "font record 2 has absurd sizes or glyph metrics", true, true, false},
    {"absurd glyph advance",
     [](Bytes) { return written([](Contents& c) { c.fonts[0].glyphs[0].advance = 5000; }); },
     "font record 0 has absurd sizes or glyph metrics", true, true, false},
    {"record larger than the byte budget of one record",
     [](Bytes) {
       // 4096 x 4096 in 2 frames: 128 MiB of pixels, over the 64 MiB of a record.
       return written([](Contents& c) {
         // At 4 bytes a pixel this is 64 MiB a frame, and the second frame doubles it to the
         // 134217728 in the message. Only the declared size grows; the frame data stays small.
         c.sprites[0].sprite.width = c.sprites[0].sprite.height = 4096;
         c.sprites[0].sprite.frames.push_back(c.sprites[0].sprite.frames[0]);
       });
     },
     "sprite record 0 (id 2) asks for 134217728 bytes of pixels; skipped", false, true, true},
    {"font whose coverage and RGBA pass the budget of one record",
     [](Bytes) {
       // 3700 x 3700: 54.8 MB of RGBA, and its 13.7 MB of coverage besides.
       return written([](Contents& c) { c.fonts[1].atlas.width = c.fonts[1].atlas.height = 3700; });
     },
     "font record 1 asks for 68450000 bytes of pixels; skipped", true, true, false},
};

class DamagedBlock : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBlock, IsReportedAndTheRestStillReads) {
  const Damage& d = GetParam();
  Bytes image = d.damage(tamberlow_test::sample_image(tamberlow_test::sample_contents(), program));
  Reading r = read(image);
  // This holds even for the bytes after the last font, where all the sample's resources load.
  EXPECT_FALSE(r.clean);
  EXPECT_NE(r.all().find(d.message), std::string::npos) << r.all();
  EXPECT_EQ(r.store.sprites[2].exists, d.sprite_2) << r.all();
  EXPECT_EQ(r.store.sprites[7].exists, d.sprite_7) << r.all();
  for (const auto& f : r.store.fonts) EXPECT_EQ(f.exists, d.fonts) << r.all();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBlock, testing::ValuesIn(damages), test_support::case_name);

TEST(BlockReader, StopsAtTheByteBudgetOfTheWholeBlock) {
  // Eight more sprites of 64 MiB each: with the two small ones the seventh
  // reaches the 512 MiB of a block and the eighth is refused before anything
  // is inflated. The pictures within the budget hold too few bytes and read
  // as damaged; the fonts, which come after, are still read.
  Bytes image = written([](Contents& c) {
    for (int id = 20; id < 28; ++id) {
      engine::block::SpriteEntry big = c.sprites[0];
      big.id = id;
      big.sprite.width = big.sprite.height = 4096;
      c.sprites.push_back(big);
    }
  });
  Reading r = read(image);
  EXPECT_FALSE(r.clean);
  // Record 9 is the eighth big sprite. Eight times 64 MiB is exactly 512 MiB, so the pixels of the
  // two small sprites carry it over the budget. The seven before it count although their data
  // proves damaged.
  EXPECT_NE(r.all().find("sprite record 9 (id 27) asks for 67108864 bytes of pixels; skipped"),
            std::string::npos)
      << r.all();
  // The seventh still fits the budget, so its report must speak of damaged data, not of its size.
  EXPECT_EQ(r.all().find("record 8 (id 26) asks for"), std::string::npos) << r.all();
  EXPECT_TRUE(r.store.sprites[2].exists);
  EXPECT_TRUE(r.store.sprites[7].exists);
  for (int id = 20; id < 28; ++id) EXPECT_FALSE(r.store.sprites[id].exists) << id;
  for (const auto& f : r.store.fonts) EXPECT_TRUE(f.exists);
}

TEST(BlockReader, OnlyExactlyFourFontsAreLoaded) {
  // The font table has 4 places: none, too few and too many all give the same message, and no font
  // is loaded in part.
  for (int fonts : {0, 3, 5}) {
    Reading r = read(tamberlow_test::sample_image(tamberlow_test::sample_contents(fonts), program));
    ASSERT_EQ(r.messages.size(), 1u) << fonts << ": " << r.all();
    EXPECT_EQ(r.messages[0], engine::block::font_mismatch_message);
    for (const auto& f : r.store.fonts) EXPECT_FALSE(f.exists) << fonts;
    EXPECT_TRUE(r.store.sprites[7].exists) << "pictures still load with " << fonts << " fonts";
  }
}

TEST(BlockReader, ReadsAProgramFileAndReportsAMissingOne) {
  Bytes image = tamberlow_test::sample_image(tamberlow_test::sample_contents(), 3000);
  std::string path = testing::TempDir() + "tamberlow_block_reader_test.bin";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(image.data(), 1, image.size(), f);
  std::fclose(f);

  std::vector<std::string> messages;
  auto report = [&](const std::string& m) { messages.push_back(m); };
  engine::ResourceStore store;
  EXPECT_TRUE(engine::block::read_file(path, store, report));
  EXPECT_TRUE(store.sprites[7].exists);
  EXPECT_TRUE(messages.empty());
  // Removing the file turns the second read of the same path into the missing-file case. messages
  // was empty up to here, so the one entry expected below belongs to that read.
  std::remove(path.c_str());

  engine::ResourceStore none;
  EXPECT_FALSE(engine::block::read_file(path, none, report));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("cannot be opened"), std::string::npos);
}

// Whatever bit of the block or its trailer is flipped, the reader says so.
TEST(BlockReader, NoticesEverySingleBitFlipped) {
  const Bytes image = tamberlow_test::sample_image(tamberlow_test::sample_contents(), program);
  int unnoticed = 0;
  for (std::size_t at = program; at < image.size(); ++at) {
    Bytes damaged = image;
    // One bit for each byte, moving on with the position: byte 64 has bit 0 flipped and byte 71
    // has bit 7.
    damaged[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
    Reading r = read(damaged);
    if (r.clean || r.messages.empty()) {
      ++unnoticed;
      ADD_FAILURE() << "byte " << at << " bit " << at % 8 << " passed unnoticed";
    }
    if (unnoticed > 5) break;
  }
}

struct FileCase {
  const char* name;
  // A function, so that the pipe or file is made when its case runs, not when the array is set up
  // at program start.
  std::function<std::string()> make;  // the path to read
  const char* message;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// The process id keeps test processes running side by side apart, and the fixed start of the name
// is what the cleanup in ProgramFile goes by.
std::string scratch_path(const char* name) {
  return testing::TempDir() + "tamberlow_block_reader_" + std::to_string(getpid()) + "_" + name;
}

const FileCase file_cases[] = {
    {"missing file", [] { return std::string("/nonexistent/tamberlow"); },
     "the program file /nonexistent/tamberlow cannot be opened to read its resource block"},
    {"directory", [] { return testing::TempDir(); }, "is not a regular file"},
    {"endless device", [] { return std::string("/dev/zero"); },
     "the program file /dev/zero is not a regular file"},
    {"pipe",
     [] {
       const std::string path = scratch_path("fifo");
       // A pipe left by an earlier process with the same id would make mkfifo fail.
       unlink(path.c_str());
       // Opening a pipe for reading normally waits for a writer, and none comes here; a reader
       // that waited would hang the test.
       EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
       return path;
     },
     "is not a regular file"},
    {"empty file",
     [] {
       const std::string path = scratch_path("empty");
       std::fclose(std::fopen(path.c_str(), "wb"));
       return path;
     },
     "too short to hold a resource block"},
};

class ProgramFile : public testing::TestWithParam<FileCase> {};

TEST_P(ProgramFile, ThatCannotHoldABlockIsReportedWithoutWaiting) {
  const std::string path = GetParam().make();
  std::vector<std::string> messages;
  engine::ResourceStore store;
  EXPECT_FALSE(
      engine::block::read_file(path, store, [&](const std::string& m) { messages.push_back(m); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(GetParam().message), std::string::npos) << messages[0];
  // Only paths made by scratch_path are removed. The start of the path is compared because other
  // cases name the temporary directory itself or a device.
  if (path.rfind(testing::TempDir() + "tamberlow_block_reader_", 0) == 0) unlink(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramFile, testing::ValuesIn(file_cases),
                         test_support::case_name);

}  // namespace
