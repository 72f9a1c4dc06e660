#include "engine/value/var.h"

#include <algorithm>

namespace engine {

namespace {
const variant never_assigned;
}  // namespace

var::Cells::Cells(const Cells& other) : elements(other.elements) {
  index.reserve(elements.size());
  for (auto& [at, element] : elements) index.push_back({key_of(at.first, at.second), &element});
}

var::var(const var& other)
    : plain_(other.plain_),
      cells_(other.cells_ ? std::make_unique<Cells>(*other.cells_) : nullptr) {}

namespace {
// The first index entry whose key is not below `key`.
template <class Index>
auto first_not_below(Index& index, std::uint64_t key) {
  return std::lower_bound(index.begin(), index.end(), key,
                          [](const auto& entry, std::uint64_t k) { return entry.key < k; });
}
}  // namespace

const variant& var::get(int i, int j) const {
  if (i == 0 && j == 0) return plain_;
  if (i < 0 || j < 0 || !cells_) return never_assigned;
  const std::uint64_t key = key_of(i, j);
  const auto found = first_not_below(cells_->index, key);
  return found == cells_->index.end() || found->key != key ? never_assigned : *found->element;
}

variant& var::at(int i, int j) {
  if (i == 0 && j == 0) return plain_;
  if (i < 0 || j < 0) {
    static variant scratch;
    scratch = variant();
    return scratch;
  }
  if (!cells_) cells_ = std::make_unique<Cells>();
  const std::uint64_t key = key_of(i, j);
  const auto found = first_not_below(cells_->index, key);
  if (found != cells_->index.end() && found->key == key) return *found->element;
  variant& element = cells_->elements[{i, j}];
  cells_->index.insert(found, {key, &element});
  return element;
}

}  // namespace engine
