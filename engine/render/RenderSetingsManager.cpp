/*
 * Reads named render settings and vertex layouts from XML and hands them out by index.
 * LoadSetingsFromXml walks the children of the root, lets ReadSeting or ReadDeclaration fill an
 * entry that starts from its struct's defaults, and collects the results in local lists. Those
 * lists replace the members after the last entry has been read, so a bad entry leaves the loaded
 * settings as they were. Callers look up an id by name once and then fetch the entry by id.
 */
#include "render/RenderSetingsManager.h"

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "render/RenderStates.h"

#include <cstdlib>
#include <string>
#include <strings.h>

namespace kyrcore {

namespace {

struct SNamedValue {
  const char* Name;
  uint32_t Value;
};

const SNamedValue kBlends[] = {{"ZERO", BLEND_ZERO},           {"ONE", BLEND_ONE},
                               {"SRCCOLOR", BLEND_SRCCOLOR},   {"INVSRCCOLOR", BLEND_INVSRCCOLOR},
                               {"SRCALPHA", BLEND_SRCALPHA},   {"INVSRCALPHA", BLEND_INVSRCALPHA},
                               {"DESTALPHA", BLEND_DESTALPHA}, {"INVDESTALPHA", BLEND_INVDESTALPHA},
                               {"DESTCOLOR", BLEND_DESTCOLOR}, {"INVDESTCOLOR", BLEND_INVDESTCOLOR}};

const SNamedValue kCompares[] = {{"NEVER", CMP_NEVER},
                                 {"LESS", CMP_LESS},
                                 {"EQUAL", CMP_EQUAL},
                                 {"LESSEQUAL", CMP_LESSEQUAL},
                                 {"GREATER", CMP_GREATER},
                                 {"NOTEQUAL", CMP_NOTEQUAL},
                                 {"GREATEREQUAL", CMP_GREATEREQUAL},
                                 {"ALWAYS", CMP_ALWAYS}};

const SNamedValue kTextureOps[] = {{"DISABLE", TOP_DISABLE},       {"SELECTARG1", TOP_SELECTARG1},
                                   {"SELECTARG2", TOP_SELECTARG2}, {"MODULATE", TOP_MODULATE},
                                   {"MODULATE2X", TOP_MODULATE2X}, {"ADD", TOP_ADD}};

// One accepted word: another cull mode in the file is an error, since the renderer culls nothing.
const SNamedValue kCulls[] = {{"NONE", CULL_NONE}};

// Vertex parts in the order a declaration lists them, with their sizes in bytes.
enum EVertexPart { kPartPosition, kPartNormal, kPartDiffuse, kPartTexCoord };
const SNamedValue kParts[] = {
    {"XYZ", kPartPosition}, {"NORMAL", kPartNormal}, {"DIFFUSE", kPartDiffuse}, {"TEX1", kPartTexCoord}};
// Indexed by EVertexPart, so both must keep the same order.
const int kPartSizes[] = {12, 12, 4, 8};

// Reads one entry; false (with the reason in error) for a value that is not understood.
class CEntryReader {
public:
  CEntryReader(const TiXmlElement* element, MString& error) : mElement(element), mError(error) {}

  // The current value goes in as the start value, so an absent attribute keeps the default. Values
  // other than 0 and 1 are refused by the maximum of 1.
  bool Bool(const char* name, bool& out) {
    uint32_t v = out ? 1 : 0;
    if (!Number(name, v, 1)) return false;
    out = v != 0;
    return true;
  }

  // Base 0 takes decimal, hexadecimal and octal: "0x80" gives 128 and "010" gives 8. Empty text,
  // trailing characters and values above max fail; an absent attribute succeeds and leaves out
  // alone.
  bool Number(const char* name, uint32_t& out, uint32_t max) {
    const char* text = AttributeNoCase(mElement, name);
    if (!text) return true;
    char* end = nullptr;
    unsigned long v = std::strtoul(text, &end, 0);
    if (end == text || *end != 0 || v > max) return Fail(name, text);
    out = static_cast<uint32_t>(v);
    return true;
  }

  // The table's length is deduced from the array, so a new row needs no other change. Names match
  // in either case, and an absent attribute keeps the default as in Number.
  template <std::size_t N>
  bool Named(const char* name, const SNamedValue (&table)[N], uint32_t& out) {
    const char* text = AttributeNoCase(mElement, name);
    if (!text) return true;
    for (const SNamedValue& entry : table) {
      if (strcasecmp(entry.Name, text) == 0) {
        out = entry.Value;
        return true;
      }
    }
    return Fail(name, text);
  }

private:
  bool Fail(const char* name, const char* text) {
    mError.Format("bad value \"%s\" of %s", text, name);
    return false;
  }

  const TiXmlElement* mElement;
  MString& mError;
};

// The chain stops at the first bad value, so error describes that one. The cull word is checked
// but goes to a local, because SRenderSeting has no field for it.
bool ReadSeting(const TiXmlElement* e, SRenderSeting& s, MString& error) {
  CEntryReader r(e, error);
  uint32_t cull = CULL_NONE;
  return r.Bool("Blend", s.Blend) && r.Named("SrcBlend", kBlends, s.SrcBlend) &&
         r.Named("DestBlend", kBlends, s.DestBlend) && r.Bool("DepthTest", s.DepthTest) &&
         r.Bool("DepthWrite", s.DepthWrite) && r.Named("DepthFunc", kCompares, s.DepthFunc) &&
         r.Bool("AlphaTest", s.AlphaTest) && r.Number("AlphaRef", s.AlphaRef, 255) &&
         r.Named("AlphaFunc", kCompares, s.AlphaFunc) && r.Bool("Lighting", s.Lighting) &&
         r.Named("ColorOp", kTextureOps, s.ColorOp) && r.Named("AlphaOp", kTextureOps, s.AlphaOp) &&
         r.Named("Cull", kCulls, cull);
}

// Gives the parts their offsets in the order listed, with Stride as the running end of the vertex.
// "XYZ DIFFUSE TEX1" puts Position at 0, Diffuse at 12 and TexCoord at 16, and ends with a Stride
// of 24. d must come in with its defaults, since an offset of 0 or more counts as already listed.
bool ReadDeclaration(const TiXmlElement* e, SVertexDeclaration& d, MString& error) {
  const char* parts = AttributeNoCase(e, "Parts");
  if (!parts) {
    error = "no Parts";
    return false;
  }
  std::string list(parts);
  std::size_t pos = 0;
  while (pos < list.size()) {
    std::size_t end = list.find(' ', pos);
    if (end == std::string::npos) end = list.size();
    std::string part = list.substr(pos, end - pos);
    pos = end + 1;
    // Doubled or leading spaces give empty pieces, which are skipped.
    if (part.empty()) continue;
    // Same order as EVertexPart, whose values index this array.
    int* offsets[] = {&d.Position, &d.Normal, &d.Diffuse, &d.TexCoord};
    bool known = false;
    for (const SNamedValue& entry : kParts) {
      if (strcasecmp(entry.Name, part.c_str()) != 0) continue;
      // Leaving with known still false makes a repeated part fail just like an unknown one.
      if (*offsets[entry.Value] >= 0) break;  // listed twice
      *offsets[entry.Value] = d.Stride;
      d.Stride += kPartSizes[entry.Value];
      known = true;
    }
    if (!known) {
      error.Format("bad vertex part \"%s\"", part.c_str());
      return false;
    }
  }
  if (d.Position < 0) {
    error = "no XYZ part";
    return false;
  }
  return true;
}

template <class T>
int FindByName(const std::vector<T>& list, const char* name) {
  if (!name) return -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Name == name) return static_cast<int>(i);
  return -1;
}

// Overwrites an entry of the same name in place, so its id and the ids of the others stay the same
// when a file is added to the loaded ones.
template <class T>
void Store(std::vector<T>& list, const T& item) {
  int id = FindByName(list, item.Name.c_str());
  if (id >= 0) list[id] = item;
  else
    list.push_back(item);
}

// Returns the failure status so that the loader can report and leave in one statement.
long ReportBadEntry(const char* file, const TiXmlElement* e, const MString& error) {
  InitError("Render setings \"%s\", line %d, <%s>: %s.", file, e->Row(), e->Value(), error.c_str());
  ErrorAddFileAndLine("Source\\RenderSetingsManager", __LINE__);
  AddDebugError();
  return E_FAIL;
}

// The file held no settings to use; the XML reader has said what was wrong inside it, if anything.
long ReportNotLoaded(const std::string& what) {
  Report("Source\\RenderSetingsManager", __LINE__, "Can't load render setings " + what + ".");
  return E_FAIL;
}

}  // namespace

long CRenderSetingsManager::LoadSetingsFromXml(const char* file, int replace) {
  TiXmlDocument doc;
  if (!file) return ReportNotLoaded("(no file named)");
  if (!FileExists(file)) return ReportNotLoaded("\"" + ResolvePath(file) + "\": the file is missing");
  if (!LoadXmlFile(doc, file)) return ReportNotLoaded("\"" + std::string(file) + "\"");
  // When adding, the work starts from a copy of the loaded lists, so names from this file can
  // overwrite known ones without touching the members yet.
  std::vector<SRenderSeting> setings = replace ? std::vector<SRenderSeting>() : mSetings;
  std::vector<SVertexDeclaration> declarations = replace ? std::vector<SVertexDeclaration>() : mDeclarations;
  MString error;
  for (TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* name = AttributeNoCase(e, "Name");
    if (!name || !*name) return ReportBadEntry(file, e, "no Name");
    if (strcasecmp(e->Value(), "RenderSeting") == 0) {
      SRenderSeting seting;
      seting.Name = name;
      if (!ReadSeting(e, seting, error)) return ReportBadEntry(file, e, error);
      Store(setings, seting);
    } else if (strcasecmp(e->Value(), "Declaration") == 0) {
      SVertexDeclaration declaration;
      declaration.Name = name;
      if (!ReadDeclaration(e, declaration, error)) return ReportBadEntry(file, e, error);
      Store(declarations, declaration);
    } else {
      return ReportBadEntry(file, e, "unknown element");
    }
  }
  // From here on pointers obtained from GetRenderSeting or GetDeclaration are dangling, because
  // the old vectors are freed. After a replacing load, an old id may also stand for a different
  // entry.
  mSetings = std::move(setings);
  mDeclarations = std::move(declarations);
  return S_OK;
}

int CRenderSetingsManager::GetRenderSetingID(const char* name) const { return FindByName(mSetings, name); }

int CRenderSetingsManager::GetDeclarationID(const char* name) const { return FindByName(mDeclarations, name); }

// The range check also covers the -1 that a failed name lookup gives, so a caller may pass that
// result straight on.
const SRenderSeting* CRenderSetingsManager::GetRenderSeting(int id) const {
  return id >= 0 && id < static_cast<int>(mSetings.size()) ? &mSetings[id] : nullptr;
}

const SVertexDeclaration* CRenderSetingsManager::GetDeclaration(int id) const {
  return id >= 0 && id < static_cast<int>(mDeclarations.size()) ? &mDeclarations[id] : nullptr;
}

}  // namespace kyrcore
