/*
 * Turns one button element into a filled settings record. Load runs the section readers in turn;
 * each looks up its child elements without regard to case and writes into the record's fields and
 * arrays by state or sound index. Model names, alphas, speeds, callbacks and the caption are reset
 * before reading, while sounds, text styles and fonts are overwritten piece by piece and otherwise
 * keep what the record held. An absent section is therefore no error; Load returns false for a
 * null element only.
 */
#include "interface/ButtonModelParam.h"

#include "core/Log.h"
#include "base/Useful.h"
#include "core/Xml.h"

#include <cstdlib>

#include <tinyxml.h>

namespace {

// Layer and alpha names by state, and the model-name suffixes.
const char* const kStateNames[kButtonStateCount] = {"Default", "Active", "Down", "Disabled"};
// Indexed by state, so the order must follow the kButton constants: the base name "Play" gives
// Play, Play_S, Play_N and Play_D.
const char* const kStateSuffixes[kButtonStateCount] = {"", "_S", "_N", "_D"};

// Text and font children use "Disable" for the disabled state, and come in this order.
struct SStyleChild {
  const char* name;
  int state;
};
const SStyleChild kStyleChildren[kButtonStateCount] = {
    {"Default", kButtonDefault}, {"Active", kButtonActive}, {"Disable", kButtonDisabled}, {"Down", kButtonDown}};

struct SSoundChild {
  const char* name;
  int index;
};
// Up and Down stand in another order here than in the sound constants, so each entry carries its
// index: the "Up" element fills Sounds[2].
const SSoundChild kSoundChildren[kButtonSoundCount] = {{"Click", kButtonSoundClick},
                                                       {"Up", kButtonSoundUp},
                                                       {"Down", kButtonSoundDown},
                                                       {"DbClick", kButtonSoundDbClick}};

TiXmlElement* Child(const TiXmlElement* element, const char* name) {
  return kyrcore::FirstChildElementNoCase(const_cast<TiXmlElement*>(element), name);
}

// Colours and effects are written in decimal or as 0x... hexadecimal.
bool ReadAttrDword(const TiXmlElement* element, uint32_t* out, const char* name) {
  // Base 0 lets the prefix choose the radix: "255" and "0xFF" both give 255, and a leading zero
  // means octal. A missing attribute leaves *out alone and returns false, which LoadTexts uses to
  // tell whether a style was given.
  const char* text = kyrcore::AttributeNoCase(element, name);
  if (!text) return false;
  *out = static_cast<uint32_t>(std::strtoul(text, nullptr, 0));
  return true;
}

// An absent attribute keeps the old string, but one that is present and empty clears it.
void ReadString(const TiXmlElement* element, MString* out, const char* name) {
  if (const char* text = kyrcore::AttributeNoCase(element, name)) *out = text;
}

}  // namespace

SButtonModelParam::SButtonModelParam() {
  for (int s = 0; s < kButtonStateCount; ++s) {
    for (int k = 0; k < kButtonStateCount; ++k) Alpha[s][k] = s == k ? 1.0f : 0.0f;
    Speed[s] = kDefaultFadeSpeed;
  }
}

bool SButtonModelParam::Load(const TiXmlElement* element) {
  if (!element) {
    kyrcore::InitError("Null pointer RootTeg");
    kyrcore::ErrorAddFileAndLine("Source\\Interface\\ButtonModel", __LINE__);
    kyrcore::AddDebugError();
    return false;
  }
  LoadModel(element);
  LoadAlpha(element);
  // A layout cannot supply code pointers, so callbacks have to be assigned after Load; loading the
  // same record again clears them.
  for (ButtonModelCallback& callback : Callbacks) callback = nullptr;
  LoadSounds(element);
  LoadTexts(element);
  LoadFonts(element);
  return true;
}

void SButtonModelParam::LoadModel(const TiXmlElement* element) {
  ModelLoadParam = 1;
  FileModel = "";
  for (MString& name : ModelNames) name = "";
  FileClick = "";
  Click = "";
  const TiXmlElement* model = Child(element, "Model");
  if (!model) return;
  // Short form: Value="Play" yields Play.KYRM, Play.KYRT, the pick mesh Play_T and the four
  // suffixed model names, and the other attributes are not looked at. An empty Value leaves every
  // name cleared.
  if (const char* value = kyrcore::AttributeNoCase(model, "Value")) {
    const MString base(value);
    if (base.IsEmpty()) return;
    FileModel = base + ".KYRM";
    FileClick = base + ".KYRT";
    Click = base + "_T";
    for (int s = 0; s < kButtonStateCount; ++s) ModelNames[s] = base + kStateSuffixes[s];
    return;
  }
  ReadString(model, &FileModel, "FileModel");
  for (int s = 0; s < kButtonStateCount; ++s) ReadString(model, &ModelNames[s], kStateNames[s]);
  ReadString(model, &FileClick, "FileClick");
  ReadString(model, &Click, "Click");
  // Long form: state names left out are derived from the Default name. With Default="Play" and no
  // Down attribute, the Down model becomes Play_N. The loop starts at Active, so the string behind
  // this reference does not change while it is in use. The two file names are not derived.
  const MString& base = ModelNames[kButtonDefault];
  if (base.IsEmpty()) return;
  for (int s = kButtonActive; s < kButtonStateCount; ++s)
    if (ModelNames[s].IsEmpty()) ModelNames[s] = base + kStateSuffixes[s];
  if (Click.IsEmpty()) Click = base + "_T";
}

void SButtonModelParam::LoadAlpha(const TiXmlElement* element) {
  for (int s = 0; s < kButtonStateCount; ++s) {
    // The row starts with the state's own layer alone, and attributes then replace single entries:
    // AlphaActive with Default="0.5" gives {0.5, 1, 0, 0}, so the Default layer stays half visible
    // under the mouse.
    for (int k = 0; k < kButtonStateCount; ++k) Alpha[s][k] = s == k ? 1.0f : 0.0f;
    Speed[s] = kDefaultFadeSpeed;
    const TiXmlElement* alpha = Child(element, (MString("Alpha") + kStateNames[s]).c_str());
    if (!alpha) continue;
    ReadAttrFloat(alpha, &Speed[s], "Speed");
    for (int k = 0; k < kButtonStateCount; ++k) ReadAttrFloat(alpha, &Alpha[s][k], kStateNames[k]);
  }
}

void SButtonModelParam::LoadSounds(const TiXmlElement* element) {
  const TiXmlElement* sound = Child(element, "Sound");
  if (!sound) return;
  for (const SSoundChild& child : kSoundChildren) {
    const TiXmlElement* entry = Child(sound, child.name);
    if (!entry) continue;
    kyrsound::SInitSoundInfo& info = Sounds[child.index];
    ReadString(entry, &info.FileName, "FileName");
    ReadAttrFloat(entry, &info.Volume, "Volume");
    ReadAttrInt(entry, &info.Prioritet, "Prioritet");
  }
}

void SButtonModelParam::LoadTexts(const TiXmlElement* element) {
  Text = "";
  const TiXmlElement* text = Child(element, "Text");
  if (!text) return;
  ReadString(text, &Text, "Value");
  for (const SStyleChild& child : kStyleChildren) {
    const TiXmlElement* entry = Child(text, child.name);
    if (!entry) continue;
    kyrgame::SInitInfoText& style = Texts[child.state];
    bool given = ReadAttrDword(entry, &style.Effect, "Effect");
    // The read stands before the || so that it runs even when an earlier attribute was found; the
    // other way round, short-circuiting would skip it.
    given = ReadAttrDword(entry, &style.Color, "Color") || given;
    given = ReadAttrDword(entry, &style.ColorEffect, "ColorEffect") || given;
    given = ReadAttrInt(entry, &style.fEraseRect, "fEraseRect") || given;
    // A Rect or an orientation alone does not switch the style on. A state without a child element
    // keeps its earlier bUse.
    style.bUse = given ? 1 : 0;
    if (const TiXmlElement* rect = Child(entry, "Rect")) style.Rect = ReadRect(rect);
    style.Orientation = ReadTextOrientation(entry);
  }
}

void SButtonModelParam::LoadFonts(const TiXmlElement* element) {
  const TiXmlElement* font = Child(element, "Font");
  if (!font) return;
  const TiXmlElement* fallback = Child(font, "Default");
  for (const SStyleChild& child : kStyleChildren) {
    const TiXmlElement* entry = Child(font, child.name);
    // A state without its own child reads the Default child instead. One that has its own child
    // gets nothing from Default for the attributes it omits; those keep the record's values.
    if (!entry) entry = fallback;
    if (!entry) continue;
    kyrgame::SInitInfoFont& info = Fonts[child.state];
    ReadString(entry, &info.Name, "Name");
    ReadString(entry, &info.RenderName, "RenderName");
    ReadString(entry, &info.RenderNameShadow, "RenderNameShadow");
    ReadString(entry, &info.RenderNameEffect, "RenderNameEffect");
    ReadAttrFloat(entry, &info.ScaleX, "ScaleX");
    ReadAttrFloat(entry, &info.ScaleY, "ScaleY");
    ReadAttrInt(entry, &info.IntervalX, "IntervalX");
    ReadAttrInt(entry, &info.IntervalY, "IntervalY");
    ReadAttrInt(entry, &info.Width, "Width");
    ReadAttrInt(entry, &info.Height, "Height");
    ReadAttrInt(entry, &info.Bold, "Bold");
    ReadAttrInt(entry, &info.Dynamic, "Dynamic");
    ReadAttrInt(entry, &info.Resource, "Resource");
    ReadAttrInt(entry, &info.ScaleRaster, "ScaleRaster");
    ReadAttrDword(entry, &info.MaxChar, "MaxChar");
  }
}
