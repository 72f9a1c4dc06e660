// Which folder owns each object class: the objects.txt facts file that
// names the object ("object <name>" lines). The class header
// runtime/objects/<name>.h is generated into the runtime, but it belongs to
// the layer of that folder, so the include check treats an include of it as
// an include of that layer.
#pragma once

#include <map>
#include <string>

#include "tools/layers/layer_table.h"

namespace layers {

// The include path of an object class header ("runtime/objects/obj_x.h").
constexpr const char* object_class_folder = "runtime/objects/";

// Object name -> its facts file, relative to the root ('/'-separated), from
// every objects.txt under the layer folders of the table.
std::map<std::string, std::string> read_object_owners(const LayerTable& table,
                                                      const std::string& root);

}  // namespace layers
