// The upgrade icons, loaded from the build's art on the null drawing device.
#include "scene/UpgradeIcons.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "game/StaticObject3D.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "src/scene/LogRecorder.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Loading needs the null device, the art paths and gCore in place first, so LoadUpgradeIcons comes
// last in SetUp.
class UpgradeIcons : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(test_screen::StartNullRender(*mCore.GetRender()));
    mCore.GetRender()->AddTexturePath("Data\\Textures\\Interface");
    mCore.GetRender()->AddModelPath("Data\\Models\\Interface");
    gCore = &mCore;
    ClearUpgradeIcons();
    LoadUpgradeIcons();
  }
  // The icons are released while the core still exists and gCore points to it. IconName leaves its
  // tier in gRoomTier, so that is put back to 0.
  void TearDown() override {
    ReleaseUpgradeIcons();
    gRoomTier = 0;
    gCore = nullptr;
  }

  // Sets the global tier before the lookup, since the seat icons depend on it; an id without an
  // icon gives an empty name.
  static std::string IconName(int id, int tier) {
    gRoomTier = tier;
    kyrgame::CStaticObject3D* icon = GetUpgradeIcon(id);
    return icon ? icon->GetMesh().GetName() : "";
  }

  // Declared before the core, so it is built first and destroyed last.
  LogRecorder mLog;
  kyrcore::CCore mCore;
};

}  // namespace

// Seats take their model from the tier and not from the id: 57 at tier 2 gives Kreslo_03, while 59
// at tier 0 gives Kreslo_01. Any log entry made while loading fails the test.
TEST_F(UpgradeIcons, EveryIconLoadsAndSeatsFollowTheSalon) {
  for (const auto& e : mLog.entries) ADD_FAILURE() << e.text;
  struct Case {
    int id, tier;
    const char* model;
  } cases[] = {
      {57, 2, "Kreslo_03"},
      {59, 0, "Kreslo_01"},
      {60, 0, "Divan_01"},
      {58, 1, "Divan_02"},
      {4, 0, "S_strijka_3"},
      {7, 0, "S_strijka_3"},
      {20, 0, "S_miska_1+Meal_trava"},
      {44, 0, "Meal_trava"},
      {62, 0, "Kovrik_02"},
      {63, 0, "Kovrik_01"},
      {66, 0, "Kovrik_02"},
      {29, 0, "shkaf02B"},
      {45, 0, ""},
      {46, 0, ""},
      {61, 0, ""},
      {-1, 0, ""},
      {67, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(IconName(c.id, c.tier), c.model) << "id " << c.id;
  for (int id = 0; id < UPGRADE_COUNT; ++id)
    if (id != 45 && id != 46 && id != 61) {
      EXPECT_NE(IconName(id, 0), "") << "id " << id;
    }
  // Drawing ids without an icon is harmless.
  const kyrmath::Vec3 at{0.0f, 40.0f, 0.0f};
  for (int id : {-1, 45, 61, 67, 57}) RenderUpgradeIcon(id, &at);
}
