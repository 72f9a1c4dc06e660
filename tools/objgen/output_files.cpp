// Writing the generated files: only those whose text changed, so the build
// rebuilds only what includes them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tools/objgen/generated_files.h"

namespace objgen {

namespace {

namespace fs = std::filesystem;

void write_if_changed(const fs::path& path, const std::string& text) {
  {
    std::ifstream old(path, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text) return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) fail("cannot write " + path.string());
}

}  // namespace

void write_generated_files(const ObjectSet& set, const Layout& layout) {
  const fs::path dir(layout.out_dir);
  const fs::path class_dir = dir / "objects";
  std::error_code made;
  fs::create_directories(class_dir, made);
  if (made) fail("cannot make " + class_dir.string() + ": " + made.message());
  std::set<fs::path> written;
  for (const auto& o : set.objects) {
    const fs::path path = class_dir / (o.name + ".h");
    write_if_changed(path, class_header(o, layout));
    written.insert(path);
  }
  // A header of an object that left the index would still compile for a
  // file that includes it.
  for (const auto& entry : fs::directory_iterator(class_dir))
    if (entry.path().extension() == ".h" && !written.count(entry.path())) fs::remove(entry.path());
  write_if_changed(dir / (layout.base() + "_generated.h"), set_header(set, layout));
  write_if_changed(dir / (layout.base() + "_generated.cpp"), set_source(set, layout));
}

}  // namespace objgen
