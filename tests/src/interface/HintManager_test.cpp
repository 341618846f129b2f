// The hint box's placement beside its arrow, the hint manager's gating of what it shows, and which table a
// closing hint is marked in; against the shipped hint layouts.
#include "interface/HintManager.h"

#include "InterfaceTestKit.h"
#include "base/BasePlayers.h"
#include "base/GameStates.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"

#include <tinyxml.h>

namespace {

struct SPlacement {
  float angle;
  float x, y;
};

TEST(HintPlacement, EightPositionsAroundTheArrow) {
  // Arrow at (2, 1), box half extents 3 x 2.
  const SPlacement table[] = {{0.0f, 2.0f, -2.15f},
                              {0.25f, 5.406586f, -1.406586f},
                              {0.5f, 6.15f, 1.0f},
                              {0.75f, 5.406586f, 3.406586f},
                              {1.0f, 2.0f, 4.15f},
                              {1.25f, -1.406586f, 3.406586f},
                              {1.5f, -2.15f, 1.0f},
                              {1.75f, -1.406586f, -1.406586f},
                              {-0.25f, -1.406586f, -1.406586f},
                              {2.0f, 2.0f, -2.15f}};
  for (const SPlacement& p : table) {
    const kyrmath::Vec2 c = HintAutoPosition(p.angle, 2.0f, 1.0f, 3.0f, 2.0f);
    EXPECT_NEAR(c.x, p.x, 1e-5f) << "angle " << p.angle;
    EXPECT_NEAR(c.y, p.y, 1e-5f) << "angle " << p.angle;
  }
}

TEST(HintPlacement, TheBoxIsKeptOnTheView) {
  const struct {
    kyrmath::Vec2 in;
    float hw, hh;
    kyrmath::Vec2 out;
  } table[] = {{{-19, 0}, 3, 2, {-17, 0}},
               {{19, 0}, 3, 2, {17, 0}},
               {{0, -14}, 3, 2, {0, -13}},
               {{0, 14}, 3, 2, {0, 13}},
               {{0, 0}, 3, 2, {0, 0}},
               // Wider than the view: clamped on the left, then on the right, and the right edge wins.
               {{0, 0}, 25, 2, {-5, 0}}};
  for (const auto& c : table) {
    const kyrmath::Vec2 r = HintClampToView(c.in, c.hw, c.hh);
    EXPECT_FLOAT_EQ(r.x, c.out.x);
    EXPECT_FLOAT_EQ(r.y, c.out.y);
  }
}

class HintManagerTest : public interface_test::InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    saved = gCurrentPlayer;
    gCurrentPlayer = SPlayerInfo();
    gCurrentState = kStateMap;
    ASSERT_TRUE(manager.Load("Data\\Interface\\MsBoxHint.xml"));
    ASSERT_NE(manager.pBox, nullptr);
  }
  void TearDown() override {
    gCurrentPlayer = saved;
    gCurrentState = 0;
    InterfaceTest::TearDown();
  }
  // Level hints as a level's hint file gives them: "buyer_sit" closes on "click", "buyer_zakaz" on
  // "start_buyer_zakaz".
  void LoadLevelHints() {
    TiXmlDocument doc;
    doc.Parse(R"(<Hints>
      <buyer_sit><Hint Text="Seat the customer." EventHide="click"/></buyer_sit>
      <buyer_zakaz><Hint Text="See what they wish." EventHide="start_buyer_zakaz"/></buyer_zakaz>
      <buyer_procedure><Hint Text="No closing event."/></buyer_procedure>
    </Hints>)");
    ASSERT_TRUE(manager.LoadLevelHints(doc.FirstChildElement()));
  }

  SPlayerInfo saved;
  CHintManager manager;
};

constexpr int kShampoo = 8, kStartShampoo = 9, kLevelGoals = 47, kCombo = 41;

TEST_F(HintManagerTest, EveryTutorialHintIsShippedWithItsText) {
  EXPECT_FALSE(manager.mTutorialHints[kHintClick].bLoaded) << "a click is only an event";
  for (int i = 1; i < kTutorialHints; ++i) {
    EXPECT_TRUE(manager.mTutorialHints[i].bLoaded) << kTutorialHintKeys[i];
    EXPECT_FALSE(manager.mTutorialHints[i].mParam.Text.IsEmpty()) << kTutorialHintKeys[i];
  }
  CMinigameHintManager minigame;
  ASSERT_TRUE(minigame.Load("Data\\Interface\\MsBoxHint_Minigame.xml"));
  for (int i = 0; i < kMinigameHintCount; ++i) EXPECT_TRUE(minigame.mHints[i].bLoaded) << kMinigameHintKeys[i];
}

TEST_F(HintManagerTest, ShowsOnlyWithTipsOnAndOnlyOnce) {
  gCurrentPlayer.bShowTips = 0;
  manager.ShowHint(kShampoo);
  EXPECT_FALSE(manager.IsActive());
  EXPECT_FALSE(gCurrentPlayer.bHintShown[kShampoo]);

  gCurrentPlayer.bShowTips = 1;
  manager.ShowHint(kShampoo);
  ASSERT_TRUE(manager.IsHint(kShampoo));
  // Another hint waits while this one is up; its own event closes it and marks it.
  manager.ShowHint(kLevelGoals);
  EXPECT_TRUE(manager.IsHint(kShampoo));
  manager.ShowHint(kStartShampoo);
  EXPECT_TRUE(gCurrentPlayer.bHintShown[kShampoo]);
  EXPECT_TRUE(manager.IsHint(kStartShampoo));
  manager.Close();
  manager.ShowHint(kShampoo);
  EXPECT_FALSE(manager.IsActive()) << "shown once per player";
  manager.ShowHint(-1);
  manager.ShowHint(kTutorialHints);
  EXPECT_FALSE(manager.IsActive());
}

TEST_F(HintManagerTest, TheBigAnimalHintGivesWayAndCountsAsShown) {
  manager.ShowHint(kHintBigAnimalStation);
  ASSERT_TRUE(manager.IsHint(kHintBigAnimalStation));
  manager.ShowHint(kCombo);
  EXPECT_TRUE(manager.IsHint(kCombo));
  EXPECT_TRUE(gCurrentPlayer.bHintShown[kHintBigAnimalStation]);
}

TEST_F(HintManagerTest, LevelHintsShowOncePerFileAndWithTipsOffAreOnlyMarked) {
  LoadLevelHints();
  manager.ShowLevelHint(2);
  ASSERT_TRUE(manager.IsHint(2));
  manager.ShowLevelHint(kHintClick);
  EXPECT_FALSE(manager.IsActive());
  EXPECT_TRUE(manager.mLevelHints[2].bShown);
  manager.ShowLevelHint(2);
  EXPECT_FALSE(manager.IsActive());
  LoadLevelHints();
  manager.ShowLevelHint(2);
  EXPECT_TRUE(manager.IsHint(2)) << "a reloaded hint file shows it again";
  manager.Close();
  gCurrentPlayer.bShowTips = 0;
  manager.ShowLevelHint(3);
  EXPECT_FALSE(manager.IsActive());
  EXPECT_TRUE(manager.mLevelHints[3].bShown);
}

TEST_F(HintManagerTest, AClosingHintIsMarkedInItsOwnTableInsideAndOutsidePlay) {
  for (int state : {kStateLevelPlay, kStateStatistics, kStateMap}) {
    gCurrentPlayer = SPlayerInfo();
    gCurrentState = state;
    LoadLevelHints();
    // A level hint without a closing event, force-closed (as at the next level load), marks the level
    // table only: tutorial hint 5 of the same index stays unshown.
    manager.ShowLevelHint(5);
    ASSERT_TRUE(manager.IsHint(5)) << "state " << state;
    manager.Reset();
    EXPECT_FALSE(gCurrentPlayer.bHintShown[5]) << "state " << state;
    // A level hint closed by its event marks the level entry, never the tutorial hint of its index.
    LoadLevelHints();
    manager.ShowLevelHint(3);
    manager.ShowLevelHint(4);
    EXPECT_TRUE(manager.mLevelHints[3].bShown) << "state " << state;
    EXPECT_FALSE(gCurrentPlayer.bHintShown[3]) << "state " << state;
    // A tutorial hint closed by its event marks the profile.
    manager.ShowHint(kShampoo);
    manager.ShowHint(kStartShampoo);
    EXPECT_TRUE(gCurrentPlayer.bHintShown[kShampoo]) << "state " << state;
    EXPECT_FALSE(manager.mLevelHints[kShampoo].bShown) << "state " << state;
    manager.Close();
  }
}

TEST_F(HintManagerTest, AForcedCloseOfAHintWithAClosingEventMarksNothing) {
  manager.ShowHint(kShampoo);
  manager.Close();
  EXPECT_FALSE(manager.IsActive());
  EXPECT_FALSE(gCurrentPlayer.bHintShown[kShampoo]);
}

TEST_F(HintManagerTest, ABoxThatCannotBeMadeIsDroppedAndTheManagerStaysQuiet) {
  CHintManager broken;
  TiXmlDocument doc;
  doc.Parse("<Hints><shampoo><Hint Text=\"x\"/></shampoo></Hints>");
  EXPECT_FALSE(broken.Init(doc.FirstChildElement()));
  EXPECT_TRUE(Logged("Init HintBox"));
  EXPECT_EQ(broken.pBox, nullptr);
  broken.ShowHint(kShampoo);
  broken.ShowLevelHint(2);
  broken.Update(0.1f, nullptr);
  broken.Render();
  EXPECT_EQ(broken.ReInit(), 0);
  EXPECT_FALSE(broken.IsActive());
}

TEST_F(HintManagerTest, AClickAfterTheFirstSecondClosesAClickHint) {
  constexpr int kLevelFinished = 1;  // closes on "click"
  manager.ShowHint(kLevelFinished);
  ASSERT_TRUE(manager.IsActive());
  Frame(
      {-100, 0, -100}, [&] { manager.Update(0.5f, nullptr); }, 1);
  Frame(
      {-100, 0, -100}, [&] { manager.Update(0.1f, nullptr); }, 0);
  EXPECT_TRUE(manager.IsActive()) << "too early";
  Frame({-100, 0, -100}, [&] { manager.Update(0.6f, nullptr); });
  Frame(
      {-100, 0, -100}, [&] { manager.Update(0.1f, nullptr); }, 1);
  EXPECT_FALSE(manager.IsActive());
  EXPECT_TRUE(gCurrentPlayer.bHintShown[kLevelFinished]);
}

TEST_F(HintManagerTest, TheMinigameDoneEventSetsItsFlagOnlyWhenItClosesTheHint) {
  CMinigameHintManager minigame;
  ASSERT_TRUE(minigame.Load("Data\\Interface\\MsBoxHint_Minigame.xml"));
  constexpr int kCoffee02 = 7, kCoffeeDone = 8;
  minigame.ShowHint(kCoffeeDone);
  minigame.Close();
  EXPECT_FALSE(gCurrentPlayer.bMinigameHintDone[2]);
  minigame.ShowHint(kCoffee02);
  ASSERT_TRUE(minigame.IsHint(kCoffee02));
  minigame.ShowHint(kCoffeeDone);
  EXPECT_TRUE(gCurrentPlayer.bMinigameHintDone[2]);
}

}  // namespace

namespace {

TEST_F(HintManagerTest, TheShippedLevelHintFilesLoadWithTheirClosingEvents) {
  int files = 0;
  for (int level = 1; level <= 48; ++level) {
    MString path;
    path.Format("Data\\Levels\\Hint%02d.xml", level);
    Log.clear();
    if (!manager.LoadLevelHintsFile(path.c_str())) continue;
    ++files;
    EXPECT_TRUE(Log.empty()) << path.c_str() << ": " << Log.front();
    int loaded = 0;
    for (const SHintEntry& entry : manager.mLevelHints) {
      if (!entry.bLoaded) continue;
      ++loaded;
      EXPECT_FALSE(entry.mParam.Text.IsEmpty()) << path.c_str();
    }
    EXPECT_GT(loaded, 0) << path.c_str();
  }
  EXPECT_GT(files, 0);
  EXPECT_FALSE(manager.LoadLevelHintsFile("Data\\Levels\\Hint99.xml"));
}

}  // namespace

namespace {

TEST_F(HintManagerTest, TheArrowRunsItsFourteenFramesEverySevenTenthsOfASecond) {
  manager.ShowHintAt(kShampoo, 4.0f, 0.0f, -2.0f);
  ASSERT_TRUE(manager.IsHint(kShampoo));
  CHintBox& box = *manager.pBox;
  ASSERT_TRUE(box.bArrowOn);
  EXPECT_FLOAT_EQ(box.pArrow[0]->GetPosition().x, 4.0f);
  const struct {
    float dt;
    int frame;
  } steps[] = {{0.025f, 0}, {0.05f, 1}, {0.6f, 13}, {0.05f, 0}, {0.35f, 7}};
  for (const auto& s : steps) {
    box.Update(s.dt, nullptr);
    EXPECT_EQ(box.nArrowFrame, s.frame) << "after " << box.fArrowTime;
  }
  // The box itself hangs below the arrow point, on the 40 x 30 view.
  EXPECT_FLOAT_EQ(manager.mTutorialHints[kShampoo].mParam.PosHint.x, 4.0f);
  EXPECT_LT(manager.mTutorialHints[kShampoo].mParam.PosHint.y, -2.0f - 1.15f);
}

}  // namespace
