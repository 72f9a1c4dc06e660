#include "engine/resources/block_reader.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/resources/block_format.h"
#include "engine/resources/inflate.h"

namespace engine::block {

namespace {

// A cursor over untrusted bytes: every read checks what is left and a failed
// read leaves the cursor failed for good.
class In {
 public:
  In(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }
  std::size_t left() const { return ok_ ? size_ - pos_ : 0; }

  const std::uint8_t* take(std::size_t n) {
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
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  std::string text() {
    std::uint32_t n = u16();
    const std::uint8_t* p = take(n);
    return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// A picture's packed bytes, taken whole so a record with bad contents can be
// skipped while the records after it still read.
struct Packed {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;

  // Whether the stream inflates to exactly `size` bytes, all of them checked.
  bool inflates_to(std::uint64_t bytes) const { return inflate_range(data, size, bytes, {}, true); }
  // A copy the pictures of the record keep, to inflate again when needed.
  std::shared_ptr<const std::vector<std::uint8_t>> kept() const {
    return std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  }
};

Packed take_packed(In& in) {
  std::uint32_t n = in.u32();
  return {in.take(n), n};
}

bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

class BlockReader {
 public:
  BlockReader(const std::uint8_t* data, std::size_t size, ResourceStore& store,
              const Report& report)
      : in_(data, size), store_(store), report_(report) {}

  // Parses every record, then checks the pictures' streams side by side and
  // fills the store in record order. The pictures stay packed: a renderer
  // inflates each when it first draws it.
  bool run() {
    bool parsed = parse();
    finish();
    return parsed && clean_;
  }

 private:
  // A record's pictures waiting for their stream's check, and how they join
  // the store.
  struct Job {
    std::string what;
    Packed packed;
    std::uint64_t each = 0;
    std::uint32_t count = 0;
    bool ok = false;
    std::function<void(Job&)> fill;
  };

  void queue(std::string what, const Packed& packed, std::uint64_t each, std::uint32_t count,
             std::function<void(Job&)> fill) {
    std::uint64_t expected = each * count;
    if (expected > max_record_bytes || total_ + expected > max_total_bytes) {
      problem(what + " asks for " + std::to_string(expected) + " bytes of pixels; skipped");
      return;
    }
    total_ += expected;
    jobs_.push_back({std::move(what), packed, each, count, false, std::move(fill)});
  }

  void finish() {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i; (i = next.fetch_add(1)) < jobs_.size();) {
        Job& j = jobs_[i];
        j.ok = j.packed.inflates_to(j.each * j.count);
      }
    };
    unsigned helpers = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8);
    helpers = static_cast<unsigned>(std::min<std::size_t>(helpers, jobs_.size()));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    for (Job& j : jobs_) {
      if (j.ok)
        j.fill(j);
      else
        problem(j.what + " has damaged picture data; skipped");
    }
    jobs_.clear();
  }

  bool parse() {
    const std::uint8_t* marker = in_.take(4);
    if (!marker || std::memcmp(marker, header_marker, 4) != 0) {
      return problem("the resource block's header is damaged; no pictures or fonts were loaded");
    }
    std::uint32_t v = in_.u32();
    std::uint32_t sprites = in_.u32();
    std::uint32_t backgrounds = in_.u32();
    std::uint32_t fonts = in_.u32();
    if (!in_.ok()) return problem("the resource block is cut short in its header");
    if (v != version) {
      return problem("the resource block has version " + std::to_string(v) + ", expected " +
                     std::to_string(version) + "; no pictures or fonts were loaded");
    }
    if (sprites > max_sprites || backgrounds > max_backgrounds || fonts > max_fonts) {
      return problem("the resource block declares absurd counts (" + std::to_string(sprites) +
                     " sprites, " + std::to_string(backgrounds) + " backgrounds, " +
                     std::to_string(fonts) + " fonts); no pictures or fonts were loaded");
    }
    for (std::uint32_t i = 0; i < sprites; ++i) {
      if (!read_sprite(i))
        return problem("the resource block is cut short in sprite record " + std::to_string(i) +
                       "; the records after it are lost");
    }
    for (std::uint32_t i = 0; i < backgrounds; ++i) {
      if (!read_background(i))
        return problem("the resource block is cut short in background record " + std::to_string(i) +
                       "; the records after it are lost");
    }
    std::vector<Font> read_fonts;
    for (std::uint32_t i = 0; i < fonts; ++i) {
      std::optional<Font> font;
      if (!read_font(i, font)) {
        problem("the resource block is cut short in font record " + std::to_string(i) +
                "; no font was loaded");
        return false;
      }
      if (!font) {
        clean_ = false;
        return false;  // reported; a partial font table is never paired
      }
      read_fonts.push_back(std::move(*font));
    }
    if (read_fonts.size() != static_cast<std::size_t>(font_slot_count)) {
      problem(font_mismatch_message);
    } else {
      for (std::size_t i = 0; i < read_fonts.size(); ++i) {
        read_fonts[i].exists = true;
        store_.fonts[i] = std::move(read_fonts[i]);
      }
    }
    if (in_.left() != 0)
      problem("the resource block has " + std::to_string(in_.left()) +
              " unexplained bytes at its end");
    return clean_;
  }

  bool problem(const std::string& message) {
    clean_ = false;
    report_(message);
    return false;
  }

  // Inflates a record's pixels at once, under both the record and the block
  // budget (fonts: small, and needed whole before the font table is paired).
  bool unpack(const std::string& what, const Packed& packed, std::uint64_t expected,
              std::vector<std::uint8_t>& out) {
    if (expected > max_record_bytes || total_ + expected > max_total_bytes) {
      problem(what + " asks for " + std::to_string(expected) + " bytes of pixels; skipped");
      return false;
    }
    out.assign(static_cast<std::size_t>(expected), 0);
    if (!inflate_range(packed.data, packed.size, 0, out, true)) {
      problem(what + " has damaged picture data; skipped");
      return false;
    }
    total_ += expected;
    return true;
  }

  bool read_sprite(std::uint32_t index) {
    std::uint32_t id = in_.u32();
    std::string name = in_.text();
    std::uint32_t w = in_.u32(), h = in_.u32();
    std::int32_t xo = in_.i32(), yo = in_.i32();
    std::int32_t bl = in_.i32(), bt = in_.i32(), br = in_.i32(), bb = in_.i32();
    std::uint32_t frames = in_.u32();
    Packed packed = take_packed(in_);
    if (!in_.ok()) return false;

    std::string what =
        "sprite record " + std::to_string(index) + " (id " + std::to_string(id) + ")";
    if (!fresh_id(what, id, sprite_seen_, "sprite")) return true;
    constexpr std::int64_t far = 1 << 16;
    if (!within(w, 1, max_picture_side) || !within(h, 1, max_picture_side) ||
        !within(frames, 1, max_frames)) {
      problem(what + " has absurd sizes (" + std::to_string(w) + " x " + std::to_string(h) + ", " +
              std::to_string(frames) + " frames); skipped");
      return true;
    }
    if (!within(xo, -far, far) || !within(yo, -far, far) || !within(bl, -far, far) ||
        !within(bt, -far, far) || !within(br, -far, far) || !within(bb, -far, far)) {
      problem(what + " has an absurd origin or bounding box; skipped");
      return true;
    }
    sprite_seen_[id] = true;
    Sprite s;
    s.name = std::move(name);
    s.width = static_cast<int>(w);
    s.height = static_cast<int>(h);
    s.xorigin = xo;
    s.yorigin = yo;
    s.bbox_left = bl;
    s.bbox_top = bt;
    s.bbox_right = br;
    s.bbox_bottom = bb;
    queue(what, packed, std::uint64_t{w} * h * 4, frames,
          [this, id, s = std::move(s)](Job& j) mutable {
            const auto stream = j.packed.kept();
            s.frames.resize(j.count);
            for (std::uint32_t f = 0; f < j.count; ++f) {
              s.frames[f].width = s.width;
              s.frames[f].height = s.height;
              s.frames[f].packed = {stream, j.each * f};
            }
            s.exists = true;
            store_.sprites[id] = std::move(s);
          });
    return true;
  }

  // Whether a record's id lies in its table and was not read before; when
  // not, the record is reported and skipped.
  bool fresh_id(const std::string& what, std::uint32_t id, const std::vector<bool>& seen,
                const char* table) {
    if (id >= seen.size()) {
      problem(what + " has an id outside the " + table + " table; skipped");
      return false;
    }
    if (seen[id]) {
      problem(what + " repeats an id already read; skipped");
      return false;
    }
    return true;
  }

  bool read_background(std::uint32_t index) {
    std::uint32_t id = in_.u32();
    std::string name = in_.text();
    std::uint32_t w = in_.u32(), h = in_.u32();
    Packed packed = take_packed(in_);
    if (!in_.ok()) return false;

    std::string what =
        "background record " + std::to_string(index) + " (id " + std::to_string(id) + ")";
    if (!fresh_id(what, id, background_seen_, "background")) return true;
    if (!within(w, 1, max_picture_side) || !within(h, 1, max_picture_side)) {
      problem(what + " has absurd sizes (" + std::to_string(w) + " x " + std::to_string(h) +
              "); skipped");
      return true;
    }
    background_seen_[id] = true;
    Background b;
    b.name = std::move(name);
    b.picture.width = static_cast<int>(w);
    b.picture.height = static_cast<int>(h);
    queue(what, packed, std::uint64_t{w} * h * 4, 1, [this, id, b = std::move(b)](Job& j) mutable {
      b.picture.packed = {j.packed.kept(), 0};
      b.exists = true;
      store_.backgrounds[id] = std::move(b);
    });
    return true;
  }

  // False when the record is cut short; `font` stays empty when the record
  // read but its contents are damaged (reported).
  bool read_font(std::uint32_t index, std::optional<Font>& font) {
    Font f;
    f.name = in_.text();
    f.line_height = in_.i32();
    f.ascent = in_.i32();
    for (Glyph& g : f.glyphs) {
      g.x = in_.i32();
      g.y = in_.i32();
      g.width = in_.i32();
      g.height = in_.i32();
      g.xoffset = in_.i32();
      g.yoffset = in_.i32();
      g.advance = in_.i32();
    }
    std::uint32_t w = in_.u32(), h = in_.u32();
    Packed packed = take_packed(in_);
    if (!in_.ok()) return false;

    std::string what = "font record " + std::to_string(index);
    constexpr int metric = 1024;
    bool sane = within(w, 1, max_picture_side) && within(h, 1, max_picture_side) &&
                within(f.line_height, 0, metric) && within(f.ascent, -metric, metric);
    for (const Glyph& g : f.glyphs) {
      sane = sane && g.x >= 0 && g.y >= 0 && within(g.width, 0, w) && within(g.height, 0, h) &&
             g.x <= static_cast<std::int64_t>(w) - g.width &&
             g.y <= static_cast<std::int64_t>(h) - g.height && within(g.xoffset, -metric, metric) &&
             within(g.yoffset, -metric, metric) && within(g.advance, -metric, metric);
    }
    if (!sane) {
      problem(what + " has absurd sizes or glyph metrics; no font was loaded");
      return true;
    }
    std::vector<std::uint8_t> coverage;
    if (!unpack(what, packed, std::uint64_t{w} * h, coverage)) {
      report_("no font was loaded");
      return true;
    }
    f.atlas.width = static_cast<int>(w);
    f.atlas.height = static_cast<int>(h);
    f.atlas.rgba.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
      f.atlas.rgba[4 * i + 0] = 255;
      f.atlas.rgba[4 * i + 1] = 255;
      f.atlas.rgba[4 * i + 2] = 255;
      f.atlas.rgba[4 * i + 3] = coverage[i];
    }
    font = std::move(f);
    return true;
  }

  In in_;
  ResourceStore& store_;
  const Report& report_;
  std::uint64_t total_ = 0;
  bool clean_ = true;
  std::vector<Job> jobs_;
  std::vector<bool> sprite_seen_ = std::vector<bool>(store_.sprites.size());
  std::vector<bool> background_seen_ = std::vector<bool>(store_.backgrounds.size());
};

}  // namespace

bool locate_block(const std::uint8_t* tail, std::size_t tail_size, std::uint64_t file_size,
                  std::uint64_t& block_offset, std::uint64_t& block_size, const Report& report) {
  if (file_size < trailer_size || tail_size < trailer_size) {
    report("the program file is too short to hold a resource block; no pictures or fonts");
    return false;
  }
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
  if (offset > end) {
    report("the resource block's offset " + std::to_string(offset) +
           " points past the end of the program file; no pictures or fonts");
    return false;
  }
  block_offset = offset;
  block_size = end - offset;
  return true;
}

bool read_block(const std::uint8_t* data, std::size_t size, ResourceStore& store,
                const Report& report) {
  return BlockReader(data, size, store, report).run();
}

bool read_image(const std::uint8_t* data, std::size_t size, ResourceStore& store,
                const Report& report) {
  std::uint64_t offset = 0, block_size = 0;
  if (!locate_block(data, size, size, offset, block_size, report)) return false;
  return read_block(data + offset, static_cast<std::size_t>(block_size), store, report);
}

bool read_file(const std::string& path, ResourceStore& store, const Report& report) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    report("the program file " + path + " cannot be opened to read its resource block");
    return false;
  }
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
  std::size_t tail_size =
      file_size < trailer_size ? static_cast<std::size_t>(file_size) : trailer_size;
  if (std::fseek(file, static_cast<long>(file_size - tail_size), SEEK_SET) != 0 ||
      std::fread(tail, 1, tail_size, file) != tail_size)
    return fail_read();

  std::uint64_t offset = 0, block_size = 0;
  if (!locate_block(tail, tail_size, file_size, offset, block_size, report)) return false;
  std::vector<std::uint8_t> block(static_cast<std::size_t>(block_size));
  if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(block.data(), 1, block.size(), file) != block.size())
    return fail_read();
  return read_block(block.data(), block.size(), store, report);
}

}  // namespace engine::block
