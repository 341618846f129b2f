#include "core/Xml.h"

#include "core/FileSystem.h"

#include <string>
#include <strings.h>

namespace kyrcore {

bool LoadXmlFile(TiXmlDocument& doc, const char* gamePath) {
  std::string text;
  if (!ReadWholeFile(gamePath, text)) return false;
  // TinyXML can step over the terminator inside a cut multi-byte sequence at the end of the text;
  // a few more zero bytes stop it there.
  text.append(4, '\0');
  doc.Clear();
  // The document carries its file's name, for log lines about its elements.
  doc.SetValue(gamePath);
  doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  return !doc.Error() && doc.RootElement() != nullptr;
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

}  // namespace kyrcore
