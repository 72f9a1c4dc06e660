/*
 * Checks that lookups by id in the shared resource store give null for empty slots and
 * out-of-range ids.
 */
#include "engine/resources/resource_store.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceStore, MissingIdsFindNothing) {
  for (int id : {-1, 0, 191, 192, 100000}) EXPECT_EQ(engine::find_sprite(id), nullptr) << id;
  for (int id : {-1, 0, 27, 28}) EXPECT_EQ(engine::find_background(id), nullptr) << id;
  for (int id : {-2, -1, 2, 3}) EXPECT_EQ(engine::find_font(id), nullptr) << id;
}

TEST(ResourceStore, DefaultFontSitsInSlotZero) {
  engine::resources().fonts[0].exists = true;
  // Font id n sits in slot n + 1, so -1 means slot 0.
  EXPECT_EQ(engine::find_font(-1), &engine::resources().fonts[0]);
  engine::resources().fonts[0].exists = false;
}

}  // namespace
