#pragma once
// Small helpers over TinyXML: loading a game file and looking elements and attributes up ignoring case.
#include <string>
#include <tinyxml.h>

namespace kyrcore {

// Loads a game path (backslashes, any case) into doc; false on a missing or malformed file. A malformed
// file is logged with its path, TinyXML's line and column and its reason, so that its author can find
// the fault; a missing one is left to the caller, who knows what the file was for.
bool LoadXmlFile(TiXmlDocument& doc, const char* gamePath);

TiXmlElement* FirstChildElementNoCase(TiXmlNode* parent, const char* name);
TiXmlElement* NextSiblingElementNoCase(TiXmlElement* element, const char* name);
const char* AttributeNoCase(const TiXmlElement* element, const char* name);

// Names an element for a log line about it: "element Goal1 (line 19) in Data\Levels\30.xml". A document
// parsed from text has no file, and the part after the line is left out.
std::string DescribeElement(const TiXmlElement* element);

}  // namespace kyrcore
