/*
 * Turns a font's name or description file into a face a CFont can draw with. Both entry points
 * read descriptions through ReadDescription, which also loads the TTF, so an entry in mResources
 * has had its TTF accepted by FreeType. CreateFont then settles size and weight and looks for a
 * live face under a key built from all that shapes it. TTF bytes are kept as long as the manager,
 * while faces are held weakly.
 */
#include "render/FontManager.h"

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "render/FontFace.h"
#include "render/ResourcePath.h"
#include "render/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <strings.h>

namespace kyrcore {

namespace {

constexpr int kMaxFontSize = 256;

// "Data\Font\Font_interface.xml" becomes "font_interface", so registered names match without
// regard to case.
std::string LowerName(const char* file) {
  std::string name = ResourceBaseName(file);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// The whole text must be a decimal number: "24px" and "" are refused. On false out keeps its
// value, which leaves a caller's default in place.
bool ReadInt(const TiXmlElement* e, const char* name, int min, int max, int& out) {
  const char* text = AttributeNoCase(e, name);
  if (!text) return false;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || v < min || v > max) return false;
  out = static_cast<int>(v);
  return true;
}

// A character written as itself ("@", one UTF-8 character) or as "U+2665".
bool ReadCodePoint(const char* text, uint32_t& out) {
  if (!text || !*text) return false;
  if ((text[0] == 'U' || text[0] == 'u') && text[1] == '+') {
    char* end = nullptr;
    // "U+" with no digits stops at text + 2 and is refused, as is trailing text. A lone "U" never
    // gets here and is read as the letter itself.
    const unsigned long v = std::strtoul(text + 2, &end, 16);
    if (end == text + 2 || *end != 0 || v == 0 || v > 0x10FFFF) return false;
    out = static_cast<uint32_t>(v);
    return true;
  }
  const char* c = text;
  out = NextCodePoint(c);
  return *c == 0 && out != 0;
}

bool ReadSwaps(const TiXmlElement* root, GlyphSwaps& swaps) {
  for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (strcasecmp(e->Value(), "Glyph") != 0) continue;
    uint32_t from = 0, to = 0;
    if (!ReadCodePoint(AttributeNoCase(e, "char"), from) || !ReadCodePoint(AttributeNoCase(e, "shows"), to))
      return false;
    // When a character is listed twice the later element wins.
    swaps[from] = to;
  }
  return true;
}

// The map is sorted, so the same swaps give the same key whatever their order in the XML. '@'
// shown as U+2665 gives "|64>9829".
std::string SwapsKey(const GlyphSwaps& swaps) {
  std::string key;
  for (const auto& [from, to] : swaps) key += "|" + std::to_string(from) + ">" + std::to_string(to);
  return key;
}

// Returns E_FAIL so that a caller can log and fail in one statement.
long ReportFont(const char* what, const char* file, const std::string& error) {
  InitError("%s \"%s\": %s", what, file ? file : "(null)", error.c_str());
  ErrorAddFileAndLine("Source\\FontManager", __LINE__);
  AddDebugError();
  return E_FAIL;
}

}  // namespace

CFontManager::CFontManager() : mFreeType(CreateFreeType()) {}
CFontManager::~CFontManager() = default;

bool CFontManager::ReadDescription(const char* file, SDescription& out, std::string& error) {
  TiXmlDocument doc;
  if (!file || !LoadXmlFile(doc, file)) {
    error = "missing or malformed";
    return false;
  }
  const TiXmlElement* root = doc.RootElement();
  const char* ttf = AttributeNoCase(root, "ttf");
  int bold = 0;
  if (strcasecmp(root->Value(), "Font") != 0 || !ttf || !*ttf ||
      !ReadInt(root, "size", 1, kMaxFontSize, out.Size)) {
    error = "needs <Font ttf=\"...\" size=\"1..256\"/>";
    return false;
  }
  // A missing attribute means not bold; one that is present but malformed fails the whole
  // description.
  if (AttributeNoCase(root, "bold") && !ReadInt(root, "bold", 0, 1, bold)) {
    error = "bold is 0 or 1";
    return false;
  }
  out.Bold = bold != 0;
  if (!ReadSwaps(root, out.Swaps)) {
    error = "a <Glyph char=\"...\" shows=\"...\"/> needs one character or U+hex in each";
    return false;
  }
  if (!IsDataFileName(ttf, file)) {
    error = "its TTF lies outside the game's Data folder";
    return false;
  }
  // A bare TTF name is taken from the description's own folder: "DejaVuSans.ttf" in
  // "Data\Font\Font_interface.xml" gives "Data\Font\DejaVuSans.ttf". A ttf with a folder of its
  // own is used as it stands.
  std::string folder(file, ResourceBaseName(file) - file);
  out.Ttf = ResourceBaseName(ttf) == ttf ? folder + ttf : std::string(ttf);
  if (!LoadTtf(out.Ttf)) {
    error = "its TTF \"" + out.Ttf + "\" is missing or not a font";
    return false;
  }
  return true;
}

// Null when the file cannot be read or is no font. Failures are not stored, so the next call tries
// the file again.
std::shared_ptr<const std::string> CFontManager::LoadTtf(const std::string& path) {
  std::string key = ResolvePath(path.c_str());
  auto found = mTtfs.find(key);
  if (found != mTtfs.end()) return found->second;
  auto bytes = std::make_shared<std::string>();
  if (!ReadWholeFile(path.c_str(), *bytes)) return nullptr;
  std::shared_ptr<const std::string> ttf = bytes;
  // A face made now tells whether FreeType accepts the file.
  if (!CFontFace(mFreeType, ttf, 16, false).IsValid(1)) return nullptr;
  mTtfs[key] = ttf;
  return ttf;
}

long CFontManager::AddResourceFont(const char* description) {
  SDescription d;
  std::string error;
  if (!ReadDescription(description, d, error)) return ReportFont("Can't add font", description, error);
  mResources[LowerName(description)] = d;
  return S_OK;
}

long CFontManager::CreateFont(CFont& font, const char* name, int height, bool bold) {
  if (!name || !*name) return ReportFont("Can't create font", name, "no name");
  // A layout's font name is a file of the fonts' folder.
  if (ResourceBaseName(name) != name) return ReportFont("Can't create font", name, "not a name of Data\\Font");
  std::string key = LowerName(name);
  if (mResources.find(key) == mResources.end()) {
    std::string file = std::string("Data\\Font\\") + name + ".xml";
    // Read into a local first, so that a failed description leaves no entry that a later call
    // would take for a registered font.
    SDescription d;
    std::string error;
    if (!ReadDescription(file.c_str(), d, error)) return ReportFont("Can't create font", name, error);
    mResources[key] = d;
  }
  const SDescription& d = mResources[key];
  // A height of 300 is cut to 256; zero or less takes the description's size.
  int size = height > 0 ? std::min(height, kMaxFontSize) : d.Size;
  // The caller can make a font bold but cannot undo a bold description.
  bool heavy = bold || d.Bold;
  // Holds everything the face is built from, as in "<path>|24|r|64>9829". Whatever else comes to
  // shape a face must join the key, or unlike fonts would share one.
  std::string faceKey =
      ResolvePath(d.Ttf.c_str()) + "|" + std::to_string(size) + (heavy ? "|b" : "|r") + SwapsKey(d.Swaps);
  // A key not seen before gets an empty weak pointer here, which locks to null just as a face
  // already released does; both are made anew below.
  std::shared_ptr<CFontFace> face = mFaces[faceKey].lock();
  if (!face) {
    face = std::make_shared<CFontFace>(mFreeType, LoadTtf(d.Ttf), size, heavy, d.Swaps);
    mFaces[faceKey] = face;
  }
  font.Assign(face);
  return S_OK;
}

}  // namespace kyrcore
