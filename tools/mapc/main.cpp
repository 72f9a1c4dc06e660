// The map compiler: builds every map of levels/maps, checks each room against
// its figures and the playability rules, and writes the game's room tables.
//   mapc <levels dir> <output dir> [--preview <dir> [--manifest <file>]]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/mapc/catalogue.h"
#include "tools/mapc/checks.h"
#include "tools/mapc/compose.h"
#include "tools/mapc/emit.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/preview.h"
#include "tools/mapc/rooms_file.h"

// Returns 2 for missing arguments, 1 for faults or an exception, and 0 on success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: mapc <levels dir> <output dir> [--preview <dir> [--manifest <file>]]\n");
    return 2;
  }
  std::string levels = argv[1], out = argv[2], preview_dir, manifest;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--preview")
      preview_dir = argv[i + 1];
    else if (flag == "--manifest")
      manifest = argv[i + 1];
  }
  try {
    auto catalogue = mapc::Catalogue::load(levels + "/tilesets/pieces.txt");
    auto rooms = mapc::read_rooms(levels + "/maps/rooms.txt");
    auto figures = mapc::read_figures(levels + "/maps/figures.txt");
    // Gathers the actors of all rooms that share a map, because the map is built once and its near
    // rule must keep clear of each room's actors.
    std::map<std::string, std::vector<mapc::Instance>> actors;
    for (const auto& r : rooms)
      if (!r.map.empty())
        for (const auto& i : r.placed)
          if (!mapc::is_controller(i.object)) actors[r.map].push_back(i);
    std::map<std::string, mapc::Map> maps;
    std::vector<std::string> faults;
    // A missing source is noted as a fault instead of thrown, so the remaining maps are still
    // built and checked.
    for (const auto& r : rooms) {
      if (r.map.empty() || maps.count(r.map)) continue;
      std::string path = levels + "/maps/" + r.map + ".map";
      if (std::filesystem::exists(path))
        maps[r.map] = mapc::build_map(path, catalogue, actors[r.map]);
      else
        faults.push_back("map source " + path + " is missing");
    }
    std::vector<mapc::RoomData> data;
    // The pointers into maps stay valid because no entry is added after this point, and std::map
    // does not move its elements anyway.
    for (const auto& r : rooms)
      data.push_back(mapc::compose(r, maps.count(r.map) ? &maps.at(r.map) : nullptr));
    for (const auto& d : data) mapc::check_room(d, figures, faults);
    mapc::check_game(data, faults);
    // Previews are written even when there are faults, so a faulty map can be looked at.
    if (!preview_dir.empty()) mapc::write_previews(data, catalogue, preview_dir, manifest);
    for (const auto& f : faults) std::fprintf(stderr, "mapc: %s\n", f.c_str());
    if (!faults.empty()) {
      std::fprintf(stderr, "mapc: %zu differences\n", faults.size());
      return 1;
    }
    // Tables are written only after a run without faults, and not at all in a preview run.
    if (preview_dir.empty()) mapc::emit(data, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mapc: %s\n", e.what());
    return 1;
  }
  return 0;
}
