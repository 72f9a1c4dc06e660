/*
 * Points the block reader at the running executable, with the shared store as target and
 * report_error as outlet.
 */
#include "engine/loop/error_report.h"
#include "engine/platform/platform.h"
#include "engine/resources/block_reader.h"

namespace engine {

bool load_resource_block() {
  return block::read_file(platform().executable_path(), resources(),
                          [](const std::string& message) { report_error(message); });
}

}  // namespace engine
