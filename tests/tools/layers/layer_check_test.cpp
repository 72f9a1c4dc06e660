// The check that keeps the layers pointing one way, on the fixture tree in
// tests/tools/layers/fixture with the game's own table: what it refuses, how it
// says so, and that a refusal stops the build (exit 1, no output file).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/command_output.h"

namespace {

const std::string fixture = std::string(TAMBERLOW_LAYER_TESTS) + "/fixture";

test_support::CommandOutput check(const std::string& table, const std::string& layer,
                                  const std::string& output) {
  return test_support::run_command(std::string(TAMBERLOW_LAYERCHECK) + " " + table + " " + fixture +
                                   " " + layer + " " + output);
}

struct Case {
  const char* name;     // the layer checked
  const char* refused;  // what the check prints; "" when the folder passes
};

// clang-format off
const Case kCases[] = {
    {"engine",
     "layercheck: engine/upward.cpp:3: \"runtime/objects.h\" is in layer runtime, which engine does not use "
     "(engine may include: engine)\n"},
    {"runtime",
     "layercheck: runtime/harness.h:2: \"tests/support/runtime_harness.h\" is in no layer of the game "
     "(runtime may include: runtime engine)\n"},
    // The levels use the unit scripts but not the fighters, nor their classes; a
    // comment is no include.
    {"levels",
     "layercheck: levels/fighters.cpp:4: \"units/player.h\" is in layer units, which levels does not use "
     "(levels may include: levels spells units/model appearance runtime engine)\n"
     "layercheck: levels/fighters.cpp:6: \"runtime/objects/obj_slime.h\" is the class of obj_slime, owned by "
     "units/slimes/objects.txt in layer units, which levels does not use "
     "(levels may include: levels spells units/model appearance runtime engine)\n"},
    // An object class belongs to the layer of the folder whose objects.txt
    // names it, whatever folder the generator writes it to.
    {"spells",
     "layercheck: spells/casting.h:4: \"runtime/objects/obj_slime.h\" is the class of obj_slime, owned by "
     "units/slimes/objects.txt in layer units, which spells does not use "
     "(spells may include: spells units/model appearance runtime engine)\n"
     "layercheck: spells/casting.h:5: \"runtime/objects/obj_gone.h\" is the class of obj_gone, which no "
     "objects.txt names (spells may include: spells units/model appearance runtime engine)\n"},
    // units/model is a layer of its own below units: each is checked alone.
    {"units/model",
     "layercheck: units/model/registry.h:2: \"units/player.h\" is in layer units, which units/model does not use "
     "(units/model may include: units/model appearance runtime engine)\n"},
    {"units",
     "layercheck: units/player.h:2: \"levels/rooms/room_ids.h\" is in layer levels, which units does not use "
     "(units may include: units spells units/model appearance runtime engine)\n"},
    {"program", ""},
};
// clang-format on

class LayerCheck : public ::testing::TestWithParam<Case> {};

TEST_P(LayerCheck, RefusesIncludesAgainstTheDirection) {
  const Case& c = GetParam();
  std::string file = c.name;
  std::replace(file.begin(), file.end(), '/', '_');
  const std::string output = std::string(TAMBERLOW_LAYER_OUTPUT) + "/" + file + ".cpp";
  std::filesystem::create_directories(TAMBERLOW_LAYER_OUTPUT);
  std::filesystem::remove(output);
  const auto run = check(TAMBERLOW_LAYER_TABLE, c.name, output);
  EXPECT_EQ(run.output, c.refused);
  const bool passes = *c.refused == 0;
  EXPECT_EQ(run.status, passes ? 0 : 1);
  EXPECT_EQ(std::filesystem::exists(output), passes);
}

INSTANTIATE_TEST_SUITE_P(Fixture, LayerCheck, ::testing::ValuesIn(kCases), test_support::case_name);

TEST(LayerTable, ALayerMayOnlyUseLayersListedAboveIt) {
  const auto run = check(std::string(TAMBERLOW_LAYER_TESTS) + "/upside_down_layers.txt", "engine",
                         std::string(TAMBERLOW_LAYER_OUTPUT) + "/upside_down.cpp");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.output.find(
          "upside_down_layers.txt:2: engine uses runtime, which is not a layer listed above it"),
      std::string::npos)
      << run.output;
}

}  // namespace
