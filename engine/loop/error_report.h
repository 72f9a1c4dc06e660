// The engine's error line on standard output:
//   ERROR in some action of some event for object %d, instance id %d: %s
// naming the current instance. A fatal error exits with status 1; any other
// calls the game's abort hook, which returns, and play goes on.
#pragma once

#include <string>

namespace engine {

struct ErrorSubject {
  int object_index = -5;
  int instance_id = -5;
};

// Who the line names. The runtime installs one that reads the current entry
// (-4/-4 when it names no instance, -5/-5 when there is none); until then
// every line names -5/-5 (start-up: the resource block).
using ErrorSubjectSource = ErrorSubject (*)();
void set_error_subject_source(ErrorSubjectSource source);

// The game's hook for non-fatal errors.
void set_error_abort_hook(void (*hook)());

std::string error_line(const ErrorSubject& subject, const std::string& message);
void report_error(const std::string& message, bool fatal = false);

}  // namespace engine
