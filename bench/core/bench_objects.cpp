// The bench unit: it walks around the obstacles to a random point, picks a
// new one on alarm 0, looks at every unit within reach in a with-block on
// alarm 1, and is pushed back by obstacles and other units it touches.
#include "bench_generated.h"
#include "engine/motion/motion.h"
#include "engine/random/random.h"

namespace engine {

namespace {
constexpr int bench_unit = 8, obstacle = 14, obstacle_low = 43;
}

variant OBJ_obj_bench_unit::myevent_create() {
  health_current = variant(100);
  count = variant(0);
  target_x = variant(x);
  target_y = variant(y);
  alarm[0] = 1 + random(30);
  alarm[1] = 5;
  return 0;
}

variant OBJ_obj_bench_unit::myevent_alarm_0() {
  target_x = variant(200 + random(2600));
  target_y = variant(200 + random(3600));
  alarm[0] = 60 + random(60);
  return 0;
}

variant OBJ_obj_bench_unit::myevent_alarm_1() {
  const double my_x = x, my_y = y;
  i = variant(0);
  with_instances(bench_unit, [&](object_basic& other) {
    auto& unit = static_cast<OBJ_obj_bench_unit&>(other);
    const double dx = unit.x - my_x, dy = unit.y - my_y;
    if (dx * dx + dy * dy < 300 * 300) {
      i += variant(1);
      unit.count += variant(1);
    }
  });
  alarm[1] = 10;
  return 0;
}

variant OBJ_obj_bench_unit::myevent_step() {
  mp_potential_step_object(*this, target_x.real(), target_y.real(), 3, obstacle_low, false);
  set_depth(-y);
  return 0;
}

variant OBJ_obj_bench_unit::myevent_collision_8() {
  health_current -= variant(0.01);
  return 0;
}

variant OBJ_obj_bench_unit::myevent_collision_14() {
  x = xprevious;
  y = yprevious;
  return 0;
}

variant OBJ_obj_bench_unit::myevent_draw_body() { return 0; }

}  // namespace engine
