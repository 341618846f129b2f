// Visual smoke test of the windows that open over the world map on the GL device under Xvfb: the new
// trophy (trophy.png), the offer of the second salon with its confetti (offer.png) and the warning about
// a missing upgrade (map-warning.png), and the trophy cabinet (trophy-cabinet.png), each saved in the
// build folder for a person to look at.
#include "menus/TrophyNew.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "interface/WindowModels.h"
#include "menus/BuyShop.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/TrophyMenu.h"
#include "scene/DarkFade.h"
#include "scene/ParticleManager.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 32.0f;
// The new-trophy window's cream card.
constexpr int kCream[3] = {0xFB, 0xF1, 0xDC};

class TrophiesSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.OpenMenus(kWidth, kHeight, {"Font_Button", "Font_interface", "Font_zagolovok"}));
    ASSERT_TRUE(Screen.StartParticles());
    kyrcore::SRand(7);
    PlayTwentyLevels();
    ASSERT_TRUE(smoke::LoadUpgradeCatalogue());
    LoadUpgradeIcons();
    ASSERT_TRUE(LoadWindowModels());
    ASSERT_TRUE(gDarkFade.LoadModel(&Screen.Core, "Interface.KYRM", "Dark", 1, 2, 1, 0, 1));
    Map = std::make_unique<CMapMenu>(&Screen.Core);
    gMapMenu = Map.get();
    ASSERT_EQ(Map->Load("Data\\Interface\\MapMenu.xml", nullptr), S_OK);
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
    // Entered from the main menu, with the marker, the coin and the bar settled.
    gCurrentState = kStateMainMenu;
    ASSERT_EQ(Map->Show(), 1);
    Screen.Run(200, [this] {
      Map->Update(kFrame, nullptr);
      gParticleManager.UpdateAll(kFrame);
    });
  }

  // Level 21 reached, the salon offers and the first bonus games behind the player.
  static void PlayTwentyLevels() {
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = 21;
    gCurrentPlayer.bOfferRoom2 = gCurrentPlayer.bOfferRoom3 = 0;
    for (int level = 1; level <= 20; ++level) {
      SLevelResult& result = gCurrentPlayer.mLevelResults[level - 1];
      result.bCompleted = 1;
      result.mMedal = level % 3 == 0 ? 1 : 2;
      result.mCoinFlightShown = 1;
    }
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      for (int tier = 0; tier < 2; ++tier) gCurrentPlayer.mUpgradeOwned[tier][id] = 1;
    gCurrentPlayer.mMinigamePlayed[0] = gCurrentPlayer.mMinigamePlayed[1] = 1;
  }

  void TearDown() override {
    gMapMenu = nullptr;
    Map.reset();
    gDarkFade.Release();
    gDarkFade.bVisible = 0;
    ReleaseWindowModels();
    ReleaseUpgradeIcons();
    gUpgradeInfo.Clear();
    gCurrentPlayer = SPlayerInfo();
    Screen.Close();
  }

  // Frames of the window over the map, then the picture, saved in the build folder.
  smoke::SFrame Picture(CFormModel& window, int frames, const char* file, bool overMap = true) {
    Screen.Run(frames, [&] {
      gDarkFade.Update(kFrame, &gMouseWorld);
      window.Update(kFrame, nullptr);
      gParticleManager.UpdateAll(kFrame);
    });
    return Screen.Picture(file, [&] {
      if (overMap) Map->Render();
      if (&window != gMapWarning) window.Render();
    });
  }

  smoke::CSmokeScreen Screen;
  std::unique_ptr<CMapMenu> Map;
};

TEST_F(TrophiesSmoke, TheNewTrophyOverTheMap) {
  CTrophyNew window(&Screen.Core);
  ASSERT_EQ(window.Load("Data\\Interface\\Trophy.xml", nullptr), S_OK);
  gCurrentPlayer.mTrophyCount[kTrophyCustomers] = gTrophyThresholds[kTrophyCustomers];
  ASSERT_TRUE(CheckTrophies());
  ASSERT_EQ(window.Show(), 1);
  const smoke::SFrame picture = Picture(window, 60, "trophy.png");
  // The cream card around the trophy in the middle of the screen.
  EXPECT_GT(smoke::CountNear(picture, 362, 200, 662, 560, kCream[0], kCream[1], kCream[2], 12), 30000);
}

TEST_F(TrophiesSmoke, TheSecondSalonsOfferWithConfetti) {
  CBuyShop offer(&Screen.Core);
  ASSERT_EQ(offer.Load("Data\\Interface\\BuyShop2.xml", nullptr), S_OK);
  offer.bRoom2 = 1;
  ASSERT_EQ(offer.Show(), 1);
  const smoke::SFrame picture = Picture(offer, 200, "offer.png");
  // Confetti in the dimmed margins left and right of the window: bright, saturated specks.
  auto bright = [](const uint8_t* p) { return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 90; };
  EXPECT_GT(smoke::CountIn(picture, 0, 0, 200, kHeight, bright) + smoke::CountIn(picture, 824, 0, kWidth, kHeight, bright),
            300);
}

TEST_F(TrophiesSmoke, TheWarningAboutAMissingUpgrade) {
  CMapWarning warning(&Screen.Core);
  ASSERT_EQ(warning.Load("Data\\Interface\\MapWarning.xml", nullptr), S_OK);
  gMapWarning = &warning;
  warning.mUpgradeId = 5;
  ASSERT_EQ(warning.Show(), 1);
  Picture(warning, 30, "map-warning.png");
  gMapWarning = nullptr;
}

TEST_F(TrophiesSmoke, TheCabinetWithTheTrophiesEarnedSoFar) {
  CTrophyMenu cabinet(&Screen.Core);
  ASSERT_EQ(cabinet.Load("Data\\Interface\\Trophy.xml", nullptr), S_OK);
  for (int trophy = 0; trophy < kTrophyCount; ++trophy) gCurrentPlayer.mTrophyGot[trophy] = trophy != kTrophyCoffee && trophy != kTrophyAllTrophies;
  ASSERT_EQ(cabinet.Show(), 1);
  // The mouse rests on the coffee trophy, which lights up.
  gMouseWorld = cabinet.GetModel(CTrophyMenu::MODEL_FIRST_TROPHY + kTrophyCoffee)->GetPosition();
  Picture(cabinet, 90, "trophy-cabinet.png", false);
  EXPECT_NEAR(cabinet.mHighlight[kTrophyCoffee], 1.0f, 1e-4f);
  EXPECT_GT(gParticleManager.GetSystem(PE_MENU_SPARKLES)->GetLiveCount(), 0);
  cabinet.Hide();
}

}  // namespace
