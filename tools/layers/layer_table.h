// The table of the game's layers (cmake/layers.txt): one line a layer, lowest
// first, `<folder> <layers just below it that it uses>`, `#` starts a comment.
// A layer reaches itself, the layers it uses and everything those reach; a
// folder listed inside another (units/model in units) is a layer of its own.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

class LayerTable {
 public:
  // Throws std::runtime_error "<path>:<line>: ..." for a malformed table, a
  // layer named twice or a use of a layer not listed above it.
  static LayerTable read(const std::string& path);

  const std::vector<std::string>& layers() const { return order_; }
  bool has(const std::string& layer) const { return uses_.count(layer) != 0; }
  // The layer itself and every layer it reaches, in table order.
  std::vector<std::string> reach(const std::string& layer) const;
  // The layer a source path ('/'-separated, relative to the source root)
  // belongs to: the longest layer folder that holds it; "" for none.
  std::string layer_of(const std::string& path) const;

 private:
  std::vector<std::string> order_;
  std::map<std::string, std::vector<std::string>> uses_;
};

}  // namespace layers
