#include "engine/value/var.h"

namespace engine {

namespace {
const variant never_assigned;
}  // namespace

var::var(const var& other)
    : plain_(other.plain_),
      cells_(other.cells_ ? std::make_unique<Cells>(*other.cells_) : nullptr) {}

const variant& var::get(int i, int j) const {
  if (i == 0 && j == 0) return plain_;
  if (i < 0 || j < 0 || !cells_) return never_assigned;
  auto found = cells_->find({i, j});
  return found == cells_->end() ? never_assigned : found->second;
}

variant& var::at(int i, int j) {
  if (i == 0 && j == 0) return plain_;
  if (i < 0 || j < 0) {
    static variant scratch;
    scratch = variant();
    return scratch;
  }
  if (!cells_) cells_ = std::make_unique<Cells>();
  return (*cells_)[{i, j}];
}

}  // namespace engine
