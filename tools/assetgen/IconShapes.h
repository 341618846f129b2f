#pragma once
// Silhouettes of the salon's icons (scissors, drop, comb, bowl, cup, bag, dryer, brush, bottle, check
// mark, half heart, medal, cloud, rays, a person; the paw and the bow are shared with the particle
// sprites). Each is built from pieces in the unit square (-0.5..0.5, y up), laid one after another: a
// solid piece adds to what is there, a hole piece cuts it away, so a later solid can fill a hole again.
#include "assetgen/Shape.h"

#include <string>
#include <vector>

namespace assetgen {

// The pieces of an icon shape; empty for a name that is not one.
std::vector<IconPiece> IconPieces(const std::string& name);
const char* IconShapeNames();
// Where an icon's label goes.
LabelBox IconLabel(const std::string& name);

}  // namespace assetgen
