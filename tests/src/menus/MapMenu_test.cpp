// The world map in the running game: what a player sees on entering it, the coin that flies once for a
// finished level, picking another level with the mouse, the minigames that start by themselves, the
// salon offers before the trophies, and the level panel's progress bar and "Play".
#include "menus/MapMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "core/ScanCodes.h"
#include "interface/ButtonModelParam.h"
#include "interface/HintBox.h"
#include "interface/HintManager.h"
#include "menus/MapWarning.h"
#include "menus/TrophyNew.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = CGameFixture::kFrameTime;

class MapMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu());
    // The tutorial's hints would hold the dots; these tests are about the map itself.
    gCurrentPlayer.bShowTips = 0;
    gCurrentPlayer.bOfferRoom2 = gCurrentPlayer.bOfferRoom3 = 0;
  }

  // From the main menu to the map, the way the game changes screens.
  bool EnterMap() {
    Game.ForceState(kStateMainMenu);
    gRequestedState = kStateMap;
    return Game.RunUntil([] { return gCurrentState == kStateMap; }, 10);
  }

  void ClickLevel(int level) {
    const kyrmath::Vec3 at = gMapMenu->mLevelButtons[level - 1].GetPosition();
    Game.ClickWorld(at.x, at.z);
  }

  CNeedToBuyWindow& Panel() { return *gMapMenu->mPanel; }

  CGameFixture Game;
};

TEST(MapTables, DotKindsFollowTheLevelTable) {
  const std::vector<std::vector<int>> kinds = {{1, 2, 9, 10, 11, 12, 27, 36, 37},
                                               {3, 4, 5, 6, 7, 8, 13, 14, 15, 23, 24, 25, 26, 28, 29},
                                               {16, 17, 30, 31},
                                               {18, 19, 20, 21, 22, 32, 33, 43, 44, 45, 46, 47, 48},
                                               {34, 40, 41, 42},
                                               {35, 38, 39}};
  int counted = 0;
  for (size_t k = 0; k < kinds.size(); ++k)
    for (int level : kinds[k]) {
      EXPECT_EQ(CMapMenu::DotKind(level), static_cast<int>(k) + 1) << "level " << level;
      ++counted;
    }
  EXPECT_EQ(counted, 48);
}

TEST(MapTables, EachMinigameUnlocksPastItsLevelAndAsksForItsScreen) {
  struct SCase {
    int icon, lastLocked, state;
  };
  const SCase cases[] = {{1, 5, kStateComicsFirst + 3}, {2, 10, kStateQuizFootprint},
                         {3, 21, kStateComicsFirst + 5}, {4, 26, kStateQuizFood},
                         {5, 37, kStateComicsFirst + 6}, {6, 42, kStateComicsFirst + 7}};
  for (const SCase& c : cases) {
    SPlayerInfo player;
    player.mMaxLevel = c.lastLocked;
    EXPECT_FALSE(CMapMenu::IsMinigameUnlocked(c.icon, player)) << c.icon;
    player.mMaxLevel = c.lastLocked + 1;
    EXPECT_TRUE(CMapMenu::IsMinigameUnlocked(c.icon, player)) << c.icon;
    EXPECT_EQ(CMapMenu::MinigameState(c.icon), c.state) << c.icon;
  }
  // The grand quiz waits for the last level to be won, not only reached.
  SPlayerInfo player;
  player.mMaxLevel = 48;
  EXPECT_FALSE(CMapMenu::IsMinigameUnlocked(7, player));
  player.mLevelResults[47].bCompleted = 1;
  EXPECT_TRUE(CMapMenu::IsMinigameUnlocked(7, player));
  EXPECT_EQ(CMapMenu::MinigameState(7), kStateQuizItem);
}

TEST_F(MapMenuTest, ANewPlayerSeesOnlyTheFirstDotOverAnEmptyBar) {
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  EXPECT_EQ(gMapMenu->mLevelButtons[0].GetState(), kButtonActive) << "the current level's dot";
  for (int i = 1; i < CMapMenu::kLevelCount; ++i) EXPECT_EQ(gMapMenu->mLevelButtons[i].GetState(), kButtonDisabled);
  EXPECT_FALSE(gMapMenu->GetButtonModel(CMapMenu::BUTTON_HOUSE)->bVisible);
  EXPECT_FALSE(gMapMenu->GetButtonModel(CMapMenu::BUTTON_SHOP1)->bVisible);
  for (const CButtonModel& icon : gMapMenu->mMinigameButtons) EXPECT_FALSE(icon.bVisible);
  EXPECT_FALSE(gMapMenu->bCoinFlying);
  EXPECT_EQ(Panel().mBarValue, 0);
  EXPECT_EQ(Panel().mBarTarget, 0);
  EXPECT_FALSE(Panel().GetModel(CNeedToBuyWindow::MODEL_STROKE_1)->bVisible);
  // The marker faded in where it stands, without a hop.
  const kyrmath::Vec3 dot = gMapMenu->mLevelButtons[0].GetPosition();
  EXPECT_FLOAT_EQ(gMapMenu->mMarker.GetPosition().x, dot.x);
  EXPECT_FLOAT_EQ(gMapMenu->mMarker.GetPosition().z, dot.z);
  EXPECT_FALSE(gMapMenu->bMarkerMoving);
}

TEST_F(MapMenuTest, AFinishedLevelSendsItsCoinIntoTheBarOnce) {
  CGameFixture::FinishLevels(3);
  gCurrentPlayer.mLevelResults[2].mCoinFlightShown = 0;
  ASSERT_TRUE(EnterMap());
  EXPECT_TRUE(gMapMenu->bCoinFlying);
  EXPECT_NE(gCurrentPlayer.mLevelResults[2].mCoinFlightShown & 0xFF, 0) << "marked when it starts";
  // The coin leaves the dot of level 3 and the bar waits for it.
  EXPECT_FLOAT_EQ(gMapMenu->mCoinStart.x, gMapMenu->mLevelButtons[2].GetPosition().x);
  const float duration = gMapMenu->mCoinDuration;
  EXPECT_NEAR(duration, ((CMapMenu::kMapCoinTarget - gMapMenu->mCoinStart).Length() / 60.0f + 0.8f) * 0.7f, 1e-5);
  EXPECT_EQ(Panel().mBarTarget, 0);
  ASSERT_TRUE(Game.RunUntil([] { return !gMapMenu->bCoinFlying; }, 100));
  // Three levels done; no minigame is open yet.
  EXPECT_EQ(Panel().mBarTarget, 3);
  ASSERT_TRUE(Game.Frames(40));
  EXPECT_EQ(Panel().mBarValue, 3);

  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMainMenu; }, 10));
  gRequestedState = kStateMap;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 10));
  EXPECT_FALSE(gMapMenu->bCoinFlying) << "the second visit";
}

TEST_F(MapMenuTest, ClickingALaterDotSwitchesTheSalonAndHopsTheMarker) {
  CGameFixture::FinishLevels(20);
  gCurrentPlayer.mCurLevel = 5;
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  ASSERT_EQ(gRoomTier, 0);
  ClickLevel(20);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 20);
  EXPECT_EQ(gRoomTier, 1);
  EXPECT_EQ(gCurrentShop, gShops[1]);
  EXPECT_EQ(gMapMenu->GetButtonModel(CMapMenu::BUTTON_SHOP1)->GetState(), kButtonDisabled);
  EXPECT_EQ(gMapMenu->GetButtonModel(CMapMenu::BUTTON_SHOP2)->GetState(), kButtonDefault);
  // The hop starts a short step off level 20 on the side of level 5 and takes 0.2 s.
  const kyrmath::Vec3 from = gMapMenu->mLevelButtons[4].GetPosition();
  const kyrmath::Vec3 to = gMapMenu->mLevelButtons[19].GetPosition();
  const kyrmath::Vec3 start = gMapMenu->mMarkerStart;
  const float dx = from.x - to.x, dz = from.z - to.z, length = std::sqrt(dx * dx + dz * dz);
  EXPECT_NEAR(start.x, to.x + 0.3f * dx / length, 1e-4);
  EXPECT_NEAR(start.z, to.z + 0.3f * dz / length, 1e-4);
  EXPECT_EQ(gMapMenu->mMarkerLevel, 19);
  ASSERT_TRUE(Game.Frames(8));
  EXPECT_FALSE(gMapMenu->bMarkerMoving);
  EXPECT_FLOAT_EQ(gMapMenu->mMarker.GetPosition().x, to.x);
  EXPECT_FLOAT_EQ(gMapMenu->mMarker.GetPosition().z, to.z);
  // The panel names the level picked.
  ClickLevel(20);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 20);
  EXPECT_FALSE(gMapMenu->bMarkerMoving) << "the current level's dot starts no hop";
}

// The current level's dot is clicked like any other: the panel is filled again, and here, where the
// level asks for an upgrade the player cannot pay for, the closed reminder comes back.
TEST_F(MapMenuTest, ClickingTheCurrentDotFillsThePanelAgain) {
  CGameFixture::FinishLevels(5);
  const int need = gUpgradeInfo.GetUpgradeNeed(6);
  ASSERT_GE(need, 0) << "level 6 asks for an upgrade";
  gCurrentPlayer.mUpgradeOwned[0][need] = 0;
  gCurrentPlayer.mMoney = 0;
  gCurrentPlayer.bShowTips = 1;
  std::fill(gCurrentPlayer.bHintShown, gCurrentPlayer.bHintShown + SPlayerInfo::kTutorialHintCount, 1);
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  ASSERT_TRUE(gHintManager->IsHint(kHintNoMoneyForUpgrade));
  ASSERT_TRUE(Game.CloseHints());
  ASSERT_FALSE(gHintManager->IsActive());
  ClickLevel(6);
  EXPECT_TRUE(gHintManager->IsHint(kHintNoMoneyForUpgrade));
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 6);
  EXPECT_FALSE(gMapMenu->bMarkerMoving);
}

TEST_F(MapMenuTest, ALockedDotTakesNoClick) {
  CGameFixture::FinishLevels(4);
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  ClickLevel(9);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 5);
}

TEST_F(MapMenuTest, AnUnplayedMinigameStartsBeforeTheMapStartsAnything) {
  CGameFixture::FinishLevels(16);
  gCurrentPlayer.mMinigamePlayed[0] = 0;
  // Back from the second salon's offer: the map would set off its fireworks, but the dog game is due.
  Game.ForceState(kStateBuyShop2);
  EXPECT_EQ(gMapMenu->Show(), 0);
  EXPECT_EQ(gRequestedState, kStateComicsFirst + 3);
  EXPECT_FALSE(gMapMenu->bFireworks);
  for (int effect : {PE_COIN_SPARKLES, PE_LEVEL_PANEL_SPARKLES, PE_SALUTE_BURST_FIRST})
    EXPECT_FALSE(gParticleManager[effect].bActive) << effect;

  // Through the game's screen change the comic opens instead of the map.
  Game.ForceState(kStateMainMenu);
  gRequestedState = kStateMap;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState != kStateMainMenu; }, 10));
  EXPECT_EQ(gCurrentState, kStateComicsFirst + 3);
}

TEST_F(MapMenuTest, BackFromTheOfferTheFireworksFireTenBursts) {
  CGameFixture::FinishLevels(16);
  Game.ForceState(kStateBuyShop2);
  gRequestedState = kStateMap;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 10));
  EXPECT_TRUE(gMapMenu->bFireworks);
  ASSERT_TRUE(Game.Frames(1));
  EXPECT_EQ(gMapMenu->mFireworksBursts, 1) << "the first burst on the first update";
  ASSERT_TRUE(Game.RunUntil([] { return !gMapMenu->bFireworks; }, 400));
  EXPECT_EQ(gMapMenu->mFireworksBursts, 10);
  // Leaving the map puts its effects away.
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMainMenu; }, 10));
  for (int effect : {PE_COIN_SPARKLES, PE_LEVEL_PANEL_SPARKLES, PE_SALUTE_BURST_FIRST, PE_SALUTE_BURST_LAST})
    EXPECT_FALSE(gParticleManager[effect].bActive) << effect;
}

TEST_F(MapMenuTest, TheSalonOfferComesBeforeATrophyAndEachOnlyOnce) {
  CGameFixture::FinishLevels(48);
  gCurrentPlayer.mMaxLevel = 48;
  gCurrentPlayer.mCurLevel = 48;
  gCurrentPlayer.bOfferRoom2 = 1;
  gCurrentPlayer.bEndGameSalutPending = 0;
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState != kStateMap; }, 40));
  EXPECT_EQ(gCurrentState, kStateBuyShop2);
  EXPECT_EQ(gCurrentPlayer.bOfferRoom2, 0);
  // Back on the map, the trophy for every level follows.
  gRequestedState = kStateMap;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateTrophyNew; }, 10));
  EXPECT_EQ(gTrophyNew->nTrophy, 7);
}

TEST_F(MapMenuTest, PlayLoadsTheChosenLevelAndLevelThreeOpensWithItsComic) {
  struct SCase {
    int level;
    int state;
  };
  for (const SCase& c : {SCase{2, kStateLevelStart}, SCase{3, kStateComicsFirst + 2}}) {
    CGameFixture::FinishLevels(c.level - 1);
    ASSERT_TRUE(EnterMap());
    ASSERT_TRUE(Game.Frames(8));
    const kyrmath::Vec3 play = Panel().GetButtonModel(CNeedToBuyWindow::BUTTON_PLAY)->GetPosition();
    Game.ClickWorld(play.x, play.z);
    ASSERT_TRUE(Game.RunUntil([&] { return gCurrentState == c.state; }, 20)) << c.level << ": " << gCurrentState;
  }
}

TEST_F(MapMenuTest, AMissingUpgradeShowsTheSignAndPlayOpensTheWarning) {
  CGameFixture::FinishLevels(5);
  const int need = gUpgradeInfo.GetUpgradeNeed(6);
  ASSERT_GE(need, 0) << "level 6 asks for an upgrade";
  gCurrentPlayer.mUpgradeOwned[0][need] = 0;
  ASSERT_TRUE(EnterMap());
  EXPECT_TRUE(Panel().bNeedUpgrade);
  EXPECT_EQ(Panel().mNeededUpgrade, need);
  ASSERT_TRUE(Game.RunUntil([this] { return !Panel().bSliding; }, 40));
  EXPECT_FLOAT_EQ(Panel().GetModel(CNeedToBuyWindow::MODEL_SIGN)->GetPosition().z, 3.90625f) << "slid out";
  Game.PressKey(kyrcore::DIK_RETURN);
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_TRUE(gMapWarning->GetVisible());
  EXPECT_EQ(gMapWarning->mUpgradeId, need);
  EXPECT_EQ(gCurrentState, kStateMap);
}

TEST_F(MapMenuTest, TheBarRunsUpInASecondAndRefillsFromEmptyInTwo) {
  ASSERT_TRUE(EnterMap());
  CNeedToBuyWindow& panel = Panel();
  struct SCase {
    int shown, target, startValue;
    float duration;
  };
  for (const SCase& c : {SCase{10, 12, 10, 1.0f}, SCase{10, 5, 0, 2.0f}}) {
    panel.mBarValue = panel.mBarTarget = c.shown;
    panel.mBarDuration = 0.0f;
    panel.SetProgress(c.target);
    EXPECT_EQ(panel.mBarValue, c.startValue);
    EXPECT_FLOAT_EQ(panel.mBarDuration, c.duration);
    // Half way through the run the stroke's end stands half way between the two values.
    panel.Update(0.5f * c.duration, nullptr);
    const float fill = 0.5f * static_cast<float>(c.startValue + c.target) / 55.0f;
    EXPECT_NEAR(panel.GetModel(CNeedToBuyWindow::MODEL_STROKE_1_END)->GetPosition().x,
                17.59f * fill + 6.306f * (1.0f - fill) - 0.1171875f, 1e-4);
    panel.Update(0.5f * c.duration + kFrame, nullptr);
    EXPECT_EQ(panel.mBarValue, c.target);
  }
  panel.SetProgress(5);
  EXPECT_FLOAT_EQ(panel.mBarDuration, 0.0f) << "the value it shows: nothing to run";
  // The milestones light up at 18, 36 and 54.
  for (int value : {17, 18, 36, 54}) {
    panel.mBarValue = panel.mBarTarget = value;
    panel.Update(0.0f, nullptr);
    EXPECT_EQ(panel.GetModel(CNeedToBuyWindow::MODEL_ICON_2)->bVisible, value >= 18) << value;
    EXPECT_EQ(panel.GetModel(CNeedToBuyWindow::MODEL_ICON_3)->bVisible, value >= 36) << value;
    EXPECT_EQ(panel.GetModel(CNeedToBuyWindow::MODEL_ICON_4)->bVisible, value >= 54) << value;
  }
}

TEST_F(MapMenuTest, SparklesRiseOverTheHouseWhenTheFirstTalentIsAffordable) {
  struct SCase {
    int maxLevel, hearts;
    bool sparkles;
  };
  // The first talent costs 30 hearts; the house opens at level 4.
  for (const SCase& c : {SCase{4, 30, true}, SCase{4, 29, false}, SCase{3, 500, false}}) {
    CGameFixture::FinishLevels(c.maxLevel - 1);
    gCurrentPlayer.mHearts = c.hearts;
    ASSERT_TRUE(EnterMap());
    EXPECT_EQ(gMapMenu->bTalentAffordable != 0, c.sparkles) << c.maxLevel << " " << c.hearts;
    EXPECT_EQ(Panel().bTalentAffordable, gMapMenu->bTalentAffordable);
  }
}

TEST_F(MapMenuTest, TheFirstTutorialHintHoldsTheDotsUntilItIsRead) {
  CGameFixture::FinishLevels(1);
  gCurrentPlayer.bShowTips = 1;
  gCurrentPlayer.bHintShown[1] = 0;
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  ASSERT_TRUE(gHintManager->IsHint(1)) << "levelfinished_1";
  ClickLevel(1);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 2);
}

TEST_F(MapMenuTest, FromTheFirstLevelWonTheBoxShowsTheMoneyAndTheHeartsHeld) {
  for (int done : {0, 1}) {
    SCOPED_TRACE(done);
    CGameFixture::FinishLevels(done);
    ASSERT_TRUE(EnterMap());
    EXPECT_EQ(Panel().GetLabel(CNeedToBuyWindow::LABEL_MONEY)->GetVisible(), done > 0);
    EXPECT_EQ(Panel().GetLabel(CNeedToBuyWindow::LABEL_HEART)->GetVisible(), done > 0);
  }
}

// Three levels won with the first talent unbought and the tips on: the map's house tip is due, and no
// other tip is.
void DueTheHouseTip() {
  CGameFixture::FinishLevels(3);
  gCurrentPlayer.mTalentOwned[0] = 0;
  gCurrentPlayer.bShowTips = 1;
  std::fill(gCurrentPlayer.bHintShown, gCurrentPlayer.bHintShown + SPlayerInfo::kTutorialHintCount, 1);
  gCurrentPlayer.bHintShown[kHintLevelFinished3] = 0;
}

TEST_F(MapMenuTest, TheHouseTipOnceClosedStaysClosed) {
  DueTheHouseTip();
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  ASSERT_TRUE(gHintManager->IsHint(kHintLevelFinished3));
  ASSERT_TRUE(Game.CloseHints());
  EXPECT_TRUE(gCurrentPlayer.bHintShown[kHintLevelFinished3]);
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  EXPECT_FALSE(gHintManager->IsActive());
}

TEST_F(MapMenuTest, TheSceneryKeepsMoving) {
  CMapMenu& map = *gMapMenu;
  map.mCloudPhase[0] = 0.25f;
  map.mShoreWavePhase[0] = 0.0f;
  map.mPalmPhase[0] = 0.0f;
  map.UpdateDecorations(0.0f);
  const kyrmath::Vec3 trunk = map.mPalmTrunks[0].GetPosition();
  const kyrmath::Vec3 leaf = map.mPalmLeaves[0].GetPosition();
  map.UpdateDecorations(1.75f);
  // The first pair of clouds crosses the 80 units of sky in 750 s, both clouds together.
  EXPECT_NEAR(map.mCloudsA[0].GetPosition().x, 40.0f - 80.0f * (0.25f + 0.04f * 1.75f / 30.0f), 1e-4);
  EXPECT_FLOAT_EQ(map.mCloudsB[0].GetPosition().x, map.mCloudsA[0].GetPosition().x);
  // A beach wave runs from the water towards the sand, fading in over its first 0.7 of the cycle.
  const float phase = 0.2f * 1.75f;
  const float s = (11.0f / 12.0f) * phase * ((phase - 0.3f) / 0.7f + (80.0f / 21.0f) * (1.0f - phase));
  const kyrmath::Vec3 sea = map.mShorePath.GetPoint(0, 1), sand = map.mShorePath.GetPoint(1, 1);
  EXPECT_NEAR(map.mShoreWaves[0].GetPosition().x, (1 - s) * sea.x + s * sand.x + CMapMenu::kMapOffset.x, 1e-4);
  EXPECT_NEAR(map.mShoreWaves[0].GetPosition().z, (1 - s) * sea.z + s * sand.z + CMapMenu::kMapOffset.z, 1e-4);
  // A quarter of the way through its 7 s sway the palm leans furthest and its leaves go round with it.
  const float a = 0.031415927f;
  const kyrmath::Vec3 o = leaf - trunk;
  EXPECT_NEAR(map.mPalmLeaves[0].GetPosition().x, trunk.x + std::cos(a) * o.x + std::sin(a) * o.z, 1e-4);
  EXPECT_NEAR(map.mPalmLeaves[0].GetPosition().z, trunk.z + std::cos(a) * o.z - std::sin(a) * o.x, 1e-4);
}

TEST_F(MapMenuTest, TheDevelopersKeyOpensTheSecondSalonWithMoneyAndHearts) {
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(16));
  Game.PressKey(kyrcore::DIK_F7);
  EXPECT_EQ(gCurrentPlayer.mMaxLevel, 1) << "only in developer mode";
  gDeveloperMode = 1;
  Game.PressKey(kyrcore::DIK_F7);
  gDeveloperMode = 0;
  EXPECT_EQ(gCurrentPlayer.mMaxLevel, 17);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 17);
  EXPECT_EQ(gCurrentPlayer.mMoney, 1000);
  EXPECT_EQ(gCurrentPlayer.mHearts, 100);
  EXPECT_EQ(gRoomTier, 1);
}

}  // namespace

TEST_F(MapMenuTest, TheHouseTipHoldsPlayOnlyWhileItIsOnScreen) {
  constexpr int kFramesToRead = 40;  // a tip takes no click in its first second
  DueTheHouseTip();
  ASSERT_TRUE(EnterMap());
  ASSERT_TRUE(Game.Frames(kFramesToRead));
  ASSERT_TRUE(gHintManager->IsHint(kHintLevelFinished3));
  const CButtonModel* play = Panel().GetButtonModel(CNeedToBuyWindow::BUTTON_PLAY);
  EXPECT_EQ(play->GetState(), kButtonDisabled);
  // Closed unread, with the first talent still unbought.
  const kyrmath::Vec3 close = gHintManager->pBox->mCloseButton.GetPosition();
  Game.ClickWorld(close.x, close.z);
  ASSERT_TRUE(Game.Frames(2));
  ASSERT_FALSE(gHintManager->IsActive());
  EXPECT_NE(play->GetState(), kButtonDisabled);
  const kyrmath::Vec3 at = play->GetPosition();
  Game.ClickWorld(at.x, at.z);
  EXPECT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 20)) << gCurrentState;
}
