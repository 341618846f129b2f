// The hint box's placement beside its arrow, the hint manager's gating of what it shows, and which table a
// closing hint is marked in; against the shipped hint layouts.
#include "interface/HintManager.h"

#include "InterfaceTestKit.h"
#include "base/BasePlayers.h"
#include "base/GameStates.h"
#include "game/MouseCursor.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"

#include <cmath>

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

TEST(HintPlacement, InPlayTheBoxKeepsBelowTheHud) {
  const kyrmath::Vec2 r = HintClampToView({0, 11}, 3, 2, 12.1f);
  EXPECT_FLOAT_EQ(r.y, 10.1f);
}

TEST(HintPlacement, TheBoxGoesToTheOtherSideWhenAnEdgeWouldPushItOverTheArrow) {
  // Box half extents 3 x 2 beside an arrow at (x, z); the turn the arrow takes and where the box goes.
  const struct {
    float angle, x, z;
    float turned;
    kyrmath::Vec2 centre;
  } table[] = {{0.5f, 0, 0, 0.5f, {4.15f, 0}},         // room on the right: stays
               {0.5f, 16, 0, 1.5f, {11.85f, 0}},      // the right edge: to the left, the arrow turned
               {1.5f, -16, 0, 2.5f, {-11.85f, 0}},    // the left edge: to the right
               {0.0f, 0, -12, 1.0f, {0, -8.85f}},     // the bottom: above
               {0.5f, 0, 11.5f, 0.5f, {4.15f, 10.1f}},  // pushed down by the HUD, still beside it
               {1.0f, -18, 6, 1.0f, {-17, 9.15f}}};     // pushed aside by the left edge, still above it
  for (const auto& c : table) {
    float angle = c.angle;
    const kyrmath::Vec2 r = HintBesideArrow(angle, c.x, c.z, 3, 2, 12.1f);
    EXPECT_FLOAT_EQ(angle, c.turned) << c.angle << " at " << c.x << ", " << c.z;
    EXPECT_NEAR(r.x, c.centre.x, 1e-4f) << c.angle << " at " << c.x << ", " << c.z;
    EXPECT_NEAR(r.y, c.centre.y, 1e-4f) << c.angle << " at " << c.x << ", " << c.z;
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

// Hint tests that point the mouse: the cursor follows the injected moves.
class HintClickTest : public HintManagerTest {
protected:
  // One frame with the mouse over the point (x, y) of the 40 x 30 view, the left button pressed (1),
  // released (0) or left as it is (-1), and the manager updated after dt; whether the press is still
  // there for what the frame updates next.
  bool Press(const kyrmath::Vec2& at, float dt, int press = 1) {
    Input().InjectMouseMove((at.x + 20.0f) / 40.0f * 1024.0f, (15.0f - at.y) / 30.0f * 768.0f);
    bool left = false;
    Frame(
        {at.x, 0, at.y},
        [&] {
          cursor.Update();
          manager.Update(dt, &cursor);
          left = Input().IsButton(0, kyrcore::INPUT_PRESSED);
        },
        press);
    return left;
  }
  static kyrmath::Vec2 BoxCentre(const SHintParam& p) { return {p.PosHint.x, p.PosHint.y}; }
  kyrgame::CMouseCursor cursor{&Core};
  const kyrmath::Vec2 corner{-19.5f, 14.5f};
};

TEST_F(HintClickTest, TheClickThatClosesAHintGoesNoFurther) {
  constexpr int kLevelFinished = 1;  // closes on "click"
  manager.ShowHint(kLevelFinished);
  ASSERT_TRUE(manager.IsActive());
  Press(corner, 1.2f, 0);
  EXPECT_FALSE(Press(corner, 0.1f)) << "the press closed the hint";
  EXPECT_FALSE(manager.IsActive());
  Press(corner, 0.1f, 0);
  EXPECT_TRUE(Press(corner, 0.1f)) << "with no hint up a press passes";
}

// The level start window asks for its prize hint as soon as the goals hint is closed, under the mouse
// that closed it.
TEST_F(HintClickTest, TheCloseButtonLetGoOverTheNextHintLeavesThatHintOpen) {
  constexpr int kLevelPrize = 48;
  manager.ShowHint(kLevelGoals);
  ASSERT_TRUE(manager.IsHint(kLevelGoals));
  const kyrmath::Vec3 button = manager.pBox->mCloseButton.GetPosition();
  const kyrmath::Vec2 close(button.x, button.z);
  Press(close, 1.2f, 0);
  EXPECT_FALSE(Press(close, 0.1f));
  EXPECT_FALSE(manager.IsActive());
  manager.ShowHint(kLevelPrize);
  ASSERT_TRUE(manager.IsHint(kLevelPrize));
  for (int held = 0; held < 3; ++held) Press(close, 0.1f, -1);
  Press(close, 0.1f, 0);
  EXPECT_TRUE(manager.IsHint(kLevelPrize));
}

TEST_F(HintClickTest, APressOnTheBoxIsTheBoxsOwnAndOneBesideItPasses) {
  manager.ShowHint(kShampoo);  // closes on its own event only
  ASSERT_TRUE(manager.IsHint(kShampoo));
  const kyrmath::Vec2 box = BoxCentre(manager.mTutorialHints[kShampoo].mParam);
  EXPECT_FALSE(Press(box, 0.1f));
  Press(box, 0.1f, 0);
  EXPECT_TRUE(Press(corner, 0.1f));
  Press(corner, 2.0f, 0);
  EXPECT_TRUE(Press(corner, 0.1f)) << "a hint that waits for its event lets clicks beside it through";
  EXPECT_TRUE(manager.IsHint(kShampoo));
  Press(corner, 0.1f, 0);

  CMinigameHintManager minigame;
  ASSERT_TRUE(minigame.Load("Data\\Interface\\MsBoxHint_Minigame.xml"));
  constexpr int kCoffee00 = 5;
  minigame.ShowHint(kCoffee00);
  ASSERT_TRUE(minigame.IsHint(kCoffee00));
  manager.Close();
  const kyrmath::Vec2 minigameBox = BoxCentre(minigame.mHints[kCoffee00].mParam);
  auto pressMinigame = [&](const kyrmath::Vec2& at, int press) {
    Input().InjectMouseMove((at.x + 20.0f) / 40.0f * 1024.0f, (15.0f - at.y) / 30.0f * 768.0f);
    bool left = false;
    Frame(
        {at.x, 0, at.y},
        [&] {
          cursor.Update();
          minigame.Update(0.1f, &cursor);
          left = Input().IsButton(0, kyrcore::INPUT_PRESSED);
        },
        press);
    return left;
  };
  EXPECT_FALSE(pressMinigame(minigameBox, 1)) << "the minigame under the box does not take it";
  pressMinigame(minigameBox, 0);
  EXPECT_TRUE(pressMinigame(corner, 1));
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
  // The box itself stands to the right of the arrow point, on the 40 x 30 view.
  EXPECT_GT(manager.mTutorialHints[kShampoo].mParam.PosHint.x, 4.0f + 1.15f);
  EXPECT_FLOAT_EQ(manager.mTutorialHints[kShampoo].mParam.PosHint.y, -2.0f);
}


TEST_F(HintManagerTest, TheArrowPointsFromTheBoxAtItsSpotOnEverySide) {
  SHintParam& param = manager.mTutorialHints[kShampoo].mParam;
  for (float angle : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f}) {
    SCOPED_TRACE(angle);
    param.AngleArrow = angle;
    manager.Close();
    gCurrentPlayer.bHintShown[kShampoo] = 0;
    manager.ShowHintAt(kShampoo, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(manager.IsHint(kShampoo));
    const kyrmath::Vec3 towards = manager.pBox->pArrow[0]->GetDirection();
    // From the box centre to the arrow point (the origin), on the view's x and z.
    const float x = -param.PosHint.x, z = -param.PosHint.y;
    const float length = std::sqrt(x * x + z * z);
    EXPECT_GT((towards.x * x + towards.z * z) / length, 0.7f);
  }
}
}  // namespace
