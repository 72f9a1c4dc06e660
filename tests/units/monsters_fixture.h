// The monster tests' frame: a fresh fixture game for every test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "fixture_game.h"

namespace monsters_test {

// The one instance of an object (a test failure when there are more or none).
template <class Object>
Object& only() {
  std::vector<Object*> found = all_of<Object>();
  EXPECT_EQ(found.size(), 1u);
  return *found.at(0);
}

// Every test starts on a fresh fixture game (seed 1); a test that needs
// another seed or the recording renderer starts its own.
class MonsterTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace monsters_test
