// Magic smoke and the mystic symbol: where a puff starts, how it rises,
// drifts and fades, how long it lives, and how often the symbol gives one.
#include <cmath>
#include <set>

#include "engine/draw/draw.h"
#include "runtime/objects/obj_magic_smoke.h"
#include "runtime/objects/obj_mystic_symbol.h"
#include "runtime/sprite_ids.h"
#include "tests/support/summoners_fixture.h"

namespace summoners_test {
namespace {

using Puff = engine::OBJ_obj_magic_smoke;
using Symbol = engine::OBJ_obj_mystic_symbol;

constexpr int spr_orb_tiny = static_cast<int>(engine::sprite_id::spr_orb_tiny);

class Smoke : public SummonersTest {};

TEST_F(Smoke, ASymbolsPuffRisesAndFadesOverNinetyNineFrames) {
  const int symbol = place(Symbol::object, 1000, 1000);
  enter_recorded();
  EXPECT_EQ(the<Symbol>(symbol).depth(), -1000);
  // Frames are recorded one at a time until the first puff shows.
  do {
    ASSERT_LT(now(), 300);
    next_frame();
  } while (all_of<Puff>().empty());
  engine::instance_destroy(engine::fetch_instance_by_int(symbol));  // no more puffs
  const Puff& puff = *all_of<Puff>().front();
  const int id = puff.id;
  EXPECT_GE(puff.xstart, 995);
  EXPECT_LT(puff.xstart, 1005);
  EXPECT_GE(puff.ystart, 975);
  EXPECT_LT(puff.ystart, 985);
  EXPECT_EQ(puff.smoke_color.real(), 32768);
  EXPECT_EQ(puff.depth(), -1001);  // just in front of the symbol

  // Made in the step phase, it has taken its first step when first drawn.
  int frames = 0;
  double previous_hspeed = 0;
  while (engine::instance_exists(id)) {
    ++frames;
    const auto shown = frame(spr_orb_tiny);
    ASSERT_EQ(shown.size(), 1u) << frames;
    EXPECT_NEAR(shown.front().alpha, (100 - frames) / 100.0, 1e-12);
    EXPECT_EQ(shown.front().colour, 32768u);
    EXPECT_LE(std::abs(puff.hspeed() - previous_hspeed), 0.1 + 1e-12);
    EXPECT_NEAR(puff.y - puff.yprevious, -1, 0.1 + 1e-12);
    previous_hspeed = puff.hspeed();
    next_frame();
  }
  EXPECT_EQ(frames, 99);
  EXPECT_TRUE(frame(spr_orb_tiny).empty());
}

TEST_F(Smoke, APuffIsAddedToWhatLiesBelow) {
  enter_recorded();
  engine::instance_create(300, 300, Puff::object);
  next_frame();
  const auto shown = frame(spr_orb_tiny);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front().colour, 16777215u);
  EXPECT_NEAR(shown.front().alpha, 0.99, 1e-12);
  EXPECT_EQ(shown.front().blend, 1);
  EXPECT_EQ(engine::draw_get_blend_mode(), 0);  // and back to normal after it
}

TEST_F(Smoke, ASymbolGivesAPuffOneStepInFifteen) {
  const int symbol = place(Symbol::object, 1000, 1000);
  enter();
  std::set<int> seen;
  for (int k = 0; k < 3000; ++k) {
    steps(1);
    for (const Puff* p : all_of<Puff>()) seen.insert(p->id);
  }
  EXPECT_GT(seen.size(), 170u);
  EXPECT_LT(seen.size(), 230u);
  EXPECT_TRUE(engine::instance_exists(symbol));
}

}  // namespace
}  // namespace summoners_test
