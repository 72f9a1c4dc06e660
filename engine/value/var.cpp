/*
 * Looks up and creates table elements. The map owns them, while the sorted index and the grid only
 * point into it, so at adds to map and index together and marks the grid stale. The next get that
 * reaches the cells lays the grid out again, which means even a const read can write to them.
 */
#include "engine/value/var.h"

#include <algorithm>

namespace engine {

namespace {
const variant never_assigned;
}  // namespace

// The other table's pointers lead into its own map, so the index is rebuilt from the copied one,
// whose order is already key order. The grid starts stale and empty.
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

void var::Cells::lay_out_grid() {
  grid_stale = false;
  grid.clear();
  grid_rows = grid_columns = 0;
  if (index.empty()) return;
  const std::uint64_t rows = (index.back().key >> 32) + 1;
  std::uint64_t columns = 0;
  for (const Entry& entry : index) columns = std::max(columns, (entry.key & 0xFFFFFFFFu) + 1);
  // Sparse tables keep the search: the grid would be mostly holes.
  if (rows * columns > 2 * index.size() + 2) return;
  grid_rows = static_cast<int>(rows);
  grid_columns = static_cast<int>(columns);
  grid.assign(rows * columns, nullptr);
  for (const Entry& entry : index)
    grid[(entry.key >> 32) * columns + (entry.key & 0xFFFFFFFFu)] = entry.element;
}

const variant& var::get(int i, int j) const {
  if (i == 0 && j == 0) return plain_;
  if (i < 0 || j < 0 || !cells_) return never_assigned;
  if (cells_->grid_stale) cells_->lay_out_grid();
  if (cells_->grid_columns > 0) {
    // The grid spans every key in the index, so a place outside it has no element.
    if (i >= cells_->grid_rows || j >= cells_->grid_columns) return never_assigned;
    const variant* element = cells_->grid[static_cast<std::size_t>(i) * cells_->grid_columns + j];
    return element ? *element : never_assigned;
  }
  const std::uint64_t key = key_of(i, j);
  const auto found = first_not_below(cells_->index, key);
  return found == cells_->index.end() || found->key != key ? never_assigned : *found->element;
}

variant& var::at(int i, int j) {
  if (i == 0 && j == 0) return plain_;
  if (i < 0 || j < 0) {
    static variant scratch;
    // Shared by all negative indices, so it is emptied to hide the previous write.
    scratch = variant();
    return scratch;
  }
  if (!cells_) cells_ = std::make_unique<Cells>();
  const std::uint64_t key = key_of(i, j);
  const auto found = first_not_below(cells_->index, key);
  if (found != cells_->index.end() && found->key == key) return *found->element;
  variant& element = cells_->elements[{i, j}];
  // The search result is also the insertion point that keeps the index sorted; adding to the map
  // has not disturbed it.
  cells_->index.insert(found, {key, &element});
  cells_->grid_stale = true;
  return element;
}

}  // namespace engine
