#include "units/model/damage.h"

#include <cassert>

namespace engine {

variant scr_deal_damage(const variant& target, const variant& amount) {
  const int designator = target.to_int();
  // Callers pass an id or -2; an object index would kill every instance of it.
  assert(designator == -2 || designator >= 100000);
  lower_health(designator, amount);
  return 0;
}

}  // namespace engine
