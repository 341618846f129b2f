#pragma once
// SInitSoundInfo: what a layout file says of one sound: the file to load, its volume and its priority.
#include "core/MString.h"

namespace kyrsound {

struct SInitSoundInfo {
  kyrcore::MString FileName;
  float Volume = 1.0f;
  int Prioritet = 0;
};

}  // namespace kyrsound
