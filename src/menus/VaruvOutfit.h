#pragma once
// The heroine's outfit as her house edits it: the palette the colour arrows step through, and the
// rules for stepping, for storing a colour and for dressing her at random. The look itself is the
// player's record (SSellerLook); the level dresses her from it.
#include "base/PlayerInfo.h"
#include "math/KyrMath.h"

#include <cstdint>
#include <vector>

class TiXmlElement;

// The colours (r, g, b, a): entry 0 is always white, then each "ColorVaruv" of the house's layout at
// three quarters of its strength, so that the costumes' shading still shows.
extern std::vector<kyrmath::Vec4> gVaruvPalette;
// The look in the profile changed: the house dresses its figure again.
extern bool gOutfitDirty;

// Empties the palette and fills it again from the form's "ColorVaruv" children, in file order.
void LoadVaruvPalette(const TiXmlElement* form);
// The index after one arrow press: none picked yet (-1) goes to entry 0, whichever the arrow; the
// ends wrap. An index the palette no longer has (a profile from a longer palette) wraps too.
int StepPaletteIndex(int index, int size, bool up);
// A share 0..1 as a colour byte, to the nearest; outside the range it stops at 0 or 255.
uint32_t ColourByte(float value);
// (r, g, b, a) as ARGB.
uint32_t PackColour(const kyrmath::Vec4& colour);
// ARGB as (r, g, b, a), each byte / 255.
kyrmath::Vec4 UnpackColour(uint32_t argb);
// One press of a colour arrow of the top (or the bottom): steps the palette index and stores that
// colour. An empty palette leaves the look as it is.
void StepOutfitColour(SSellerLook& look, bool top, bool up);
// A random bottom and top costume, then a random bottom and top colour; the look counts as chosen.
// The palette indexes stay as they were.
void RandomOutfit(SSellerLook& look);
