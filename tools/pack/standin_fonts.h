// Stand-in font baking until the font baker library lands: the game's four
// fonts rasterised with FreeType at 96 dpi, in table order.
#pragma once

#include <vector>

#include "engine/resources/resource_store.h"

namespace tamberlow_pack {

std::vector<engine::Font> bake_standin_fonts();

}  // namespace tamberlow_pack
