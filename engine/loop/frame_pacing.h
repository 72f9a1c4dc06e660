// Keeps the steps at room_speed a second: each wait ends 1,000,000 /
// room_speed less 1,000 microseconds after the previous wait ended, and the
// frame-rate figure comes from the last ten wait ends.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Platform;

// The measured frame rate as a whole number (0 until two waits have ended).
extern int fps;

class FramePacer {
 public:
  // Sleeps through the platform as needed, then records the wait's end.
  void wait(Platform& platform, double room_speed);
  int frame_rate() const { return rate_; }
  // How long the next wait would sleep at `now` (0 when it would not).
  std::int64_t wait_length(std::int64_t now, double room_speed) const;

 private:
  void record(std::int64_t end);

  static constexpr int kept = 10;
  std::array<std::int64_t, kept> ends_{};
  int count_ = 0;  // ends recorded so far, at most `kept`
  int newest_ = -1;
  int rate_ = 0;
};

// The step's last point: waits on the current platform and renews `fps`.
void sleep_for_framerate(double room_speed);

}  // namespace engine
