// The generator refuses a damaged piece catalogue with a clear message and a
// failure status, and writes no manifest for it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each row pairs one catalogue text with the wording expected on the generator's error stream. A
// null text means that no catalogue is written at all, while the path is still passed.
struct BadCatalogue {
  const char* name;
  const char* text;     // nullptr: the file does not exist
  const char* message;  // part of what the generator reports
};

void PrintTo(const BadCatalogue& c, std::ostream* os) { *os << c.name; }

const BadCatalogue kCases[] = {
    {"missing file", nullptr, "cannot read the piece catalogue"},
    {"column not a number", "bkg_grass_1 x 0 full grass\n", "expected <background> <col> <row>"},
    {"negative row", "bkg_grass_1 0 -1 full grass\n", "expected <background> <col> <row>"},
    {"huge column", "bkg_grass_1 9999 0 full grass\n", "expected <background> <col> <row>"},
    {"unknown background", "bkg_nowhere 0 0 full grass\n", "unknown background bkg_nowhere"},
};

class DamagedCatalogue : public testing::TestWithParam<BadCatalogue> {};

TEST_P(DamagedCatalogue, IsReportedAndFails) {
  const BadCatalogue& c = GetParam();
  // The process id keeps test processes that run at the same time apart. Clearing the folder first
  // means that a manifest found later can only come from this run.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tamberlow_art_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::path pieces = dir / "pieces.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // generator starts.
  if (c.text) std::ofstream(pieces) << "# header\n" << c.text;
  std::filesystem::path out = dir / "out";
  std::string cmd = std::string("'") + TAMBERLOW_ARTGEN + "' --out '" + out.string() +
                    "' --pieces '" + pieces.string() + "' 2> '" + (dir / "err.txt").string() + "'";
  int status = std::system(cmd.c_str());
  // std::system returns a wait status, and WEXITSTATUS has a meaning only once WIFEXITED holds, so
  // this check has to come first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::ifstream err(dir / "err.txt");
  std::stringstream text;
  text << err.rdbuf();
  EXPECT_NE(text.str().find(c.message), std::string::npos) << text.str();
  EXPECT_FALSE(std::filesystem::exists(out / "manifest.txt"));
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Art, DamagedCatalogue, testing::ValuesIn(kCases));

}  // namespace
