// The id table answers as a plain map would, through growth and deletions
// that move entries back along their probe chains.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "engine/instance/id_table.h"

namespace {

engine::object_basic* instance_no(int k) {
  // Stand-ins: only compared, never followed.
  return reinterpret_cast<engine::object_basic*>(static_cast<std::uintptr_t>(16 * (k + 1)));
}

TEST(IdTable, AnswersAsAMapThroughSetsErasesAndGrowth) {
  struct Case {
    const char* what;
    int first_id, spread;  // ids drawn from [first_id, first_id + spread)
  } cases[] = {
      {"placed and runtime ids, dense", 100000, 300},
      {"ids far apart", 100000, 200000000},
      {"a crowd of ids sharing few homes", 270480, 64 * 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937 rng(7);
    engine::IdTable table;
    std::unordered_map<int, engine::object_basic*> map;
    for (int step = 0; step < 40000; ++step) {
      const int id = c.first_id + static_cast<int>(rng() % static_cast<unsigned>(c.spread));
      engine::object_basic* instance = instance_no(static_cast<int>(rng() % 5));
      switch (rng() % 3) {
        case 0:
          table.set(id, instance);
          map[id] = instance;
          break;
        case 1: {
          table.erase(id, instance);  // only while the id names this one
          auto found = map.find(id);
          if (found != map.end() && found->second == instance) map.erase(found);
          break;
        }
        default: break;
      }
      auto found = map.find(id);
      ASSERT_EQ(table.find(id), found == map.end() ? nullptr : found->second) << step;
      ASSERT_EQ(table.size(), map.size()) << step;
    }
    for (const auto& [id, instance] : map) ASSERT_EQ(table.find(id), instance);
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    for (const auto& entry : map) EXPECT_EQ(table.find(entry.first), nullptr);
  }
}

}  // namespace
