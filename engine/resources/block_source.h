// Where the block reader takes the block's bytes from, one piece after the
// other and never more than the block holds: memory at hand (a whole file
// image), or a program file on disk, each piece read into one buffer that is
// only ever as large as the piece asked for. The reader asks for a piece
// only once the header and table that give its size are checked. Internal
// to engine/resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace engine::block {

class BlockSource {
 public:
  explicit BlockSource(std::uint64_t size) : size_(size) {}
  virtual ~BlockSource() = default;
  BlockSource(const BlockSource&) = delete;
  BlockSource& operator=(const BlockSource&) = delete;

  std::uint64_t left() const { return size_ - at_; }
  // The next n bytes, valid until the next call; nullptr, with nothing
  // taken, when fewer are left or they cannot be read.
  const std::uint8_t* take(std::size_t n) {
    static constexpr std::uint8_t nothing = 0;
    if (n > left()) return nullptr;
    if (n == 0) return &nothing;
    const std::uint8_t* piece = next(n);
    if (piece) at_ += n;
    return piece;
  }

 private:
  virtual const std::uint8_t* next(std::size_t n) = 0;

  std::uint64_t size_;
  std::uint64_t at_ = 0;
};

class MemorySource final : public BlockSource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : BlockSource(size), data_(data) {}

 private:
  const std::uint8_t* next(std::size_t n) override {
    const std::uint8_t* piece = data_;
    data_ += n;
    return piece;
  }
  const std::uint8_t* data_;
};

// Reads on from the file's current position, which the caller has set to
// the block's start.
class FileSource final : public BlockSource {
 public:
  FileSource(std::FILE* file, std::uint64_t size) : BlockSource(size), file_(file) {}
  bool failed() const { return failed_; }  // a read broke off (not a short block)

 private:
  const std::uint8_t* next(std::size_t n) override {
    buffer_.clear();  // nothing to keep when it grows
    buffer_.resize(n);
    if (std::fread(buffer_.data(), 1, n, file_) == n) return buffer_.data();
    failed_ = true;
    return nullptr;
  }

  std::FILE* file_;
  std::vector<std::uint8_t> buffer_;
  bool failed_ = false;
};

}  // namespace engine::block
