/*
 * Checks that the block reader gives back what the sample fixture wrote, and how far each kind of
 * damage spreads through the rest of a block. The tests build an image in memory and spoil it in
 * one of two ways: bytes are patched at computed offsets, or the contents are altered before they
 * are written. The result goes through read(), which gathers the verdict, the filled store and the
 * reported lines in one Reading. Single faults are rows of one table run by a parameterised test.
 * The budget of a whole block, the number of fonts and reading from disk have tests of their own.
 */
#include "engine/resources/block_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/block_format.h"
#include "tests/linux/block_fixture.h"
#include "tests/support/case_name.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// Length of the filler in front of the block. The damage rows add it to their offsets, so an image
// they patch must be built with this same value, or the patches land in other bytes.
constexpr std::size_t program = 64;

// Outcome of one read. Verdict and store are checked apart, because a damaged image can leave
// `clean` false and still fill much of the store.
struct Reading {
  bool clean = false;
  engine::ResourceStore store;
  std::vector<std::string> messages;
  // Joins the reported lines, each ended by a newline, so one search covers them whatever their
  // number or order. The same text is printed when a check fails.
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

// Writes the low byte first, as the block stores its numbers: 5000 is 0x1388 and becomes 88 13 00
// 00. It overwrites four existing bytes and never grows the image, so `at + 3` must lie inside it.
void put_u32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

using Contents = engine::block::BlockContents;

// The sample image written from the sample contents after `change`.
template <class Change>
Bytes written(Change change) {
  // The fault goes in before writing, so the writer packs the changed contents itself. That suits
  // faults that add records or frames, which a patch of fixed length could not do.
  Contents c = tamberlow_test::sample_contents();
  change(c);
  return tamberlow_test::sample_image(c, program);
}

// A picture's pixels as a renderer gets them; the store itself keeps them
// packed until then.
Bytes unpacked(engine::Picture picture) {
  // The picture came in by value, so unpacking it leaves the store's copy packed. These are EXPECT
  // checks because gtest's ASSERT forms return without a value and do not compile in a function
  // that returns one.
  EXPECT_TRUE(picture.rgba.empty());
  EXPECT_TRUE(engine::unpack_pixels(picture));
  return picture.rgba;
}

// Where the first sprite record's fields sit in the sample image.
std::size_t first_sprite_width() { return program + engine::block::header_size + 4 + 2 + 7; }
// Nine 32-bit fields start at the width: the height is 4 bytes in, the frame count 8 * 4 bytes in.
// Four bytes of packed length follow, then the packed pixels. A change to the record layout has to
// be carried into both of these functions, since the damage rows count from them.
std::size_t first_sprite_pixels() { return first_sprite_width() + 9 * 4 + 4; }

TEST(BlockReader, ReadsBackWhatWasWritten) {
  auto contents = tamberlow_test::sample_contents();
  Reading r = read(tamberlow_test::sample_image(contents, program));
  ASSERT_TRUE(r.clean) << r.all();
  EXPECT_TRUE(r.messages.empty());
  for (const auto& e : contents.sprites) {
    const engine::Sprite& s = r.store.sprites[e.id];
    ASSERT_TRUE(s.exists) << e.id;
    EXPECT_EQ(s.name, e.sprite.name);
    // Both sample sprites share these numbers. The box edges are inclusive: top 0 to bottom 2
    // covers all 3 rows.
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
  // Counts the whole table, since the loop above looks only at ids that were written and would not
  // notice a sprite stored in some other slot.
  int loaded = 0;
  for (const auto& s : r.store.sprites) loaded += s.exists;
  EXPECT_EQ(loaded, 2);
  ASSERT_TRUE(r.store.backgrounds[3].exists);
  EXPECT_EQ(unpacked(r.store.backgrounds[3].picture),
            contents.backgrounds[0].background.picture.rgba);
  for (int i = 0; i < 4; ++i) {
    const engine::Font& f = r.store.fonts[i];
    ASSERT_TRUE(f.exists) << i;
    EXPECT_EQ(f.name, contents.fonts[i].name);
    EXPECT_EQ(f.line_height, 12 + i);
    EXPECT_EQ(f.glyphs[95].y, 4);
    EXPECT_EQ(f.glyphs[1].yoffset, 1 + i);
    ASSERT_EQ(f.atlas.rgba.size(), contents.fonts[i].atlas.rgba.size());
    // Steps over 4-byte pixels. Unlike the sprite pictures, an atlas is already unpacked in the
    // store, so it is compared directly: red is full everywhere and the glyph shapes are in the
    // alpha byte.
    for (std::size_t p = 0; p < f.atlas.rgba.size(); p += 4) {
      EXPECT_EQ(f.atlas.rgba[p], 255);
      EXPECT_EQ(f.atlas.rgba[p + 3], contents.fonts[i].atlas.rgba[p + 3]);
    }
  }
}

// One fault and what must survive it. `damage` gets its own copy of the good image and returns the
// image to read; rows that build theirs from altered contents ignore the copy.
struct Damage {
  const char* name;
  std::function<Bytes(Bytes)> damage;
  const char* message;  // a piece of the reported line
  // What still reads: sprite 2 (the first record), sprite 7, the fonts.
  bool sprite_2, sprite_7, fonts;
};

// gtest finds this by its argument's type, so it must stay in the namespace of Damage. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The three flags follow from where the fault lies. A bad trailer or header loses everything. A
// record with bad values but a whole packed length is stepped over, and later records still read.
// A record whose end cannot be found takes all that follows with it. Fonts stand or fall together,
// so one bad font clears all four.
const Damage damages[] = {
    {"empty file", [](Bytes) { return Bytes{}; }, "too short", false, false, false},
    {"no trailer",
     [](Bytes b) {
       b.erase(b.end() - engine::block::trailer_size, b.end());
       return b;
     },
     "no \"res0\" trailer", false, false, false},
    {"bad marker",
     [](Bytes b) {
       // The last character of the marker sits just before the 4-byte offset that ends the file,
       // hence size - 5.
       b[b.size() - 5] = '1';
       return b;
     },
     "no \"res0\" trailer", false, false, false},
    {"offset past the end",
     [](Bytes b) {
       // An offset equal to the file size is the smallest one with no byte behind it.
       put_u32(b, b.size() - 4, static_cast<std::uint32_t>(b.size()));
       return b;
     },
     "points past the end", false, false, false},
    {"offset far past the end",
     [](Bytes b) {
       // The largest 32-bit offset. A bounds check that added to it in 32 bits would wrap round to
       // a small number and let it through.
       put_u32(b, b.size() - 4, 0xffffffffu);
       return b;
     },
     "points past the end", false, false, false},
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
     "version 99", false, false, false},
    {"truncated in the first sprite",
     [](Bytes b) {
       // Keep the program, the header and part of the first record, then the trailer.
       Bytes cut(b.begin(), b.begin() + static_cast<long>(first_sprite_pixels()) + 5);
       // The old trailer goes back on so the reader still finds the block. Its offset still holds,
       // because the removed bytes lie after the block's start.
       cut.insert(cut.end(), b.end() - static_cast<long>(engine::block::trailer_size), b.end());
       return cut;
     },
     "cut short in sprite record 0", false, false, false},
    {"truncated in the fonts",
     [](Bytes b) {
       // The 40 bytes include the trailer, which is put back, so the block itself loses 40 -
       // trailer_size bytes from its last font.
       Bytes cut(b.begin(), b.end() - 40);
       cut.insert(cut.end(), b.end() - static_cast<long>(engine::block::trailer_size), b.end());
       return cut;
     },
     "cut short in font record 3", true, true, false},
    {"corrupted zlib stream",
     [](Bytes b) {
       // Starts at 2 to leave the two header bytes of the zlib stream whole, so the fault is in
       // the data behind them. The record's length is untouched, which is why sprite 7 still
       // reads.
       for (std::size_t i = 2; i < 10; ++i) b[first_sprite_pixels() + i] ^= 0x5a;
       return b;
     },
     "damaged picture data", false, true, true},
    {"packed length past the end",
     [](Bytes b) {
       // The packed length is the only guide to where the next record starts, so sprite 7 and the
       // fonts are lost too, unlike with the absurd width below.
       put_u32(b, first_sprite_pixels() - 4, 0x7fffffffu);
       return b;
     },
     "cut short in sprite record 0", false, false, false},
    {"absurd width",
     [](Bytes b) {
       put_u32(b, first_sprite_width(), 0x7fffffffu);
       return b;
     },
     "absurd sizes", false, true, true},
    {"zero frames",
     [](Bytes b) {
       put_u32(b, first_sprite_width() + 8 * 4, 0);
       return b;
     },
     "absurd sizes", false, true, true},
    {"declared size larger than the pixels",
     [](Bytes b) {
       // The stream still inflates to 5 * 3 * 4 = 60 bytes, while the record now asks for 5 * 4 *
       // 4 = 80.
       put_u32(b, first_sprite_width() + 4, 4);  // height 3 -> 4
       return b;
     },
     "damaged picture data", false, true, true},
    {"sprite id outside the table",
     [](Bytes b) {
       // The id is the first field of the first record, directly behind the header.
       put_u32(b, program + engine::block::header_size, 5000);
       return b;
     },
     "outside the sprite table", false, true, true},
    {"absurd counts",
     [](Bytes b) {
       put_u32(b, program + 8, 0xffffffffu);
       return b;
     },
     "absurd counts", false, false, false},
    // Blocks written whole from contents with one thing wrong.
    {"second sprite repeats the first one's id",
     [](Bytes) { return written([](Contents& c) { c.sprites[1].id = 2; }); },
     "sprite record 1 (id 2) repeats an id already read", true, false, true},
    {"second background repeats an id",
     [](Bytes) { return written([](Contents& c) { c.backgrounds.push_back(c.backgrounds[0]); }); },
     "background record 1 (id 3) repeats an id already read", true, true, true},
    {"bytes after the last font",
     [](Bytes b) {
       // The bytes go between the last font and the trailer, so every record still reads and the
       // leftover alone makes the result unclean.
       const long trailer = static_cast<long>(engine::block::trailer_size);
       b.insert(b.end() - trailer, {1, 2, 3, 4, 5});
       return b;
     },
     "has 5 unexplained bytes at its end", true, true, true},
    {"absurd origin",
     [](Bytes) { return written([](Contents& c) { c.sprites[0].sprite.xorigin = 1 << 20; }); },
     "sprite record 0 (id 2) has an absurd origin or bounding box", false, true, true},
    {"absurd bounding box",
     [](Bytes) {
       return written([](Contents& c) { c.sprites[0].sprite.bbox_bottom = -(1 << 20); });
     },
     "absurd origin or bounding box", false, true, true},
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
         // The size is refused from the declared numbers: 4096 * 4096 * 4 bytes * 2 frames =
         // 134217728. The frames themselves stay tiny, so the image does too.
         c.sprites[0].sprite.width = c.sprites[0].sprite.height = 4096;
         c.sprites[0].sprite.frames.push_back(c.sprites[0].sprite.frames[0]);
       });
     },
     "sprite record 0 (id 2) asks for 134217728 bytes of pixels; skipped", false, true, true},
};

class DamagedBlock : public testing::TestWithParam<Damage> {};

// Each case needs a report as well as the right survivors: a reader that dropped a record silently
// would fail on the message, and one that gave up too early would fail on the flags.
TEST_P(DamagedBlock, IsReportedAndTheRestStillReads) {
  const Damage& d = GetParam();
  Bytes image = d.damage(tamberlow_test::sample_image(tamberlow_test::sample_contents(), program));
  Reading r = read(image);
  EXPECT_FALSE(r.clean);
  EXPECT_NE(r.all().find(d.message), std::string::npos) << r.all();
  EXPECT_EQ(r.store.sprites[2].exists, d.sprite_2) << r.all();
  EXPECT_EQ(r.store.sprites[7].exists, d.sprite_7) << r.all();
  for (const auto& f : r.store.fonts) EXPECT_EQ(f.exists, d.fonts) << r.all();
}

// Every row of `damages` becomes a test of its own, so a new kind of damage needs just a new row.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedBlock, testing::ValuesIn(damages), test_support::case_name);

TEST(BlockReader, StopsAtTheByteBudgetOfTheWholeBlock) {
  // Eight more sprites of 64 MiB each: with the two small ones the seventh
  // reaches the 512 MiB of a block and the eighth is refused before anything
  // is inflated. The pictures within the budget hold too few bytes and read
  // as damaged; the fonts, which come after, are still read.
  Bytes image = written([](Contents& c) {
    // These become records 2 to 9, after the two small sprites. Eight times 64 MiB is 512 MiB by
    // itself, so the few bytes of the small ones tip the last record, id 27, over the limit.
    for (int id = 20; id < 28; ++id) {
      engine::block::SpriteEntry big = c.sprites[0];
      big.id = id;
      big.sprite.width = big.sprite.height = 4096;
      c.sprites.push_back(big);
    }
  });
  Reading r = read(image);
  EXPECT_FALSE(r.clean);
  EXPECT_NE(r.all().find("sprite record 9 (id 27) asks for 67108864 bytes of pixels; skipped"),
            std::string::npos)
      << r.all();
  // Record 8 must fail for its data and not for the budget, which pins the limit to exactly one
  // record.
  EXPECT_EQ(r.all().find("record 8 (id 26) asks for"), std::string::npos) << r.all();
  EXPECT_TRUE(r.store.sprites[2].exists);
  EXPECT_TRUE(r.store.sprites[7].exists);
  // None of the eight is stored, yet the first seven still counted against the budget: it is
  // charged by declared size, whether or not the pixels turn out usable.
  for (int id = 20; id < 28; ++id) EXPECT_FALSE(r.store.sprites[id].exists) << id;
  for (const auto& f : r.store.fonts) EXPECT_TRUE(f.exists);
}

TEST(BlockReader, OnlyExactlyFourFontsAreLoaded) {
  // No fonts, one too few and one too many. Each gives a single message and no fonts at all, so
  // five fonts do not load as the first four.
  for (int fonts : {0, 3, 5}) {
    Reading r = read(tamberlow_test::sample_image(tamberlow_test::sample_contents(fonts), program));
    ASSERT_EQ(r.messages.size(), 1u) << fonts << ": " << r.all();
    EXPECT_EQ(r.messages[0], engine::block::font_mismatch_message);
    for (const auto& f : r.store.fonts) EXPECT_FALSE(f.exists) << fonts;
    EXPECT_TRUE(r.store.sprites[7].exists) << "pictures still load with " << fonts << " fonts";
  }
}

TEST(BlockReader, ReadsAProgramFileAndReportsAMissingOne) {
  // A filler length other than `program` shows that the block is found through the trailer and not
  // at a fixed place.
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
  // Removing the file here also sets up the second half, which reads the same path and must find
  // nothing there.
  std::remove(path.c_str());

  engine::ResourceStore none;
  EXPECT_FALSE(engine::block::read_file(path, none, report));
  // `messages` is shared by both reads. It was checked to be empty after the first, so this one
  // line belongs to the failed open.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("cannot be opened"), std::string::npos);
}

}  // namespace
