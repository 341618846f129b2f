#pragma once
// Attribute readers shared by every data file of the game, and the mesh colour helpers.
// Element and attribute names are matched ignoring letter case.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <vector>

#include <tinyxml.h>

namespace kyrgame {
class CStaticObject3D;
}

bool ReadAttrFloat(const TiXmlElement* element, float* out, const MString& name);
bool ReadAttrInt(const TiXmlElement* element, int* out, const MString& name);
bool ReadAttrString(const TiXmlElement* element, MString* out, const MString& name);
bool ReadAttrBool(const TiXmlElement* element, bool* out, const MString& name);
bool ReadAttrXYZ(const TiXmlElement* element, kyrmath::Vec3* out);
bool ReadAttrRect(const TiXmlElement* element, kyrmath::Rect2* out);
kyrmath::Rect2 ReadRect(const TiXmlElement* element);
int ReadTextOrientation(const TiXmlElement* element);

// Colour (r, g, b, a in 0..1) of every sub-mesh of the object's mesh; false for a null object or a
// sub-mesh that cannot be read or written (those before it stay changed).
bool SetColor(kyrgame::CStaticObject3D* object, float r, float g, float b, float a);
// Opacity of the whole mesh, clamped to 0..1; false for a null object.
bool SetAlpha(kyrgame::CStaticObject3D* object, float alpha);
// The game's shuffle: for i from 1 to n - 1, entry i swaps with entry rand mod (i + 1).
void Shuffle(std::vector<int>& values);
