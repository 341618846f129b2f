/*
 * Turns XML attributes into typed values, changes the colour and opacity of an object's meshes,
 * and shuffles lists. The single-attribute readers share one contract: a missing attribute returns
 * false and leaves the output alone, so a caller can put its default there first. The position and
 * rectangle readers are built on them and inherit that, field by field. The mesh helpers report a
 * null object to the log and return false.
 */
#include "base/Useful.h"

#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "gui/LayoutRead.h"

#include <cstdlib>
#include <utility>

// Text that does not start with a number reads as 0 and still returns true, because atof reports
// no error.
bool ReadAttrFloat(const TiXmlElement* element, float* out, const MString& name) {
  const char* text = kyrcore::AttributeNoCase(element, name.c_str());
  if (!text) return false;
  *out = static_cast<float>(std::atof(text));
  return true;
}

bool ReadAttrInt(const TiXmlElement* element, int* out, const MString& name) {
  const char* text = kyrcore::AttributeNoCase(element, name.c_str());
  if (!text) return false;
  *out = std::atoi(text);
  return true;
}

// An attribute that is present but empty does overwrite the output, yet returns false like a
// missing one.
bool ReadAttrString(const TiXmlElement* element, MString* out, const MString& name) {
  const char* text = kyrcore::AttributeNoCase(element, name.c_str());
  if (!text) return false;
  *out = text;
  return !out->IsEmpty();
}

// The result says whether the attribute exists, not what it holds: any text outside the four
// spellings, "yes" for example, stores false and returns true.
bool ReadAttrBool(const TiXmlElement* element, bool* out, const MString& name) {
  MString text;
  const char* value = kyrcore::AttributeNoCase(element, name.c_str());
  if (!value) return false;
  text = value;
  *out = text == "1" || text == "TRUE" || text == "true" || text == "True";
  return true;
}

// True means only that the element exists; a coordinate without its attribute keeps the caller's
// value.
bool ReadAttrXYZ(const TiXmlElement* element, kyrmath::Vec3* out) {
  if (!element) return false;
  ReadAttrFloat(element, &out->x, "X");
  ReadAttrFloat(element, &out->y, "Y");
  ReadAttrFloat(element, &out->z, "Z");
  return true;
}

bool ReadAttrRect(const TiXmlElement* element, kyrmath::Rect2* out) {
  if (!element) return false;
  ReadAttrFloat(element, &out->left, "left");
  ReadAttrFloat(element, &out->top, "top");
  ReadAttrFloat(element, &out->right, "right");
  ReadAttrFloat(element, &out->bottom, "bottom");
  // Every other write of a rectangle keeps its size derived from the edges; so does this one.
  out->width = out->right - out->left;
  out->height = out->bottom - out->top;
  return true;
}

kyrmath::Rect2 ReadRect(const TiXmlElement* element) {
  float left = 0, top = 0, right = 0, bottom = 0;
  // The presence of "left" alone selects the edge form. Otherwise the size form applies, where x =
  // 10 and w = 30 give a right edge of 40.
  if (kyrcore::AttributeNoCase(element, "left")) {
    ReadAttrFloat(element, &left, "left");
    ReadAttrFloat(element, &top, "top");
    ReadAttrFloat(element, &right, "right");
    ReadAttrFloat(element, &bottom, "bottom");
  } else {
    ReadAttrFloat(element, &left, "x");
    ReadAttrFloat(element, &top, "y");
    float w = 0, h = 0;
    if (ReadAttrFloat(element, &w, "w")) right = w + left;
    if (ReadAttrFloat(element, &h, "h")) bottom = h + top;
  }
  return kyrmath::Rect2(left, top, right, bottom);
}

int ReadTextOrientation(const TiXmlElement* element) { return kyrgame::LayoutOrientation(element); }

namespace {
constexpr const char* kSource = "Include\\Useful";
}  // namespace

bool SetColor(kyrgame::CStaticObject3D* object, float r, float g, float b, float a) {
  if (!object) {
    kyrcore::Report(kSource, __LINE__, "Null object in SetColor");
    return false;
  }
  kyrcore::CMesh& mesh = object->GetMesh();
  const kyrmath::Vec4 colour(r, g, b, a);
  for (int i = 0; i < mesh.GetSubMeshCount(); ++i) {
    // Each sub-mesh is read into a local, changed and written back, so its other fields keep their
    // values.
    kyrcore::CSubMesh sub;
    if (FAILED(mesh.GetSubMesh(i, sub))) {
      kyrcore::Report(kSource, __LINE__, "Error in SetColor");
      return false;
    }
    sub.Diffuse = colour;
    sub.Ambient = colour;
    if (FAILED(mesh.SetSubMesh(i, sub))) {
      kyrcore::Report(kSource, __LINE__, "Error in SetColor");
      return false;
    }
  }
  return true;
}

bool SetAlpha(kyrgame::CStaticObject3D* object, float alpha) {
  if (!object) {
    kyrcore::Report(kSource, __LINE__, "Null object in SetAlpha");
    return false;
  }
  if (alpha <= 0.0f) alpha = 0.0f;
  if (alpha >= 1.0f) alpha = 1.0f;
  object->GetMesh().SetAlphaAll(alpha);
  return true;
}

// The modulus i + 1 lets an entry stay where it is. A list of n values takes n - 1 random draws,
// and an empty or single-entry list takes none.
void Shuffle(std::vector<int>& values) {
  for (size_t i = 1; i < values.size(); ++i)
    std::swap(values[i], values[static_cast<size_t>(kyrcore::Rand()) % (i + 1)]);
}
