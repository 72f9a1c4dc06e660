// Containers addressed by integer handles. A new container takes the lowest
// handle not in use; a handle can also come into being by first use.
#pragma once

#include <map>

namespace engine {

template <class Container>
class HandleStore {
 public:
  int create() {
    int handle = 0;
    while (items_.count(handle) != 0) ++handle;
    items_[handle];
    return handle;
  }
  // The container under the handle, made empty when there is none.
  Container& get_or_create(int handle) { return items_[handle]; }
  const Container* find(int handle) const {
    const auto found = items_.find(handle);
    return found == items_.end() ? nullptr : &found->second;
  }
  bool exists(int handle) const { return items_.count(handle) != 0; }
  // Destroying a handle that names nothing changes nothing.
  void destroy(int handle) { items_.erase(handle); }
  void clear() { items_.clear(); }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::map<int, Container> items_;
};

}  // namespace engine
