#pragma once
// Readers of the widget settings in layout files. Element and attribute names are matched ignoring
// letter case; an absent attribute, or a number that does not parse, leaves the value as it was and
// the reader returns false.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <cstdint>
#include <string>

class TiXmlElement;

namespace kyrgame {

const TiXmlElement* LayoutChild(const TiXmlElement* element, const char* name);
bool LayoutFloat(const TiXmlElement* element, const char* name, float& out);
bool LayoutInt(const TiXmlElement* element, const char* name, int& out);
// Decimal or 0x... hexadecimal (colours are written as 0xAARRGGBB).
bool LayoutDword(const TiXmlElement* element, const char* name, uint32_t& out);
bool LayoutString(const TiXmlElement* element, const char* name, kyrcore::MString& out);
// As LayoutFloat and LayoutInt, for values a widget can only use inside min..max: a value outside
// (or not a number) is logged with the file, the element and its row, and out is left as it was.
bool LayoutFloatInRange(const TiXmlElement* element, const char* name, float min, float max, float& out);
bool LayoutIntInRange(const TiXmlElement* element, const char* name, int min, int max, int& out);
// Where an element is, for log lines: the layout file's name, the element's name and its row.
std::string LayoutWhere(const TiXmlElement* element);
// "x", "y", "z"; the attributes present overwrite their component.
bool LayoutXYZ(const TiXmlElement* element, kyrmath::Vec3& out);
// "left", "top", "right", "bottom" (missing ones 0), or when "left" is absent "x", "y", "w", "h"
// (right = x + w, bottom = y + h; a missing w or h gives 0). Scales 1.
kyrmath::Rect2 LayoutRect(const TiXmlElement* element);
// "VOrientation" TOP / CENTER / BOTTOM and "HOrientation" LEFT / CENTER / RIGHT as the text orientation
// flags (vertical 0 / 4 / 8 or-ed with horizontal 0 / 1 / 2); other words and absent ones give CENTER.
int LayoutOrientation(const TiXmlElement* element);

}  // namespace kyrgame
