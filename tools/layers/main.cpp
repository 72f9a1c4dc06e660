// Refuses includes against the direction of the layers.
//   layercheck <layers.txt> <source root> <layer> <output file>
// Prints one line per refused include and exits 1; otherwise writes the
// output file, a source of the layer's library, so the library builds only
// after its folder passed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/layers/include_check.h"
#include "tools/layers/layer_table.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: layercheck <layers.txt> <source root> <layer> <output file>\n");
    return 2;
  }
  const std::string table_path = argv[1], root = argv[2], layer = argv[3], output = argv[4];
  std::remove(output.c_str());
  try {
    const layers::LayerTable table = layers::LayerTable::read(table_path);
    if (!table.has(layer)) {
      std::fprintf(stderr, "layercheck: %s is not a layer of %s\n", layer.c_str(),
                   table_path.c_str());
      return 1;
    }
    const auto faults = layers::check_layer(table, root, layer);
    for (const std::string& fault : faults) std::fprintf(stderr, "layercheck: %s\n", fault.c_str());
    if (!faults.empty()) return 1;
    const std::filesystem::path folder = std::filesystem::path(output).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    std::ofstream out(output);
    out << "// Written by layercheck: every include of " << layer
        << "/ keeps to the layers it uses.\n";
    if (!out) {
      std::fprintf(stderr, "layercheck: cannot write %s\n", output.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layercheck: %s\n", e.what());
    return 1;
  }
  return 0;
}
