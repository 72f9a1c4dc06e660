#include "engine/headless/scripted_window.h"

namespace engine {

ScriptedWindow::ScriptedWindow(std::unique_ptr<Platform> window) : window_(std::move(window)) {}

ScriptedWindow::~ScriptedWindow() = default;

bool ScriptedWindow::poll_event(WindowEvent& event) {
  // The window system's own events would make the run depend on timing;
  // they are read so none piles up, and dropped.
  WindowEvent dropped;
  while (window_->poll_event(dropped)) {
  }
  return script_.poll_event(event);
}

}  // namespace engine
