// The descriptions the level hands to its stations: each kind's layout and what it leaves out.
#include "characters/StationModels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(StationModels, EachKindHasItsLayoutAndOnlyTheLooksItHas) {
  // An empty third look marks a kind that stops at two. The wash has no row because its
  // description comes from a function of its own, tested below.
  const struct {
    int kind;
    float excludeRight, sellerX, helpX;
    const char* file;
    const char* third;  // the third look
    bool wears, clock, speed;
  } cases[] = {
      {CStation::kHaircut, 3.0f, -0.5f, 0.0f, "stanky.kyrm", "s_str3", true, true, true},
      {CStation::kMassage, 3.0f, -0.5f, 0.0f, "stanky.kyrm", "s_masag3", true, true, true},
      {CStation::kStyle, 6.0f, -2.1f, 0.8f, "stanky.kyrm", "s_stil3", true, true, true},
      {CStation::kVet, 6.0f, -2.1f, 0.8f, "stanky.kyrm", "", false, true, true},
      {CStation::kBowl, 1.0f, 1.6f, 0.8f, "miska.KYRM", "", false, false, false},
  };
  for (const auto& c : cases) {
    const SInitInfoStation d = StationInfo(c.kind);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(d.nKind, c.kind);
    EXPECT_FLOAT_EQ(d.dExclude.right, c.excludeRight);
    EXPECT_FLOAT_EQ(d.dPosSeller.x, c.sellerX);
    EXPECT_FLOAT_EQ(d.dHelpPoint[0], c.helpX);
    // Wrapped in std::string so that the text is compared and not the pointers.
    EXPECT_EQ(std::string(d.strFile.c_str()), c.file);
    EXPECT_EQ(std::string(d.strUpgrade[2].c_str()), c.third);
    // Takes the first wear name and the second glow name together: a kind that wears must have
    // both, while for the others one empty name is enough to pass.
    EXPECT_EQ(!d.strWear[0].IsEmpty() && !d.strRemontGlow[1].IsEmpty(), c.wears);
    EXPECT_EQ(!d.strClock.IsEmpty(), c.clock);
    EXPECT_EQ(!d.strSpeed[0].IsEmpty(), c.speed);
  }
}

TEST(StationModels, TheWashHasItsWaterAndItsPetSitsLower) {
  // The wash needs the larger description type for its water model. Its seller stands at -0.5, as
  // at the haircut and massage stations.
  const SInitInfoStationMoika wash = WashStationInfo();
  EXPECT_EQ(wash.nKind, CStation::kWash);
  EXPECT_EQ(std::string(wash.strWater.c_str()), "voda");
  EXPECT_FLOAT_EQ(wash.dPetPoint[2], -0.5f);
  EXPECT_FLOAT_EQ(wash.dEffectPoint[2], 1.7f);
  EXPECT_FLOAT_EQ(wash.dPosSeller.x, -0.5f);
}

}  // namespace
