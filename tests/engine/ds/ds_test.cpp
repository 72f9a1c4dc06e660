#include "engine/ds/ds_list.h"
#include "engine/ds/ds_map.h"

#include <gtest/gtest.h>

namespace {

class ListsAndMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ds_lists_reset();
    engine::ds_maps_reset();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(ListsAndMaps, FirstUseOfAHandleMakesAnEmptyList) {
  // Each of the three operations, first on an unused handle.
  EXPECT_EQ(engine::ds_list_size(0), 0);
  EXPECT_TRUE(engine::ds_list_exists(0));
  EXPECT_TRUE(engine::ds_list_find_value(5, 0).is_unassigned());
  EXPECT_TRUE(engine::ds_list_exists(5));
  engine::ds_list_add(9, 100001);
  EXPECT_EQ(engine::ds_list_size(9), 1);
  EXPECT_EQ(engine::ds_list_find_value(9, 0), engine::variant(100001));
  EXPECT_FALSE(engine::ds_list_exists(7));
}

TEST_F(ListsAndMaps, ReadsOutsideTheListAreNeverAssigned) {
  engine::ds_list_add(0, "a");
  engine::ds_list_add(0, 2.5);
  for (int index : {-1, 2, 1000000}) {
    EXPECT_TRUE(engine::ds_list_find_value(0, index).is_unassigned()) << index;
  }
  EXPECT_EQ(engine::ds_list_find_value(0, 0).text(), "a");
  EXPECT_EQ(engine::ds_list_find_value(0, 1).real(), 2.5);
}

TEST_F(ListsAndMaps, RegistryIsRebornEmptyAfterItsDestruction) {
  // A room's units register in list 0; leaving the room destroys it.
  for (int id : {100001, 100002, 100003}) engine::ds_list_add(0, id);
  engine::ds_list_destroy(0);
  EXPECT_FALSE(engine::ds_list_exists(0));
  engine::ds_list_destroy(0);  // again: nothing happens
  engine::ds_list_destroy(42);
  // A destroy event later in the same sweep reads it: empty, and it exists again.
  EXPECT_EQ(engine::ds_list_size(0), 0);
  EXPECT_TRUE(engine::ds_list_exists(0));
  // The next room's first unit joins the new list alone.
  engine::ds_list_add(0, 164637);
  EXPECT_EQ(engine::ds_list_size(0), 1);
  EXPECT_EQ(engine::ds_list_find_value(0, 0), engine::variant(164637));
}

TEST_F(ListsAndMaps, CreatedListsTakeFreeHandles) {
  engine::ds_list_add(0, 1);
  const int a = engine::ds_list_create();
  const int b = engine::ds_list_create();
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(engine::ds_list_size(a), 0);
  EXPECT_EQ(engine::ds_list_size(0), 1);
}

TEST_F(ListsAndMaps, MapKeysAreComparedAsValues) {
  const int map = engine::ds_map_create();
  engine::ds_list_add(map, 1);  // lists are another handle space
  std::string built = "spr_";
  built += "empty";
  engine::ds_map_add(map, "spr_empty", 41);
  engine::ds_map_add(map, 3, "three");
  engine::ds_map_add(map, built, 99);  // same key: the first value stays
  EXPECT_EQ(engine::ds_map_size(map), 2);
  EXPECT_TRUE(engine::ds_map_exists(map, built));
  EXPECT_EQ(engine::ds_map_find_value(map, "spr_empty"), engine::variant(41));
  EXPECT_EQ(engine::ds_map_find_value(map, 3.0).text(), "three");
  // A number and the text of that number are different keys.
  EXPECT_FALSE(engine::ds_map_exists(map, "3"));
  EXPECT_FALSE(engine::ds_map_exists(map, "spr__walk_up"));
  EXPECT_TRUE(engine::ds_map_find_value(map, "nothing").is_unassigned());
  EXPECT_FALSE(engine::ds_map_exists(map + 1, "spr_empty"));
  EXPECT_TRUE(engine::ds_map_find_value(map + 1, "spr_empty").is_unassigned());
}

}  // namespace
