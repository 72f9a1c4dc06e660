// The art manifest: one resource a line, fields separated by single spaces.
//   sprite <id> <name> <frames> <width> <height> <xorigin> <yorigin>
//          <bbox_left> <bbox_top> <bbox_right> <bbox_bottom> <png>
//   background <id> <name> <width> <height> <png>
// A sprite's PNG holds its frames side by side; PNG names are relative to
// the manifest.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/block_writer.h"

namespace tamberlow_pack {

// Reads the manifest and every picture it names; throws std::runtime_error
// naming the line at fault.
engine::block::BlockContents read_manifest(const std::string& path);

}  // namespace tamberlow_pack
