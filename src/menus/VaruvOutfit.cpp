/*
 * Keeps the palette that the outfit arrows step through and writes the chosen colours into the
 * seller's look as packed ARGB. LoadVaruvPalette has to run before StepOutfitColour can change
 * anything, because the stepping works on the shared gVaruvPalette. RandomOutfit bypasses the
 * palette and draws its colours directly.
 */
#include "menus/VaruvOutfit.h"

#include "core/Rand.h"
#include "core/Xml.h"

#include <cstdlib>

#include <tinyxml.h>

std::vector<kyrmath::Vec4> gVaruvPalette;
bool gOutfitDirty = false;

namespace {

// The layout's colours are toned down to this share.
constexpr float kPaletteStrength = 0.75f;
constexpr int kCostumes = 3;

float RandUnit() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }

// Three draws give green, red and blue, in that order.
uint32_t RandomOpaqueColour() {
  const uint32_t g = ColourByte(RandUnit());
  const uint32_t r = ColourByte(RandUnit());
  const uint32_t b = ColourByte(RandUnit());
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

void LoadVaruvPalette(const TiXmlElement* form) {
  gVaruvPalette.clear();
  gVaruvPalette.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
  TiXmlElement* parent = const_cast<TiXmlElement*>(form);
  for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(parent, "ColorVaruv"); e;
       e = kyrcore::NextSiblingElementNoCase(e, "ColorVaruv")) {
    const char* value = kyrcore::AttributeNoCase(e, "Value");
    if (!value) continue;
    // Base 0 lets the value be written in decimal or as hex with 0x; text that is no number gives
    // 0, hence black. The alpha byte is dropped, as palette entries are stored opaque.
    const kyrmath::Vec4 c = UnpackColour(static_cast<uint32_t>(std::strtoul(value, nullptr, 0)));
    gVaruvPalette.emplace_back(c.x * kPaletteStrength, c.y * kPaletteStrength, c.z * kPaletteStrength, 1.0f);
  }
}

// With five entries, up from 4 gives 0 and down from 0 gives 4; a stale 9 gives 0 going up and 4
// going down.
int StepPaletteIndex(int index, int size, bool up) {
  if (index < 0) return 0;
  const int next = up ? index + 1 : index - 1;
  if (next >= size) return up ? 0 : size - 1;
  if (next < 0) return size - 1;
  return next;
}

uint32_t ColourByte(float value) {
  if (value >= 1.0f) return 255;
  // Written as a negation so that NaN also ends here as 0 instead of reaching the cast.
  if (!(value > 0.0f)) return 0;
  return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

uint32_t PackColour(const kyrmath::Vec4& c) {
  return (ColourByte(c.w) << 24) | (ColourByte(c.x) << 16) | (ColourByte(c.y) << 8) | ColourByte(c.z);
}

kyrmath::Vec4 UnpackColour(uint32_t argb) {
  auto unit = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
  return kyrmath::Vec4(unit(16), unit(8), unit(0), unit(24));
}

void StepOutfitColour(SSellerLook& look, bool top, bool up) {
  const int size = static_cast<int>(gVaruvPalette.size());
  if (size == 0) return;
  int32_t& index = top ? look.nBodyPaletteIndex : look.nLegsPaletteIndex;
  index = StepPaletteIndex(index, size, up);
  (top ? look.nBodyColor : look.nLegsColor) = PackColour(gVaruvPalette[index]);
}

void RandomOutfit(SSellerLook& look) {
  look.nLegsCostume = kyrcore::Rand() % kCostumes;
  look.nBodyCostume = kyrcore::Rand() % kCostumes;
  look.nLegsColor = RandomOpaqueColour();
  look.nBodyColor = RandomOpaqueColour();
  look.bCustomLook = 1;
}
