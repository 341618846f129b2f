#pragma once
// Small helpers over TinyXML: loading a game file and looking elements and attributes up ignoring case.
#include <tinyxml.h>

namespace kyrcore {

// Loads a game path (backslashes, any case) into doc; false on a missing or malformed file.
bool LoadXmlFile(TiXmlDocument& doc, const char* gamePath);

TiXmlElement* FirstChildElementNoCase(TiXmlNode* parent, const char* name);
TiXmlElement* NextSiblingElementNoCase(TiXmlElement* element, const char* name);
const char* AttributeNoCase(const TiXmlElement* element, const char* name);

}  // namespace kyrcore
