// The level's long-lived objects on the null drawing device with the build's art: the talisman shelf
// and its meter, the talisman of the player's combo talent, the TV set as the salon has it, and the
// hints of the station minigames.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"
#include "render/RenderSystem.h"
#include "src/scene/LogRecorder.h"
#include "support/TestScreen.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Builds a complete CLevel through Init on a null render device and examines the objects it sets
// up. A test calls Start first, which brings up the renderer with a settings file, adds the art,
// publishes the core through gCore and only then makes the level. Talisman and TV follow
// gCurrentPlayer at the moment OnEnterPlay or Load runs, so the profile is filled in before those
// calls.
class LevelInit : public testing::Test {
protected:
  void Start(const char* settings) {
    kyrcore::CRenderSystem& render = *mCore.GetRender();
    ASSERT_TRUE(test_screen::StartNullRender(render, settings));
    test_screen::AddSalonArt(render);
    gCore = &mCore;
    gCurrentPlayer = SPlayerInfo();
    mLevel = std::make_unique<CLevel>();
    ASSERT_TRUE(mLevel->Init());
  }
  void TearDown() override {
    // The level goes first, while gCore still points at a live core.
    mLevel.reset();
    gCurrentPlayer = SPlayerInfo();
    gCore = nullptr;
  }
  // Fetches sub-mesh 0 of the meter's fill and returns the render setting it is drawn with.
  int FillSetting() const {
    kyrcore::CSubMesh fill;
    EXPECT_GE(mLevel->objMeterAlpha.pModel->GetMesh().GetSubMesh(0, fill), 0);
    return fill.RenderSetingID;
  }

  // Declared first, so it is listening before the core is built and outlives it.
  LogRecorder mLog;
  kyrcore::CCore mCore;
  std::unique_ptr<CLevel> mLevel;
};

}  // namespace

TEST_F(LevelInit, TheMetersFillIsDrawnSeeThrough) {
  Start("BaseSetings.xml");
  EXPECT_EQ(FillSetting(), mCore.GetRender()->GetRenderSetingID("MT_ALPHA"));
  EXPECT_FALSE(mLog.Has("No find render seting MT_ALPHA."));
}

TEST_F(LevelInit, WithoutTheAlphaSettingTheFillKeepsItsOwn) {
  const fs::path file = fs::temp_directory_path() / ("quorvale-setings-" + std::to_string(::getpid()) + ".xml");
  // These settings leave out MT_ALPHA, so the lookup during Init fails, is logged, and the fill
  // stays on MT_DEFAULT.
  std::ofstream(file) << "<BaseSetings><RenderSeting Name='MT_DEFAULT'/>"
                         "<RenderSeting Name='MT_TEXTURE_ALPHA_ADD_SMOOTH' Blend='1'/></BaseSetings>";
  Start(file.string().c_str());
  // The settings have been read by now, so the file can go before the checks.
  fs::remove(file);
  EXPECT_TRUE(mLog.Has("No find render seting MT_ALPHA."));
  EXPECT_EQ(FillSetting(), mCore.GetRender()->GetRenderSetingID("MT_DEFAULT"));
}

TEST_F(LevelInit, OnlyAComboTalentZeroToEightHasATalisman) {
  Start("BaseSetings.xml");
  struct Case {
    int choice, level;
    bool shown;
    float meter, duration;
    const char* mesh;
  } cases[] = {
      {4, 40, true, 30, 45, "polochka_duxi_02"},
      {0, 10, true, 20, 35, "polochka_ked_01"},
      {0, 40, true, 40, 35, "polochka_ked_01"},
      {8, 40, true, 20, 40, "polochka_okna_03"},
      {-1, 10, false, 1, 0, ""},
      {9, 10, false, 1, 0, ""},
      {12, 10, false, 1, 0, ""},
      {-7, 10, false, 1, 0, ""},
  };
  // For choice 0, going from level 10 to 40 doubles the meter from 20 to 40 but leaves the
  // duration and mesh alone. A choice outside 0 to 8 shows nothing and leaves a meter maximum of 1
  // and a duration of 0.
  for (const Case& c : cases) {
    // The cases share one level, so what the previous talisman left is cleared first.
    mLevel->Reset();
    mLevel->nLevel = c.level;
    gCurrentPlayer.mComboChoice = c.choice;
    ASSERT_TRUE(mLevel->OnEnterPlay());
    EXPECT_EQ(mLevel->objTalisman.bVisible, c.shown) << c.choice;
    EXPECT_EQ(mLevel->objMeterScale.bVisible, c.shown) << c.choice;
    EXPECT_FLOAT_EQ(mLevel->fComboMeterMax, c.meter) << c.choice;
    EXPECT_FLOAT_EQ(mLevel->fTalismanDuration, c.duration) << c.choice;
    if (c.shown) {
      EXPECT_STREQ(mLevel->objTalisman.pModel->GetMesh().GetName(), c.mesh) << c.choice;
    }
  }
}

TEST_F(LevelInit, TheTVHasADiskPerTVUpgradeAndIsAbsentWithout) {
  Start("BaseSetings.xml");
  // A point on the TV; it must answer clicks only when the TV is there.
  const kyrmath::Vec3 screen(15.7f, 50.0f, 11.6f);
  struct Case {
    std::initializer_list<int> owned;
    // Upgrade 52 brings the TV and its first disk, 53 and 54 add one each; without 52 they count
    // for nothing.
    int disks;
  } cases[] = {{{}, 0}, {{52}, 1}, {{52, 53}, 2}, {{52, 53, 54}, 3}, {{53, 54}, 0}};
  const fs::path file = fs::temp_directory_path() / ("quorvale-tv-" + std::to_string(::getpid()) + ".xml");
  // An empty level is enough, because Load is what reads the owned upgrades into the TV.
  std::ofstream(file) << "<Level/>";
  for (const Case& c : cases) {
    uint8_t* row = gCurrentPlayer.mUpgradeOwned[0];
    // Clears what the previous case owned.
    std::fill(row, row + SPlayerInfo::kUpgradeCount, 0);
    for (int id : c.owned) row[id] = 1;
    ASSERT_TRUE(mLevel->Load(file.string().c_str()));
    EXPECT_EQ(mLevel->objTV.nCount, c.disks);
    EXPECT_EQ(mLevel->objTV.nMaxCount, c.disks);
    EXPECT_EQ(mLevel->objTV.bShow, c.disks > 0);
    EXPECT_EQ(mLevel->objTV.HitTestPoint(screen), c.disks > 0);
  }
  fs::remove(file);
}

TEST_F(LevelInit, TheLevelOwnsTheMinigameHints) {
  Start("BaseSetings.xml");
  ASSERT_NE(gMinigameHintManager, nullptr);
  EXPECT_TRUE(gMinigameHintManager->mHints[0].bLoaded) << "the dryer's first hint";
  EXPECT_FALSE(mLog.Has("Init HintMinigame"));
  // Destroying the level must also clear the global pointer; the reset in TearDown then finds
  // nothing left to do.
  mLevel.reset();
  EXPECT_EQ(gMinigameHintManager, nullptr);
}
