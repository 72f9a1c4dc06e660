/*
 * Paces steps from a ring of recent wait ends. wait sizes the sleep from the newest end, then
 * reads the clock again, and record turns the ring's span into the rate that sleep_for_framerate
 * publishes.
 */
#include "engine/loop/frame_pacing.h"

#include <cmath>

#include "engine/platform/platform.h"

namespace engine {

int fps = 0;

std::int64_t FramePacer::wait_length(std::int64_t now, double room_speed) const {
  if (count_ == 0 || !(room_speed > 0)) return 0;
  // At room_speed 30 the period is 32,333.3; with 5,000 microseconds already spent, 27,333 are
  // slept.
  double period = 1'000'000.0 / room_speed - 1'000.0;
  double left = period - static_cast<double>(now - ends_[newest_]);
  // Written as a negation so that a NaN also gives 0.
  if (!(left >= 1.0) || left > 999'999.0) return 0;
  return static_cast<std::int64_t>(left);
}

void FramePacer::wait(Platform& platform, double room_speed) {
  std::int64_t pause = wait_length(platform.now_microseconds(), room_speed);
  if (pause > 0) platform.sleep_microseconds(pause);
  record(platform.now_microseconds());
}

void FramePacer::record(std::int64_t end) {
  newest_ = (newest_ + 1) % kept;
  ends_[newest_] = end;
  if (count_ < kept) ++count_;
  if (count_ < 2) return;
  int oldest = (newest_ - (count_ - 1) + kept) % kept;
  std::int64_t span = end - ends_[oldest];
  // Ten ends enclose nine intervals: 9 * 1,000,000 / 300,000 gives 30.
  if (span > 0) rate_ = static_cast<int>(std::lround((count_ - 1) * 1'000'000.0 / span));
}

void sleep_for_framerate(double room_speed) {
  static FramePacer pacer;
  pacer.wait(platform(), room_speed);
  fps = pacer.frame_rate();
}

}  // namespace engine
