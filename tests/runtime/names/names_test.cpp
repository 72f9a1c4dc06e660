/*
 * Checks the resource names in both directions: an id gives its name or "<undefined>", and a name
 * gives its id back. The first test sends single queries through one loop, gaps and ids outside
 * the ranges among them. The second settles a few names at compile time, then walks the sprite,
 * background and object tables and feeds each name it finds to the matching index function.
 */
#include "runtime/names/names.h"
#include "runtime/names/resource_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One lookup with its expected answer. std::function lets functions for different resource kinds
// share a row type; query only labels a failure and plays no part in the lookup.
struct NameCase {
  const char* query;
  std::function<std::string(int)> lookup;
  int id;
  const char* expected;
};

TEST(ResourceNames, AnswerTheTableOrUndefined) {
  const NameCase cases[] = {
      {"sprite", engine::sprite_get_name, 0, "<undefined>"},
      {"sprite", engine::sprite_get_name, 1, "<undefined>"},
      {"sprite", engine::sprite_get_name, 108, "<undefined>"},
      {"sprite", engine::sprite_get_name, 192, "<undefined>"},
      {"sprite", engine::sprite_get_name, -1, "<undefined>"},
      {"sprite", engine::sprite_get_name, 2, "spr_mask_standard"},
      {"sprite", engine::sprite_get_name, 41, "spr_empty"},
      {"sprite", engine::sprite_get_name, 191, "spr_keys_slimes"},
      {"namezy", engine::get_sprite_namezy, 104, "spr_bodyskeleton_stand_down"},
      {"namezy", engine::get_sprite_namezy, 186, "<undefined>"},
      {"background", engine::background_get_name, 0, "bkg_grass_1"},
      {"background", engine::background_get_name, 4, "<undefined>"},
      {"background", engine::background_get_name, 24, "<undefined>"},
      {"background", engine::background_get_name, 27, "bkg_scrolls"},
      {"background", engine::background_get_name, 28, "<undefined>"},
      {"font", engine::font_get_name, -1, "EngineDefault"},
      {"font", engine::font_get_name, 0, "font_big"},
      {"font", engine::font_get_name, 2, "font_small"},
      {"font", engine::font_get_name, 3, "<undefined>"},
      {"font", engine::font_get_name, -2, "<undefined>"},
      {"object", engine::object_get_name, 0, "obj_player"},
      {"object", engine::object_get_name, 8, "<undefined>"},
      {"object", engine::object_get_name, 88, "<undefined>"},
      {"object", engine::object_get_name, 98, "obj_victory"},
      {"object", engine::object_get_name, 99, "<undefined>"},
      {"object", engine::object_get_name, -5, "<undefined>"},
      {"sound", engine::sound_get_name, 0, "<undefined>"},
      {"path", engine::path_get_name, 0, "<undefined>"},
      {"timeline", engine::timeline_get_name, 0, "<undefined>"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(c.lookup(c.id), c.expected) << c.query << " " << c.id;
  // The limit is one past the highest named id: 191 is spr_keys_slimes, while 192 already answers
  // "<undefined>".
  EXPECT_EQ(engine::get_sprite_idmax(), 192);
}

// What the names are for: an object, sprite or background named in code or
// a table (object_id, the maps, the character maker's walk) is the one the
// index numbers so, both ways. (How many each table holds is checked where
// it matters: the pictures against the sprite and background names, every
// object of the index by the object generator, which needs its facts.)
TEST(ResourceNames, IdsByNameAreTheTablesInverse) {
  // These run in the compiler, so a renumbered entry stops the build instead of failing a test. An
  // unknown name gives -1.
  static_assert(engine::object_index_of("obj_camera") == 2);
  static_assert(engine::object_id("obj_player") == 0);
  static_assert(engine::sprite_index_of("spr_icon_slime_red") == 182);
  static_assert(engine::background_index_of("bkg_scrolls") == 27);
  static_assert(engine::object_index_of("no_such_object") == -1);
  // last is the highest id to walk and is included. The lambdas give the three index functions one
  // signature, so that they fit the same field.
  const struct {
    const char* table;
    int last;
    std::function<std::string(int)> name_of;
    std::function<int(const std::string&)> id_of;
  } tables[] = {
      {"sprite", 191, engine::sprite_get_name,
       [](const std::string& n) { return engine::sprite_index_of(n); }},
      {"background", 27, engine::background_get_name,
       [](const std::string& n) { return engine::background_index_of(n); }},
      {"object", 98, engine::object_get_name,
       [](const std::string& n) { return engine::object_index_of(n); }},
  };
  for (const auto& t : tables)
    for (int id = 0; id <= t.last; ++id) {
      const std::string name = t.name_of(id);
      // Gaps are skipped because several ids share "<undefined>" (sprites 0, 1 and 108, for
      // example), so it has no single id to return to. A real name shared by two ids would fail
      // here for at least one of them.
      if (name != "<undefined>") {
        EXPECT_EQ(t.id_of(name), id) << t.table << " " << name;
      }
    }
}

}  // namespace
