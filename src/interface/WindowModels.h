#pragma once
// The four window frames that several small windows share (the map warning, the purchase confirmations,
// the talent purchase) and draw as their backgrounds, and a small reader of x/y/z attributes.
#include "math/KyrMath.h"
#include "scene/SimpleObject.h"

class TiXmlElement;

extern CSimpleObject gModelWindow;
extern CSimpleObject gModelWindowWithoutLace;
extern CSimpleObject gModelMiniwindow;
extern CSimpleObject gModelMiniwindow02;

// Loads the four frames from "Interface.KYRM"; false when one of them fails (the others stay loaded).
bool LoadWindowModels();
void ReleaseWindowModels();

// The float attributes "x", "y", "z" (any case); a missing one gives 0.
kyrmath::Vec3 GetVec3FromXml(const TiXmlElement* element);
