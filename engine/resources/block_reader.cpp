/*
 * Finds the resource block at the end of a program image or file, checks it and fills a
 * ResourceStore from it. Memory and file input are each wrapped in a source and then share one
 * reader, which takes header, table and records strictly in block order. Pictures become queued
 * jobs holding their packed streams; threads may check those streams, but only the calling thread
 * reports problems and writes to the store. A bad header or table ends the reading, a bad picture
 * loses only itself, and fonts are stored all together or not at all. The result is true only when
 * no problem was found.
 */
#include "engine/resources/block_reader.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/resources/block_format.h"
#include "engine/resources/block_source.h"
#include "engine/resources/inflate.h"

namespace engine::block {

namespace {

// A cursor over untrusted bytes: every read checks what is left and a failed
// read leaves the cursor failed for good.
class In {
 public:
  In(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }

  const std::uint8_t* take(std::size_t n) {
    // Compares against what is left instead of adding n to pos_: pos_ never exceeds size_, so the
    // subtraction cannot wrap. Because ok_ stays false, even a later take(0) fails, and a caller
    // can read a whole run of fields and ask ok() once.
    if (!ok_ || n > size_ - pos_) {
      ok_ = false;
      return nullptr;
    }
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  std::uint32_t u16() {
    const std::uint8_t* p = take(2);
    return p ? static_cast<std::uint32_t>(p[0] | (p[1] << 8)) : 0;
  }
  std::uint32_t u32() {
    const std::uint8_t* p = take(4);
    if (!p) return 0;
    // Each byte is widened to unsigned before its shift; as an int, a top byte of 128 or more
    // shifted by 24 would reach the sign bit. Bytes 02 01 00 00 give 2 + 256 = 258.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  // A failed read and a zero length both give an empty string; only ok() tells them apart. The
  // bytes are copied, so a name outlives the record it came from.
  std::string text() {
    std::uint32_t n = u16();
    const std::uint8_t* p = take(n);
    return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
  }
  // What is left, taken whole (the pixels that end a record).
  std::span<const std::uint8_t> rest() {
    const std::size_t n = ok_ ? size_ - pos_ : 0;
    const std::uint8_t* p = take(n);
    return p ? std::span<const std::uint8_t>(p, n) : std::span<const std::uint8_t>();
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

using Stream = std::shared_ptr<const std::vector<std::uint8_t>>;

// Passing an earlier result as crc continues that checksum, as if the two buffers were one. The
// table's check relies on this to cover the header first.
std::uint32_t crc_of(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  return static_cast<std::uint32_t>(crc32(crc, data, static_cast<uInt>(size)));
}

// Gives the pixels an owner of their own, shared by the job and later by every frame cut from the
// stream, so they outlast the source's bytes.
Stream copy_of(std::span<const std::uint8_t> bytes) {
  return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

// Takes 64-bit values so that unsigned and signed fields compare by value: a u32 of 4294967295
// stays large instead of becoming -1, and negative lower bounds work. Both ends are included.
bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

enum class Kind { sprite, background, font };

struct Record {
  Kind kind;
  std::uint32_t index;  // among the records of its kind
  std::uint32_t length;
  std::uint32_t crc;
};

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::sprite: return "sprite";
    case Kind::background: return "background";
    case Kind::font: return "font";
  }
  return "";
}

class BlockReader {
 public:
  BlockReader(BlockSource& source, ResourceStore& store, const Report& report)
      : source_(source), store_(store), report_(report) {}

  // Checks the header and table, reads every record, then checks the
  // pictures' streams side by side and fills the store in record order. The
  // pictures stay packed: a renderer inflates each when it first draws it.
  bool run() {
    // The steps stop at the first that fails, yet the two calls below still run: when the block is
    // cut short in a late record, the pictures queued before it are stored all the same. clean_ is
    // asked last because fill_store can still find damage.
    const bool read = read_header() && read_table() && read_records();
    check_streams();
    fill_store();
    return read && clean_;
  }

 private:
  // A record's pictures waiting for their stream's check, and how they join
  // the store.
  struct Job {
    std::string what;
    Stream stream;
    // Unpacked bytes of one frame; each * count is what the whole stream must hold.
    std::uint64_t each = 0;
    std::uint32_t count = 0;
    // Written by the one thread that claims the job and read only after the helpers have been
    // joined.
    bool ok = false;
    // Can run only once: it moves the captured sprite or background into the store.
    std::function<void(Job&)> fill;
  };

  // Returns false in every case, so a check can report and give up in one statement. Callers that
  // carry on ignore the result, but clean_ stays false and so run() does too.
  bool problem(const std::string& message) {
    clean_ = false;
    report_(message);
    return false;
  }

  bool read_header() {
    const std::uint8_t* header = source_.take(header_size);
    if (!header) return problem("the resource block is cut short in its header");
    std::memcpy(header_, header, header_size);  // for the table's check
    // The marker and four integers take exactly the 20 bytes held here, so no read from this
    // cursor can fail.
    In in(header_, header_size);
    if (std::memcmp(in.take(4), header_marker, 4) != 0)
      return problem("the resource block's header is damaged; no pictures or fonts were loaded");
    const std::uint32_t v = in.u32();
    sprites_ = in.u32();
    backgrounds_ = in.u32();
    fonts_ = in.u32();
    if (v != version) {
      return problem("the resource block has version " + std::to_string(v) + ", expected " +
                     std::to_string(version) + "; no pictures or fonts were loaded");
    }
    // Bounds the table before its size is worked out: at most 192 + 28 + 16 = 236 records, hence
    // 236 * 8 + 4 = 1892 bytes.
    if (sprites_ > max_sprites || backgrounds_ > max_backgrounds || fonts_ > max_fonts) {
      return problem("the resource block declares absurd counts (" + std::to_string(sprites_) +
                     " sprites, " + std::to_string(backgrounds_) + " backgrounds, " +
                     std::to_string(fonts_) + " fonts); no pictures or fonts were loaded");
    }
    return true;
  }

  // The lengths and CRCs of every record, checked as a whole before any
  // record is read.
  bool read_table() {
    const std::size_t records = std::size_t{sprites_} + backgrounds_ + fonts_;
    const std::size_t size = table_size(records);
    const std::uint8_t* table = source_.take(size);
    if (!table)
      return problem(
          "the resource block is cut short in its table; no pictures or fonts were loaded");
    // Covers the header and the entries but not the table's own last four bytes, which hold the
    // expected value. With 3 records the table has 28 bytes and 24 of them are summed.
    const std::uint32_t crc = crc_of(table, size - check_size, crc_of(header_, header_size));
    In in(table, size);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < records; ++i) {
      // Kinds follow from position alone. With 2 sprites, 1 background and 1 font, entries 0 and 1
      // are sprites, entry 2 is background 0 and entry 3 is font 0, its first being 2 + 1 = 3.
      const Kind kind = i < sprites_                  ? Kind::sprite
                        : i < sprites_ + backgrounds_ ? Kind::background
                                                      : Kind::font;
      const std::uint32_t first = kind == Kind::sprite       ? 0
                                  : kind == Kind::background ? sprites_
                                                             : sprites_ + backgrounds_;
      const std::uint32_t length = in.u32();
      records_.push_back({kind, static_cast<std::uint32_t>(i) - first, length, in.u32()});
      // Summed in 64 bits, since the lengths are not yet checked and a few large ones would wrap a
      // 32-bit total.
      total += length;
    }
    // The cursor has passed all entries and stands at the stored check. The records collected
    // above count for nothing until it matches.
    if (in.u32() != crc)
      return problem("the resource block's table is damaged; no pictures or fonts were loaded");
    // Done before any record is requested, so no oversized length reaches the source. One such
    // length refuses the whole block, whereas a record with a wrong CRC is only skipped.
    for (const Record& r : records_) {
      if (r.length > max_record_bytes)
        return problem("the resource block gives " + std::string(kind_name(r.kind)) + " record " +
                       std::to_string(r.index) + " " + std::to_string(r.length) +
                       " bytes, more than a record may have; no pictures or fonts were loaded");
    }
    if (total > max_total_bytes)
      return problem("the resource block's records take " + std::to_string(total) +
                     " bytes, more than a block may have; no pictures or fonts were loaded");
    // Reported without stopping: the pictures still load. Font records are then still taken and
    // checked against their CRC, but read_records does not parse them.
    if (fonts_ != static_cast<std::uint32_t>(font_slot_count)) problem(font_mismatch_message);
    return true;
  }

  bool read_records() {
    for (const Record& r : records_) {
      const std::string what =
          std::string(kind_name(r.kind)) + " record " + std::to_string(r.index);
      // Taking the full length moves the source to the next record whatever becomes of this one,
      // which is why a damaged record can be skipped with continue.
      const std::uint8_t* bytes = source_.take(r.length);
      if (!bytes) {
        return problem(
            "the resource block is cut short in " + what +
            (r.kind == Kind::font ? "; no font was loaded" : "; the records after it are lost"));
      }
      if (crc_of(bytes, r.length) != r.crc) {
        problem(what + " is damaged (its check fails)" +
                (r.kind == Kind::font ? "; no font was loaded" : "; skipped"));
        continue;
      }
      In in(bytes, r.length);
      switch (r.kind) {
        case Kind::sprite: read_sprite(what, in); break;
        case Kind::background: read_background(what, in); break;
        case Kind::font:
          if (fonts_ == static_cast<std::uint32_t>(font_slot_count)) read_font(what, in);
          break;
      }
    }
    // The table's lengths must account for the whole block. Leftover bytes make the result false
    // but do not undo what was read.
    if (source_.left() != 0)
      problem("the resource block has " + std::to_string(source_.left()) +
              " unexplained bytes at its end");
    return clean_;
  }

  // Whether a record's pixels fit the budgets of one record and of the
  // block; counted when they do, reported when not.
  bool afford(const std::string& what, std::uint64_t bytes) {
    // The first test bounds bytes, so the sum in the second cannot overflow. A refused record is
    // not counted: with 500 MiB used, one of 16 MiB is refused and a later one of 12 MiB still
    // fits exactly.
    if (bytes > max_record_bytes || total_ + bytes > max_total_bytes) {
      problem(what + " asks for " + std::to_string(bytes) + " bytes of pixels; skipped");
      return false;
    }
    total_ += bytes;
    return true;
  }

  // Whether a record's id lies in its table and was not read before; when
  // not, the record is reported and skipped.
  bool fresh_id(const std::string& what, std::uint32_t id, std::vector<bool>& seen,
                const char* table) {
    if (id >= seen.size())
      return problem(what + " has an id outside the " + table + " table; skipped");
    if (seen[id]) return problem(what + " repeats an id already read; skipped");
    // Marked before the caller checks sizes, so a record refused later still holds its id and a
    // second record with that id is refused as a repeat.
    seen[id] = true;
    return true;
  }

  void read_sprite(const std::string& record, In& in) {
    const std::uint32_t id = in.u32();
    Sprite s;
    s.name = in.text();
    const std::uint32_t w = in.u32(), h = in.u32();
    s.xorigin = in.i32();
    s.yorigin = in.i32();
    s.bbox_left = in.i32();
    s.bbox_top = in.i32();
    s.bbox_right = in.i32();
    s.bbox_bottom = in.i32();
    const std::uint32_t frames = in.u32();
    const auto stream = in.rest();
    // One test covers every field above, because a failed read makes all later ones fail. Nothing
    // read so far has been used yet.
    if (!in.ok()) {
      problem(record + " is too short for its fields; skipped");
      return;
    }
    const std::string what = record + " (id " + std::to_string(id) + ")";
    if (!fresh_id(what, id, sprite_seen_, "sprite")) return;
    if (!within(w, 1, max_picture_side) || !within(h, 1, max_picture_side) ||
        !within(frames, 1, max_frames)) {
      problem(what + " has absurd sizes (" + std::to_string(w) + " x " + std::to_string(h) + ", " +
              std::to_string(frames) + " frames); skipped");
      return;
    }
    // Converted only after the range check, so the values fit an int; the signed comparisons and
    // the negated bounds below depend on that.
    s.width = static_cast<int>(w);
    s.height = static_cast<int>(h);
    // Right and bottom are inclusive: in a picture 32 wide, 0 to 31 passes and a right edge of 32
    // does not. Left may equal right, a box one pixel wide.
    if (!within(s.bbox_left, 0, s.bbox_right) || s.bbox_right >= s.width ||
        !within(s.bbox_top, 0, s.bbox_bottom) || s.bbox_bottom >= s.height) {
      problem(what + " has a bounding box (" + std::to_string(s.bbox_left) + ", " +
              std::to_string(s.bbox_top) + ", " + std::to_string(s.bbox_right) + ", " +
              std::to_string(s.bbox_bottom) + ") outside its " + std::to_string(w) + " x " +
              std::to_string(h) + " picture; skipped");
      return;
    }
    // For a width of 32 the x origin may run from -32 to 64, both included.
    if (!within(s.xorigin, -s.width, 2 * s.width) || !within(s.yorigin, -s.height, 2 * s.height)) {
      problem(what + " has its origin (" + std::to_string(s.xorigin) + ", " +
              std::to_string(s.yorigin) + ") far outside its picture; skipped");
      return;
    }
    // Widened before multiplying: the largest frame is 4096 * 4096 * 4 = 2^26 bytes, and 256 of
    // them make 2^34, past 32 bits. The budget counts these unpacked bytes, not the packed length.
    const std::uint64_t each = std::uint64_t{w} * h * 4;
    if (!afford(what, each * frames)) return;
    // The job keeps the parsed sprite inside its closure, so the store is untouched until the
    // stream has passed its check. The stream is copied here because it is only a view into the
    // record's bytes.
    jobs_.push_back(
        {what, copy_of(stream), each, frames, false, [this, id, s = std::move(s)](Job& j) mutable {
           s.frames.resize(j.count);
           for (std::uint32_t f = 0; f < j.count; ++f) {
             s.frames[f].width = s.width;
             s.frames[f].height = s.height;
             // All frames share one stream and differ in where they start in the unpacked data:
             // for 64 x 48 pixels each is 12288 bytes, so frame 2 starts at 24576.
             s.frames[f].packed = {j.stream, j.each * f};
           }
           s.exists = true;
           store_.sprites[id] = std::move(s);
         }});
  }

  // Follows the same path as a sprite, as a single frame without bounding box or origin.
  void read_background(const std::string& record, In& in) {
    const std::uint32_t id = in.u32();
    Background b;
    b.name = in.text();
    const std::uint32_t w = in.u32(), h = in.u32();
    const auto stream = in.rest();
    if (!in.ok()) {
      problem(record + " is too short for its fields; skipped");
      return;
    }
    const std::string what = record + " (id " + std::to_string(id) + ")";
    if (!fresh_id(what, id, background_seen_, "background")) return;
    if (!within(w, 1, max_picture_side) || !within(h, 1, max_picture_side)) {
      problem(what + " has absurd sizes (" + std::to_string(w) + " x " + std::to_string(h) +
              "); skipped");
      return;
    }
    b.picture.width = static_cast<int>(w);
    b.picture.height = static_cast<int>(h);
    const std::uint64_t bytes = std::uint64_t{w} * h * 4;
    if (!afford(what, bytes)) return;
    jobs_.push_back(
        {what, copy_of(stream), bytes, 1, false, [this, id, b = std::move(b)](Job& j) mutable {
           b.picture.packed = {j.stream, 0};
           b.exists = true;
           store_.backgrounds[id] = std::move(b);
         }});
  }

  // Fonts are unpacked at once: they are small, and the font table takes
  // them only all together.
  void read_font(const std::string& what, In& in) {
    Font f;
    f.name = in.text();
    f.line_height = in.i32();
    f.ascent = in.i32();
    for (Glyph& g : f.glyphs) {
      g.x = in.i32();
      g.y = in.i32();
      g.width = in.i32();
      g.height = in.i32();
      g.xoffset = in.i32();
      g.yoffset = in.i32();
      g.advance = in.i32();
    }
    const std::uint32_t w = in.u32(), h = in.u32();
    const auto packed = in.rest();
    if (!in.ok()) {
      problem(what + " is too short for its fields; no font was loaded");
      return;
    }
    if (!font_fits(f, w, h)) {
      problem(what + " has absurd sizes or glyph metrics; no font was loaded");
      return;
    }
    // Its coverage is unpacked beside the RGBA it becomes.
    const std::uint64_t coverage_bytes = std::uint64_t{w} * h;
    // One byte of coverage plus four of RGBA per pixel, as both buffers exist at once. A 256 x 128
    // atlas costs 32768 * 5 = 163840 bytes; a 4096 x 4096 one exceeds the record budget, though
    // its sides are allowed.
    if (!afford(what, coverage_bytes * 5)) {
      report_("no font was loaded");
      return;
    }
    // This call gets no output buffer; the coverage is allocated only once the stream has passed.
    if (!inflate_range(packed.data(), packed.size(), coverage_bytes, {}, true)) {
      problem(what + " has damaged picture data; no font was loaded");
      return;
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(coverage_bytes));
    if (!inflate_range(packed.data(), packed.size(), 0, coverage, true)) return;  // checked above
    f.atlas.width = static_cast<int>(w);
    f.atlas.height = static_cast<int>(h);
    f.atlas.rgba.resize(coverage.size() * 4);
    // White pixels with the coverage as alpha: drawing multiplies the picture by a colour, so the
    // text takes exactly that colour. Coverage 128 becomes 255, 255, 255, 128.
    for (std::size_t i = 0; i < coverage.size(); ++i) {
      f.atlas.rgba[4 * i + 0] = 255;
      f.atlas.rgba[4 * i + 1] = 255;
      f.atlas.rgba[4 * i + 2] = 255;
      f.atlas.rgba[4 * i + 3] = coverage[i];
    }
    f.exists = true;
    // Kept in record order, which later decides the slot. A font that fails leaves this list
    // short, and fill_store then stores none.
    read_fonts_.push_back(std::move(f));
  }

  static bool font_fits(const Font& f, std::uint32_t w, std::uint32_t h) {
    constexpr int metric = max_font_metric;
    bool sane = within(w, 1, max_picture_side) && within(h, 1, max_picture_side) &&
                within(f.line_height, 0, metric) && within(f.ascent, -metric, metric);
    for (const Glyph& g : f.glyphs) {
      // The width moves to the other side of the comparison because g.x + g.width could overflow
      // an int. In an atlas 256 wide, a glyph 10 wide may start at 246 at most. Empty glyphs are
      // allowed.
      sane = sane && g.x >= 0 && g.y >= 0 && within(g.width, 0, w) && within(g.height, 0, h) &&
             g.x <= static_cast<std::int64_t>(w) - g.width &&
             g.y <= static_cast<std::int64_t>(h) - g.height && within(g.xoffset, -metric, metric) &&
             within(g.yoffset, -metric, metric) && within(g.advance, -metric, metric);
    }
    return sane;
  }

  // Checks every queued stream, on helper threads when they start; the
  // calling thread takes the share of any helper that cannot.
  void check_streams() {
    // Each fetch_add hands an index to one thread only, so the jobs need no lock; jobs_ itself
    // must not grow or shrink while the helpers run.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i; (i = next.fetch_add(1)) < jobs_.size();) {
        Job& j = jobs_[i];
        j.ok = inflate_range(j.stream->data(), j.stream->size(), j.each * j.count, {}, true);
      }
    };
    // hardware_concurrency may return 0, hence the floor of 1. With 16 cores and 3 jobs this gives
    // 8, then 3; with no jobs it ends at 0 and no helper starts.
    unsigned wanted = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8);
    wanted = static_cast<unsigned>(std::min<std::size_t>(wanted, jobs_.size()));
    std::vector<std::thread> helpers;
    try {
      // Room is reserved first so that adding a helper never has to reallocate. If a start fails,
      // those already running stay in the vector and are joined below.
      helpers.reserve(wanted);
      // Counts from 1 because the calling thread is one of the workers: 8 wanted means 7 helpers.
      for (unsigned t = 1; t < wanted; ++t) helpers.emplace_back(work);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    work();
    // Must come before this function returns, as the helpers use next and work by reference, and
    // before fill_store reads any ok flag.
    for (auto& t : helpers) t.join();
  }

  void fill_store() {
    // Goes in queue order, so the reports come out in the same order however the threads shared
    // the work.
    for (Job& j : jobs_) {
      if (j.ok)
        j.fill(j);
      else
        problem(j.what + " has damaged picture data; skipped");
    }
    // Frees the streams that failed; the store's pictures hold their own shares of the others.
    jobs_.clear();
    // Only fonts that read whole are kept, and only a whole table is paired.
    if (read_fonts_.size() != static_cast<std::size_t>(font_slot_count)) return;
    for (std::size_t i = 0; i < read_fonts_.size(); ++i)
      store_.fonts[i] = std::move(read_fonts_[i]);
  }

  BlockSource& source_;
  ResourceStore& store_;
  const Report& report_;
  // Kept after the source has moved on, because the table's check starts with these bytes.
  std::uint8_t header_[header_size] = {};
  std::uint32_t sprites_ = 0, backgrounds_ = 0, fonts_ = 0;
  std::vector<Record> records_;
  // Unpacked pixel bytes accepted so far, apart from the packed lengths that read_table sums.
  std::uint64_t total_ = 0;
  bool clean_ = true;
  std::vector<Job> jobs_;
  std::vector<Font> read_fonts_;
  // Sized from the store when the reader is built, so the store's tables must have their final
  // size by then, and store_ must stay declared before these two.
  std::vector<bool> sprite_seen_ = std::vector<bool>(store_.sprites.size());
  std::vector<bool> background_seen_ = std::vector<bool>(store_.backgrounds.size());
};

// Reads the block from `source`. A shortage of memory anywhere in it is a
// block too large for this machine: reported, never thrown on.
bool read_from(BlockSource& source, ResourceStore& store, const Report& report) {
  // Only fill_store writes to the store, so running out of memory earlier leaves it as it was;
  // running out there keeps the pictures already moved in.
  try {
    return BlockReader(source, store, report).run();
  } catch (const std::bad_alloc&) {
    // Reporting can run out of memory as well; the false result is then all the caller gets.
    try {
      report(
          "the resource block is too large for the memory at hand; pictures or fonts are missing");
    } catch (const std::bad_alloc&) {
    }
    return false;
  }
}

}  // namespace

bool locate_block(const std::uint8_t* tail, std::size_t tail_size, std::uint64_t file_size,
                  std::uint64_t& block_offset, std::uint64_t& block_size, const Report& report) {
  if (file_size < trailer_size || tail_size < trailer_size) {
    report("the program file is too short to hold a resource block; no pictures or fonts");
    return false;
  }
  // The tail may be just the last eight bytes or the whole image; the trailer is at its end either
  // way.
  const std::uint8_t* t = tail + tail_size - trailer_size;
  if (std::memcmp(t, trailer_marker, 4) != 0) {
    report(
        "the program file has no resource block (no \"res0\" trailer at its end); no "
        "pictures or fonts");
    return false;
  }
  std::uint64_t offset =
      static_cast<std::uint64_t>(t[4]) | (static_cast<std::uint64_t>(t[5]) << 8) |
      (static_cast<std::uint64_t>(t[6]) << 16) | (static_cast<std::uint64_t>(t[7]) << 24);
  std::uint64_t end = file_size - trailer_size;
  // Tested before the subtraction below, which would otherwise wrap. An offset equal to end passes
  // as an empty block, and read_header then reports it. For a file of 10000 bytes and offset 8000,
  // end is 9992 and the block has 1992 bytes.
  if (offset > end) {
    report("the resource block's offset " + std::to_string(offset) +
           " points past the end of the program file; no pictures or fonts");
    return false;
  }
  block_offset = offset;
  block_size = end - offset;
  return true;
}

// Expects data to start at the block's header and size to leave out the trailer.
bool read_block(const std::uint8_t* data, std::size_t size, ResourceStore& store,
                const Report& report) {
  MemorySource source(data, size);
  return read_from(source, store, report);
}

bool read_image(const std::uint8_t* data, std::size_t size, ResourceStore& store,
                const Report& report) {
  std::uint64_t offset = 0, block_size = 0;
  // The whole image serves as its own tail; afterwards offset plus block_size stops just before
  // the trailer.
  if (!locate_block(data, size, size, offset, block_size, report)) return false;
  return read_block(data + offset, static_cast<std::size_t>(block_size), store, report);
}

bool read_file(const std::string& path, ResourceStore& store, const Report& report) {
  // Asked first: opening a pipe would wait for a writer.
  struct stat about {};
  // When stat itself fails, the code goes on and leaves the reporting to the failed open.
  if (stat(path.c_str(), &about) == 0 && !S_ISREG(about.st_mode)) {
    report("the program file " + path + " is not a regular file; no pictures or fonts");
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    report("the program file " + path + " cannot be opened to read its resource block");
    return false;
  }
  // Closes the file on every return below. It is declared before the source that uses the file, so
  // it is destroyed after it.
  struct Closer {
    std::FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{file};

  auto fail_read = [&] {
    report("the program file " + path + " cannot be read; no pictures or fonts");
    return false;
  };
  if (std::fseek(file, 0, SEEK_END) != 0) return fail_read();
  long end = std::ftell(file);
  if (end < 0) return fail_read();
  std::uint64_t file_size = static_cast<std::uint64_t>(end);
  std::uint8_t tail[trailer_size] = {};
  // A file of 5 bytes is read whole, so locate_block can say it is too short instead of this
  // ending as a read error.
  std::size_t tail_size =
      file_size < trailer_size ? static_cast<std::size_t>(file_size) : trailer_size;
  if (std::fseek(file, static_cast<long>(file_size - tail_size), SEEK_SET) != 0 ||
      std::fread(tail, 1, tail_size, file) != tail_size)
    return fail_read();

  std::uint64_t offset = 0, block_size = 0;
  if (!locate_block(tail, tail_size, file_size, offset, block_size, report)) return false;
  if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return fail_read();
  FileSource source(file, block_size);
  const bool read = read_from(source, store, report);
  // Asked once reading is over: an error of the file itself gets its own report and makes the
  // result false, whatever the reader concluded from the bytes it got.
  if (source.failed()) return fail_read();
  return read;
}

}  // namespace engine::block
