// Checks the #include lines of one layer's folder: every quoted include that
// names a path ("runtime/objects.h") must lie in a layer the folder reaches;
// an object class header ("runtime/objects/obj_skeleton.h") lies in the
// layer of the folder whose objects.txt names the object (object_owners.h);
// a bare name ("bench_generated.h") is the file's own folder or the build's.
// Angle-bracket includes are the system's and are not checked.
#pragma once

#include <string>
#include <vector>

#include "tools/layers/layer_table.h"

namespace layers {

// One line per refused include, "<file>:<line>: ..." with the file relative
// to the root; empty when the folder keeps to its layers. Looks at .h, .hpp,
// .cpp, .cc, .inc and .def files under root/<layer>, leaving out the folders
// of other layers inside it.
std::vector<std::string> check_layer(const LayerTable& table, const std::string& root,
                                     const std::string& layer);

}  // namespace layers
