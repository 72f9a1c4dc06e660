/*
 * Builds the error line for whichever subject the installed source names, prints it, then exits or
 * calls the installed hook; source and hook may both be null.
 */
#include "engine/loop/error_report.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
ErrorSubjectSource subject_source = nullptr;
void (*abort_hook)() = nullptr;
}  // namespace

void set_error_subject_source(ErrorSubjectSource source) { subject_source = source; }
void set_error_abort_hook(void (*hook)()) { abort_hook = hook; }

std::string error_line(const ErrorSubject& subject, const std::string& message) {
  // Holds the longest prefix: 62 fixed characters, two 32-bit numbers of up to 11 each and the
  // terminator make 85.
  char head[96];
  std::snprintf(head, sizeof head,
                "ERROR in some action of some event for object %d, instance id %d: ",
                subject.object_index, subject.instance_id);
  return head + message;
}

void report_error(const std::string& message, bool fatal) {
  ErrorSubject subject = subject_source ? subject_source() : ErrorSubject{};
  std::string line = error_line(subject, message);
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  // Pushes the line out before the hook runs.
  std::fflush(stdout);
  if (fatal) std::exit(1);  // a failure is never reported as success
  if (abort_hook) abort_hook();
}

}  // namespace engine
