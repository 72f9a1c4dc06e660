/*
 * Finds the quoted includes in one layer's folder that land outside the layers it may use.
 * check_layer gathers the layer's files, its reach and the object owners once, then check_file
 * scans each file line by line and asks target_of where an include lands. The owners map is needed
 * because a path under runtime/objects/ does not tell which layer owns the class. Refusals collect
 * in one vector, ordered by file and then by line.
 */
#include "tools/layers/include_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "tools/layers/object_owners.h"

namespace layers {
namespace {

// The extension is compared with its dot and in exact case, so a file ending in .H is passed over.
bool is_source(const std::filesystem::path& file) {
  static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc", ".inc", ".def"};
  return kinds.count(file.extension().string()) != 0;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
  return out;
}

// The layer an include reaches and how a refusal names it: an object class
// header is its owner's; any other path the layer whose folder holds it.
struct Target {
  std::string layer;
  std::string described;  // "is in layer units", "is the class of obj_x, owned by ..."
};

Target target_of(const LayerTable& table, const std::map<std::string, std::string>& owners,
                 const std::string& included) {
  const std::string prefix = object_class_folder;
  // The 3 is the shortest tail that names an object, one character and ".h"; it keeps the length
  // taken below at 1 or more.
  if (included.rfind(prefix, 0) != 0 || included.size() < prefix.size() + 3 ||
      included.compare(included.size() - 2, 2, ".h") != 0) {
    const std::string layer = table.layer_of(included);
    return {layer, layer.empty() ? "is in no layer of the game" : "is in layer " + layer};
  }
  // "runtime/objects/obj_skeleton.h" has 30 characters and the prefix 16, so this takes 12 from
  // position 16: obj_skeleton.
  const std::string object = included.substr(prefix.size(), included.size() - prefix.size() - 2);
  const auto owner = owners.find(object);
  if (owner == owners.end())
    return {"", "is the class of " + object + ", which no objects.txt names"};
  // The owner is the path of an objects.txt, so the ordinary folder lookup gives its layer.
  const std::string layer = table.layer_of(owner->second);
  return {layer,
          "is the class of " + object + ", owned by " + owner->second + " in layer " + layer};
}

void check_file(const LayerTable& table, const std::map<std::string, std::string>& owners,
                const std::string& file, const std::filesystem::path& path,
                const std::string& layer, const std::vector<std::string>& reach,
                std::vector<std::string>& faults) {
  // The backslash before the last quote keeps the raw string from ending at the group's closing
  // bracket. Lines are matched as plain text, so an include under an inactive #if is checked too.
  static const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(path);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch match;
    if (!std::regex_search(text, match, include_line)) continue;
    const std::string included = match[1];
    if (included.find('/') == std::string::npos) continue;
    const Target target = target_of(table, owners, included);
    const std::string where =
        file + ":" + std::to_string(number) + ": \"" + included + "\" " + target.described;
    const std::string allowed = " (" + layer + " may include: " + joined(reach) + ")";
    // An empty layer is never in the reach either; testing it first gives it the message without
    // "does not use".
    if (target.layer.empty())
      faults.push_back(where + allowed);
    else if (std::find(reach.begin(), reach.end(), target.layer) == reach.end())
      faults.push_back(where + ", which " + layer + " does not use" + allowed);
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
    // layer_of compares with '/', hence the generic form of the path.
    const std::string file = entry.path().lexically_relative(root).generic_string();
    // A file in units/model also turns up when units is walked, but its layer is units/model, so
    // it is left to that layer's own check.
    if (table.layer_of(file) == layer) files.push_back(file);
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  const std::map<std::string, std::string> owners = read_object_owners(table, root);
  for (const std::string& file : files)
    check_file(table, owners, file, fs::path(root) / file, layer, reach, faults);
  return faults;
}

}  // namespace layers
