// A private Xvfb server for one test process: started on a free display
// (the server picks it and reports it through -displayfd) and stopped at the
// end, so pixel tests can run side by side.
#pragma once

#include <string>

namespace tamberlow_test {

class XvfbDisplay {
 public:
  // Starts the server and points DISPLAY at it; ok() says whether it runs.
  explicit XvfbDisplay(int width = 640, int height = 560);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ok() const { return pid_ > 0 && !name_.empty(); }
  const std::string& name() const { return name_; }  // ":N"
  const std::string& failure() const { return failure_; }

 private:
  int pid_ = -1;
  std::string name_;
  std::string failure_;
};

}  // namespace tamberlow_test
