/*
 * Reads typed values from XML attributes whose names match in any case. The single-value readers
 * share one contract: a null element, a missing attribute or text that does not parse returns
 * false and leaves the output untouched. Callers can therefore set defaults first and pass on
 * LayoutChild's result without a null check. The ranged readers also refuse values outside their
 * limits, with a warning that names the place in the layout.
 */
#include "gui/LayoutRead.h"

#include "core/Log.h"
#include "core/Xml.h"

#include <cmath>
#include <cstdlib>

#include <tinyxml.h>

namespace kyrgame {

const TiXmlElement* LayoutChild(const TiXmlElement* element, const char* name) {
  return element ? kyrcore::FirstChildElementNoCase(const_cast<TiXmlElement*>(element), name) : nullptr;
}

namespace {

const char* Attribute(const TiXmlElement* element, const char* name) {
  return element ? kyrcore::AttributeNoCase(element, name) : nullptr;
}

}  // namespace

// Parsing stops at the first character that does not fit, so "12px" gives 12, while text with no
// leading number leaves end at the start and fails. "nan" and "inf" are accepted here;
// LayoutFloatInRange refuses NaN.
bool LayoutFloat(const TiXmlElement* element, const char* name, float& out) {
  const char* text = Attribute(element, name);
  if (!text) return false;
  char* end = nullptr;
  const float value = std::strtof(text, &end);
  if (end == text) return false;
  out = value;
  return true;
}

bool LayoutInt(const TiXmlElement* element, const char* name, int& out) {
  const char* text = Attribute(element, name);
  if (!text) return false;
  char* end = nullptr;
  // Always base 10: "010" is 10, and "0x10" stops at the x and gives 0. Hexadecimal values need
  // LayoutDword.
  const long value = std::strtol(text, &end, 10);
  if (end == text) return false;
  out = static_cast<int>(value);
  return true;
}

bool LayoutDword(const TiXmlElement* element, const char* name, uint32_t& out) {
  const char* text = Attribute(element, name);
  if (!text) return false;
  char* end = nullptr;
  // Base 0 takes the base from the prefix: "0xFF" is hexadecimal, "010" is octal 8, anything else
  // decimal. The unsigned parse lets colours such as 0xFF000000 through whole.
  const unsigned long value = std::strtoul(text, &end, 0);
  if (end == text) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

std::string LayoutWhere(const TiXmlElement* element) {
  if (!element) return "(no element)";
  const TiXmlDocument* doc = element->GetDocument();
  const char* file = doc && doc->Value() && *doc->Value() ? doc->Value() : "(layout)";
  return std::string("\"") + file + "\" <" + element->Value() + "> row " + std::to_string(element->Row());
}

namespace {

// Call it only after the attribute was found, since its text is appended to a std::string, which
// must not be given null. It returns false so that callers can return its result directly.
bool OutOfRange(const TiXmlElement* element, const char* name, const char* range, int line) {
  kyrcore::Report("Source\\GUI\\LayoutRead", line,
                  std::string(name) + "=\"" + Attribute(element, name) + "\" of " + LayoutWhere(element) +
                      " is outside " + range + ", not used",
                  kyrcore::LogLevel::Warning);
  return false;
}

}  // namespace

bool LayoutFloatInRange(const TiXmlElement* element, const char* name, float min, float max, float& out) {
  // Parsed into a local so that a refused value never reaches out.
  float value = 0.0f;
  if (!LayoutFloat(element, name, value)) return false;
  // Written this way round, a NaN fails the test too.
  if (!(value >= min && value <= max)) {
    const std::string range = std::to_string(min) + ".." + std::to_string(max);
    return OutOfRange(element, name, range.c_str(), __LINE__);
  }
  out = value;
  return true;
}

bool LayoutIntInRange(const TiXmlElement* element, const char* name, int min, int max, int& out) {
  const char* text = Attribute(element, name);
  if (!text) return false;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text) return false;
  // Tested before narrowing to int: where long has 64 bits, 4294967297 would otherwise turn into 1
  // and pass.
  if (value < min || value > max)
    return OutOfRange(element, name, (std::to_string(min) + ".." + std::to_string(max)).c_str(), __LINE__);
  out = static_cast<int>(value);
  return true;
}

// An attribute that is present but empty counts as given and replaces out.
bool LayoutString(const TiXmlElement* element, const char* name, kyrcore::MString& out) {
  const char* text = Attribute(element, name);
  if (!text) return false;
  out = text;
  return true;
}

// True means only that the element exists; each missing coordinate keeps its earlier value.
bool LayoutXYZ(const TiXmlElement* element, kyrmath::Vec3& out) {
  if (!element) return false;
  LayoutFloat(element, "x", out.x);
  LayoutFloat(element, "y", out.y);
  LayoutFloat(element, "z", out.z);
  return true;
}

kyrmath::Rect2 LayoutRect(const TiXmlElement* element) {
  float left = 0, top = 0, right = 0, bottom = 0;
  // The "left" attribute alone chooses the form. Without it the other edge names are ignored and
  // x, y, w, h are read: x 100 with w 50 gives right 150. A null element gives all zeros.
  if (element && kyrcore::AttributeNoCase(element, "left")) {
    LayoutFloat(element, "left", left);
    LayoutFloat(element, "top", top);
    LayoutFloat(element, "right", right);
    LayoutFloat(element, "bottom", bottom);
  } else {
    LayoutFloat(element, "x", left);
    LayoutFloat(element, "y", top);
    float w = 0, h = 0;
    if (LayoutFloat(element, "w", w)) right = left + w;
    if (LayoutFloat(element, "h", h)) bottom = top + h;
  }
  return kyrmath::Rect2(left, top, right, bottom);
}

// Vertical values use bits 2 and 3 and horizontal ones bits 0 and 1, so the two combine without
// clashing: TOP with RIGHT is 2. A missing or unknown word means centre, so a null element gives 4
// | 1 = 5.
int LayoutOrientation(const TiXmlElement* element) {
  kyrcore::MString vertical, horizontal;
  LayoutString(element, "VOrientation", vertical);
  LayoutString(element, "HOrientation", horizontal);
  int v = 4;
  if (vertical == "TOP") v = 0;
  else if (vertical == "BOTTOM")
    v = 8;
  int h = 1;
  if (horizontal == "LEFT") h = 0;
  else if (horizontal == "RIGHT")
    h = 2;
  return v | h;
}

}  // namespace kyrgame
