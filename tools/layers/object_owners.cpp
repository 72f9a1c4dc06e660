/*
 * Builds the map from object name to the objects.txt that names it. read_object_owners walks the
 * layer folders in table order and hands each facts file to read_facts_file, which adds its names
 * to the shared map.
 */
#include "tools/layers/object_owners.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace layers {

namespace {

void read_facts_file(const std::string& file, const std::filesystem::path& path,
                     std::map<std::string, std::string>& owners) {
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream words(text.substr(0, text.find('#')));
    std::string keyword, name;
    // Lines with another keyword, or no name, are skipped. emplace keeps the first entry, so a
    // name met again does not change its owner.
    if (words >> keyword >> name && keyword == "object") owners.emplace(name, file);
  }
}

}  // namespace

std::map<std::string, std::string> read_object_owners(const LayerTable& table,
                                                      const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> owners;
  for (const std::string& layer : table.layers()) {
    const fs::path folder = fs::path(root) / layer;
    // A layer may be listed before its folder exists; the iterator would throw on it.
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename() != "objects.txt") continue;
      // A facts file in a nested layer is met once through each enclosing layer. The path is taken
      // from the root, so both visits give the same owner.
      const std::string file = entry.path().lexically_relative(root).generic_string();
      read_facts_file(file, entry.path(), owners);
    }
  }
  return owners;
}

}  // namespace layers
