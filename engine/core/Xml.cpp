#include "core/Xml.h"

#include "core/FileSystem.h"
#include "core/Log.h"

#include <string>
#include <strings.h>

namespace kyrcore {
namespace {

constexpr const char* kSource = "Source\\Xml";

// The place of the fault as TinyXML counts it, from 1; an empty document has none.
std::string ErrorPlace(const TiXmlDocument& doc) {
  if (doc.ErrorRow() <= 0) return "";
  return " at line " + std::to_string(doc.ErrorRow()) + ", column " + std::to_string(doc.ErrorCol());
}

}  // namespace

bool LoadXmlFile(TiXmlDocument& doc, const char* gamePath) {
  std::string text;
  if (!ReadWholeFile(gamePath, text)) return false;
  // TinyXML can step over the terminator inside a cut multi-byte sequence at the end of the text;
  // a few more zero bytes stop it there.
  text.append(4, '\0');
  doc.Clear();
  // The document carries its file's name, for log lines about its elements.
  doc.SetValue(gamePath);
  // A tab is one column, as editors count the characters of a line.
  doc.SetTabSize(1);
  doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  const std::string file = std::string("XML file \"") + gamePath + "\"";
  if (doc.Error()) {
    Report(kSource, __LINE__, file + ErrorPlace(doc) + ": " + doc.ErrorDesc());
    return false;
  }
  if (!doc.RootElement()) {
    Report(kSource, __LINE__, file + ": no root element");
    return false;
  }
  return true;
}

TiXmlElement* FirstChildElementNoCase(TiXmlNode* parent, const char* name) {
  if (!parent || !name) return nullptr;
  for (TiXmlElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement())
    if (strcasecmp(e->Value(), name) == 0) return e;
  return nullptr;
}

TiXmlElement* NextSiblingElementNoCase(TiXmlElement* element, const char* name) {
  if (!element || !name) return nullptr;
  for (TiXmlElement* e = element->NextSiblingElement(); e; e = e->NextSiblingElement())
    if (strcasecmp(e->Value(), name) == 0) return e;
  return nullptr;
}

const char* AttributeNoCase(const TiXmlElement* element, const char* name) {
  if (!element || !name) return nullptr;
  for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
    if (strcasecmp(a->Name(), name) == 0) return a->Value();
  return nullptr;
}

std::string DescribeElement(const TiXmlElement* element) {
  if (!element) return "no element";
  std::string text =
      std::string("element ") + element->Value() + " (line " + std::to_string(element->Row()) + ")";
  const TiXmlDocument* doc = element->GetDocument();
  if (doc && doc->Value() && *doc->Value()) text += std::string(" in ") + doc->Value();
  return text;
}

}  // namespace kyrcore
