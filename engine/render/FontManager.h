#pragma once
// CFontManager: the fonts the game registers and creates. A font description (Data\Font\<name>.xml)
// names a TTF beside it and a base pixel size: <Font ttf="DejaVuSans.ttf" size="24" bold="0"/>. Its
// <Glyph char="@" shows="U+2665"/> children draw a character as another glyph of the TTF.
// Faces of the same TTF, size and weight are shared by every CFont made from them.
#include "render/Font.h"
#include "render/FontFace.h"

#include <map>
#include <memory>
#include <string>

namespace kyrcore {

class CFontFace;
struct SFreeType;

class CFontManager {
public:
  CFontManager();
  ~CFontManager();

  // Registers the description under its base name ("Data\Font\Font_interface.xml" -> "Font_interface").
  // Negative (logged) when the description or its TTF is missing or malformed.
  long AddResourceFont(const char* description);
  // name: a registered font, else the description Data\Font\<name>.xml. height 0: the base size.
  long CreateFont(CFont& font, const char* name, int height, bool bold);

private:
  struct SDescription {
    std::string Ttf;  // game path of the TTF
    int Size = 0;
    bool Bold = false;
    GlyphSwaps Swaps;
  };
  bool ReadDescription(const char* file, SDescription& out, std::string& error);
  std::shared_ptr<const std::string> LoadTtf(const std::string& path);

  std::shared_ptr<SFreeType> mFreeType;
  std::map<std::string, SDescription> mResources;
  std::map<std::string, std::shared_ptr<const std::string>> mTtfs;
  std::map<std::string, std::weak_ptr<CFontFace>> mFaces;
};

}  // namespace kyrcore
