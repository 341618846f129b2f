// Visual smoke test of the world map: the real GL device under Xvfb draws the map for a new player and
// for a player with twenty levels done (medals, the second salon, the first minigame icons), once the
// marker has settled and the progress bar has run, and then with the next level's upgrade missing. The
// pictures are checked for their main parts and saved in the build folder (map-new.png, map-20.png,
// map-need.png) for a person to look at, with the coin of a finished level in flight (map-coin.png).
#include "menus/MapMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/FileSystem.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "scene/ParticleManager.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 60.0f;

using SPicture = smoke::SFrame;

// Pixels near the colour (r, g, b) in the square of the given radius around the interface-world point.
int CountNear(const SPicture& picture, const kyrmath::Vec3& at, int r, int g, int b, int radius = 10) {
  return smoke::CountNearAround(picture, smoke::FloorPixel(picture, at.x, at.z), radius, r, g, b, 40);
}

class MapSmoke : public ::testing::Test {
protected:
  MapSmoke(int width = kWidth, int height = kHeight) : mWidth(width), mHeight(height) {}

  void SetUp() override {
    ASSERT_TRUE(Screen.OpenMenus(mWidth, mHeight, {"Font_Button", "Font_interface", "Font_zagolovok"}));
    ASSERT_TRUE(Screen.StartParticles());
    ASSERT_TRUE(smoke::LoadUpgradeCatalogue());
    LoadUpgradeIcons();
    gMapMenu = new CMapMenu(&Screen.Core);
    ASSERT_EQ(gMapMenu->Load("Data\\Interface\\MapMenu.xml", nullptr), S_OK);
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
  }

  void TearDown() override {
    delete gMapMenu;
    gMapMenu = nullptr;
    ReleaseUpgradeIcons();
    gUpgradeInfo.Clear();
    gCurrentPlayer = SPlayerInfo();
    Screen.Close();
  }

  SPicture Draw() {
    return Screen.Draw([] { gMapMenu->Render(); });
  }

  // Enters the map from the main menu and lets it settle: the marker, the coin and the bar.
  void Enter() {
    gCurrentState = kStateMainMenu;
    ASSERT_EQ(gMapMenu->Show(), 1);
    Screen.Run(200, [] {
      gMapMenu->Update(kFrame, nullptr);
      gParticleManager.UpdateAll(kFrame);
    });
  }

  smoke::CSmokeScreen Screen;

private:
  int mWidth;
  int mHeight;
};

// The map on a 1280 x 1024 screen, the 40 x 30 world stretched to its height as the game shows it there.
class TallMapSmoke : public MapSmoke {
protected:
  TallMapSmoke() : MapSmoke(1280, 1024) {}

  // The share of a thing drawn by `draw` that the map shows: measured over magenta, which nothing is.
  double ShownShare(const std::function<void()>& draw) {
    constexpr uint32_t kMagenta = 0xFFFF00FFu;
    return smoke::ShownPart(Draw(), Screen.Draw(draw, kMagenta), Screen.Draw([] {}, kMagenta)).Share();
  }
};

TEST_F(MapSmoke, DrawsTheMapOfANewPlayerAndOfTwentyLevelsDone) {
  gCurrentPlayer = SPlayerInfo();
  gCurrentPlayer.bOfferRoom2 = gCurrentPlayer.bOfferRoom3 = 0;
  Enter();
  const SPicture fresh = Draw();
  ASSERT_TRUE(fresh.Save(kyrcore::GetStartDir() + "/map-new.png"));
  // The marker's pink on level 1, a locked dot's grey further on, the sea in the top left corner.
  EXPECT_GT(CountNear(fresh, gMapMenu->mLevelButtons[0].GetPosition(), 0xff, 0x4f, 0x86), 60);
  EXPECT_GT(CountNear(fresh, gMapMenu->mLevelButtons[10].GetPosition(), 0xc8, 0xbc, 0xa8, 6), 40);

  gCurrentPlayer.mMaxLevel = 21;
  gCurrentPlayer.mCurLevel = 21;
  gCurrentPlayer.mMoney = 2400;
  gCurrentPlayer.mHearts = 140;
  gCurrentPlayer.mTalentOwned[0] = 1;
  for (int level = 1; level <= 20; ++level) {
    SLevelResult& result = gCurrentPlayer.mLevelResults[level - 1];
    result.bCompleted = 1;
    result.mMedal = level % 3 == 0 ? 1 : 2;
    result.mCoinFlightShown = 1;
  }
  for (int id = 0; id < UPGRADE_COUNT; ++id)
    for (int tier = 0; tier < 2; ++tier) gCurrentPlayer.mUpgradeOwned[tier][id] = 1;
  gCurrentPlayer.mMinigamePlayed[0] = gCurrentPlayer.mMinigamePlayed[1] = 1;
  Enter();
  const SPicture twenty = Draw();
  ASSERT_TRUE(twenty.Save(kyrcore::GetStartDir() + "/map-20.png"));
  // A gold medal over level 1, the green of the second salon, the filled bar's gold.
  EXPECT_GT(CountNear(twenty, gMapMenu->mLevelButtons[0].GetPosition(), 0xf6, 0xc8, 0x32), 40);
  EXPECT_GT(CountNear(twenty, gMapMenu->GetButtonModel(CMapMenu::BUTTON_SHOP2)->GetPosition(), 0xa8, 0xe0, 0x8a,
                      30),
            100);
  EXPECT_GT(CountNear(twenty, kyrmath::Vec3(8.0f, 0.0f, 13.71f), 0xf6, 0xb8, 0x20, 4), 20);

  // Back from level 20's results: its coin is on its way to the jar, trailing sparks.
  gCurrentPlayer.mLevelResults[19].mCoinFlightShown = 0;
  gCurrentState = kStateStatistics;
  ASSERT_EQ(gMapMenu->Show(), 1);
  ASSERT_TRUE(gMapMenu->bCoinFlying);
  for (int i = 0; i < 24; ++i) {
    gMapMenu->Update(kFrame, nullptr);
    gParticleManager.UpdateAll(kFrame);
  }
  ASSERT_TRUE(gMapMenu->bCoinFlying);
  const SPicture coin = Draw();
  ASSERT_TRUE(coin.Save(kyrcore::GetStartDir() + "/map-coin.png"));
  EXPECT_GT(CountNear(coin, gMapMenu->mCoinPos, 0xf2, 0xc2, 0x30, 12), 40) << "the coin";

  // Level 19 picked without its upgrade: the sign slides up over the panel and names it.
  const int need = gUpgradeInfo.GetUpgradeNeed(19);
  ASSERT_GE(need, 0);
  gCurrentPlayer.mCurLevel = 19;
  gCurrentPlayer.mUpgradeOwned[1][need] = 0;
  Enter();
  ASSERT_TRUE(gMapMenu->mPanel->bNeedUpgrade);
  const SPicture needing = Draw();
  ASSERT_TRUE(needing.Save(kyrcore::GetStartDir() + "/map-need.png"));
  EXPECT_GT(CountNear(needing, kyrmath::Vec3(-4.0f, 0.0f, -8.5f), 0xff, 0xf8, 0xe8, 30), 300) << "the sign";
}

}  // namespace

namespace {

// A player who has finished the game and played every minigame: all seven icons stand on the map.
void FinishEverything() {
  gCurrentPlayer = SPlayerInfo();
  gCurrentPlayer.mMaxLevel = 48;
  gCurrentPlayer.mCurLevel = 48;
  gCurrentPlayer.mMoney = 9000;
  gCurrentPlayer.mHearts = 300;
  // The fireworks of the game's end are over.
  gCurrentPlayer.bEndGameSalutPending = 0;
  for (int level = 1; level <= 48; ++level) {
    SLevelResult& result = gCurrentPlayer.mLevelResults[level - 1];
    result.bCompleted = 1;
    result.mMedal = 2;
    result.mCoinFlightShown = 1;
  }
  for (int id = 0; id < UPGRADE_COUNT; ++id)
    for (auto& tier : gCurrentPlayer.mUpgradeOwned) tier[id] = 1;
  for (auto& played : gCurrentPlayer.mMinigamePlayed) played = 1;
  for (auto& talent : gCurrentPlayer.mTalentOwned) talent = 1;
}

TEST_F(TallMapSmoke, EveryMinigameIconAndEverySignShowsWholeOnA1280x1024Screen) {
  FinishEverything();
  Enter();
  ASSERT_TRUE(Draw().Save(kyrcore::GetStartDir() + "/map-all-icons.png"));
  const char* const icons[] = {"DOG", "QUIZ", "CAT", "FOOD", "PIG", "SHAPES", "GRAND"};
  for (int i = 0; i < CMapMenu::kMinigameCount; ++i) {
    CButtonModel& icon = gMapMenu->mMinigameButtons[i];
    ASSERT_TRUE(icon.bVisible) << icons[i];
    // The icon with its label: nothing lies over it, and none of it is off the screen.
    EXPECT_GT(ShownShare([&] { icon.Render(); }), 0.98) << icons[i];
  }
  // The district signs are pictures in the map's background: each one's face is seen whole. Clouds drift
  // over the map where they please, so the signs are measured under a clear sky.
  for (int i = 0; i < CMapMenu::kCloudPairCount; ++i) {
    gMapMenu->mCloudsA[i].bVisible = 0;
    gMapMenu->mCloudsB[i].bVisible = 0;
  }
  CSimpleObject* back = gMapMenu->GetModel(0);
  ASSERT_TRUE(back && back->pModel);
  kyrcore::CMesh& mesh = back->pModel->GetMesh();
  int signs = 0;
  for (int part = 0; part < mesh.GetSubMeshCount(); ++part) {
    const std::string texture = mesh.GetTextureName(part);
    if (texture.find("MAP_sign_") == std::string::npos) continue;
    ++signs;
    kyrcore::CSubMesh sign;
    ASSERT_EQ(mesh.GetSubMesh(part, sign), S_OK);
    // Measured against the background alone, where nothing can lie over the sign.
    const SPicture ground = Screen.Draw([&] { back->Render(); });
    kyrcore::CSubMesh hidden = sign;
    hidden.Diffuse.w = 0.0f;
    mesh.SetSubMesh(part, hidden);
    const SPicture groundBare = Screen.Draw([&] { back->Render(); });
    mesh.SetSubMesh(part, sign);
    const smoke::SShown shown = smoke::ShownPart(Draw(), ground, groundBare);
    ASSERT_GT(shown.Own, 0) << texture;
    EXPECT_GT(shown.Share(), 0.98) << texture;
  }
  EXPECT_EQ(signs, 3);
}

}  // namespace
