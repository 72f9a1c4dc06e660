/*
 * Reads the layer table and answers which layers one may use and which layer holds a path. read
 * fills order_ and uses_ together, accepting only uses of layers already entered, so the graph has
 * no cycles. reach and layer_of then work on these two members without changing them.
 */
#include "tools/layers/layer_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace layers {

LayerTable LayerTable::read(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  LayerTable table;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    std::string layer;
    // Blank and comment-only lines end here, but still count towards the line number in messages.
    if (!(words >> layer)) continue;
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + what);
    };
    // The layer is entered only after its uses are read, so a layer that lists itself is refused
    // as well.
    if (table.has(layer)) fail("layer " + layer + " is listed twice");
    std::vector<std::string> uses;
    for (std::string used; words >> used;) {
      // Listed above: so the layers can only ever point down.
      if (!table.has(used))
        fail(layer + " uses " + used + ", which is not a layer listed above it");
      uses.push_back(used);
    }
    table.order_.push_back(layer);
    table.uses_[layer] = uses;
  }
  return table;
}

std::vector<std::string> LayerTable::reach(const std::string& layer) const {
  std::set<std::string> reached;
  std::vector<std::string> pending{layer};
  while (!pending.empty()) {
    const std::string next = pending.back();
    pending.pop_back();
    // A layer reached by two routes is expanded once.
    if (!reached.insert(next).second) continue;
    const auto found = uses_.find(next);
    if (found != uses_.end())
      pending.insert(pending.end(), found->second.begin(), found->second.end());
  }
  std::vector<std::string> ordered;
  // Walks the table backwards, so the highest layer comes first: with b using a and c using b,
  // reach of c is c, b, a. A name not in the table gives an empty list.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it)
    if (reached.count(*it)) ordered.push_back(*it);
  return ordered;
}

std::string LayerTable::layer_of(const std::string& path) const {
  std::string best;
  // The '/' test keeps units2/x.h out of units. For units/model/x.h both units and units/model
  // match and the longer wins, wherever they stand in the table.
  for (const std::string& layer : order_)
    if (path.size() > layer.size() && path.compare(0, layer.size(), layer) == 0 &&
        path[layer.size()] == '/' && layer.size() > best.size())
      best = layer;
  return best;
}

}  // namespace layers
