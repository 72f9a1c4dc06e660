#include "tools/layers/include_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace layers {
namespace {

bool is_source(const std::filesystem::path& file) {
  static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc", ".inc", ".def"};
  return kinds.count(file.extension().string()) != 0;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
  return out;
}

void check_file(const LayerTable& table, const std::string& file, const std::filesystem::path& path,
                const std::string& layer, const std::vector<std::string>& reach,
                std::vector<std::string>& faults) {
  static const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(path);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch match;
    if (!std::regex_search(text, match, include_line)) continue;
    const std::string included = match[1];
    if (included.find('/') == std::string::npos) continue;
    const std::string target = table.layer_of(included);
    const std::string where = file + ":" + std::to_string(number) + ": \"" + included + "\" ";
    if (target.empty())
      faults.push_back(where + "is in no layer of the game (" + layer +
                       " may include: " + joined(reach) + ")");
    else if (std::find(reach.begin(), reach.end(), target) == reach.end())
      faults.push_back(where + "is in layer " + target + ", which " + layer + " does not use (" +
                       layer + " may include: " + joined(reach) + ")");
  }
}

}  // namespace

std::vector<std::string> check_layer(const LayerTable& table, const std::string& root,
                                     const std::string& layer) {
  namespace fs = std::filesystem;
  std::vector<std::string> faults;
  const fs::path folder = fs::path(root) / layer;
  if (!fs::is_directory(folder)) return faults;
  const std::vector<std::string> reach = table.reach(layer);
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !is_source(entry.path())) continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    if (table.layer_of(file) == layer) files.push_back(file);
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files)
    check_file(table, file, fs::path(root) / file, layer, reach, faults);
  return faults;
}

}  // namespace layers
