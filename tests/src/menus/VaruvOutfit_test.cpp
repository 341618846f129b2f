// The rules of the heroine's wardrobe: the palette read from the house's layout, the colour arrows'
// steps, how a colour is stored, and the random outfit.
#include "menus/VaruvOutfit.h"

#include "core/Rand.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

namespace {

void LoadPalette(const char* xml) {
  TiXmlDocument doc;
  doc.Parse(xml);
  LoadVaruvPalette(doc.RootElement());
}

TEST(VaruvOutfit, ThePaletteIsWhiteThenTheLayoutsColoursAtThreeQuarters) {
  LoadPalette("<Form><colorvaruv Value=\"0xFF804000\"/><ColorVaruv/><ColorVaruv Value=\"0x00FFFFFF\"/></Form>");
  ASSERT_EQ(gVaruvPalette.size(), 3u);  // white, then the two with a value
  EXPECT_FLOAT_EQ(gVaruvPalette[0].x, 1.0f);
  EXPECT_FLOAT_EQ(gVaruvPalette[0].w, 1.0f);
  EXPECT_FLOAT_EQ(gVaruvPalette[1].x, 0.75f * 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(gVaruvPalette[1].y, 0.75f * 64.0f / 255.0f);
  EXPECT_FLOAT_EQ(gVaruvPalette[1].z, 0.0f);
  // The layout's alpha is not used.
  EXPECT_FLOAT_EQ(gVaruvPalette[2].w, 1.0f);
  // Loading again starts afresh.
  LoadPalette("<Form/>");
  EXPECT_EQ(gVaruvPalette.size(), 1u);
}

TEST(VaruvOutfit, TheArrowsStepThroughThePaletteAndWrap) {
  struct SCase {
    int index, size;
    bool up;
    int expected;
  } cases[] = {
      // Nothing picked yet: white, whichever arrow.
      {-1, 5, true, 0},
      {-1, 5, false, 0},
      {0, 5, true, 1},
      {4, 5, true, 0},
      {0, 5, false, 4},
      {3, 5, false, 2},
      // White alone.
      {0, 1, true, 0},
      {0, 1, false, 0},
      // A profile from a longer palette stays inside this one.
      {9, 5, true, 0},
      {9, 5, false, 4},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(StepPaletteIndex(c.index, c.size, c.up), c.expected)
        << c.index << " of " << c.size << " up " << c.up;
}

TEST(VaruvOutfit, AStoredColourIsThePaletteEntryInWholeBytes) {
  LoadPalette("<Form><ColorVaruv Value=\"0xFFFF8000\"/></Form>");
  SSellerLook look;
  StepOutfitColour(look, true, false);
  EXPECT_EQ(look.nBodyPaletteIndex, 0);
  EXPECT_EQ(look.nBodyColor, 0xFFFFFFFFu);
  EXPECT_EQ(look.nLegsPaletteIndex, -1);  // the bottom keeps its own
  StepOutfitColour(look, true, true);
  // 0.75 of 255 is 191.25 and of 128 is 96: the nearest bytes.
  EXPECT_EQ(look.nBodyColor, 0xFFBF6000u);
  StepOutfitColour(look, false, false);
  EXPECT_EQ(look.nLegsPaletteIndex, 0);
  EXPECT_EQ(ColourByte(-0.5f), 0u);
  EXPECT_EQ(ColourByte(1.5f), 255u);
  EXPECT_EQ(ColourByte(0.5f), 128u);
}

TEST(VaruvOutfit, ARandomOutfitDrawsTheBottomFirstAndKeepsThePaletteChoice) {
  SSellerLook look;
  look.nBodyPaletteIndex = 3;
  look.nLegsPaletteIndex = 4;
  look.bRandomSuit = 1;
  kyrcore::SRand(5);
  const int legs = kyrcore::Rand() % 3;
  const int body = kyrcore::Rand() % 3;
  const float g = static_cast<float>(kyrcore::Rand()) / 32767.0f;
  const float r = static_cast<float>(kyrcore::Rand()) / 32767.0f;
  const float b = static_cast<float>(kyrcore::Rand()) / 32767.0f;
  kyrcore::SRand(5);
  RandomOutfit(look);
  EXPECT_EQ(look.nLegsCostume, legs);
  EXPECT_EQ(look.nBodyCostume, body);
  EXPECT_EQ(look.nLegsColor, 0xFF000000u | ColourByte(r) << 16 | ColourByte(g) << 8 | ColourByte(b));
  EXPECT_EQ(look.nBodyColor >> 24, 0xFFu);
  EXPECT_EQ(look.bCustomLook, 1);
  EXPECT_EQ(look.bRandomSuit, 1);  // the caller decides about the outfit at every level
  EXPECT_EQ(look.nBodyPaletteIndex, 3);
  EXPECT_EQ(look.nLegsPaletteIndex, 4);
  // Many draws give every costume.
  bool seen[3][2] = {};
  for (int i = 0; i < 60; ++i) {
    RandomOutfit(look);
    ASSERT_GE(look.nBodyCostume, 0);
    ASSERT_LT(look.nBodyCostume, 3);
    ASSERT_GE(look.nLegsCostume, 0);
    ASSERT_LT(look.nLegsCostume, 3);
    seen[look.nBodyCostume][0] = seen[look.nLegsCostume][1] = true;
  }
  for (const auto& costume : seen) EXPECT_TRUE(costume[0] && costume[1]);
}

}  // namespace
