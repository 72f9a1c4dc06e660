#include "tests/soak/recorded_input.h"

#include <sstream>

#include "tests/support/command_output.h"

namespace soak {

RecordedInput record_input(int steps, int seed, const std::string& path) {
  RecordedInput recorded;
  recorded.path = path;
  const auto run = test_support::run_command(
      std::string(TAMBERLOW_SOAK) + " --steps " + std::to_string(steps) + " --seed " +
      std::to_string(seed) + " --hash --write-input '" + path + "'");
  recorded.output = run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("state ", 0) == 0) recorded.hash = line;
    if (line.rfind("rooms entered:", 0) == 0) {
      std::istringstream words(line.substr(14));
      std::string name;
      int times = 0;
      while (words >> name >> times) recorded.rooms_entered += times > 0;
    }
  }
  if (run.status != 0) recorded.hash.clear();
  return recorded;
}

std::string replay_options(const RecordedInput& recorded, int steps, int seed) {
  return "--seed " + std::to_string(seed) + " --steps " + std::to_string(steps) + " --input '" +
         recorded.path + "' --hash";
}

}  // namespace soak
