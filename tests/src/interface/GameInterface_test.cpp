// The in-level panel against a level of known goals and limits: the counters and bars, the time limit
// shown for normal, jumping and inverted limits, coins and goal icons that land, and the panel's click.
#include "interface/GameInterface.h"

#include "InterfaceTestKit.h"
#include "base/GameStates.h"
#include "game/StaticObject3D.h"

namespace {

// A scripted level that the tests steer by writing its fields directly, while the panel sees it
// only through ILevelService. The arrays hold two goals and are indexed unchecked, so a goal index
// must be 0 or 1.
struct FakeLevel : ILevelService {
  void CheckGoal(int goal) override {
    ++checks[goal];
    // Compares value, not money, so landing coins alone never mark goal 0 as reached; a test sets
    // reached itself. The flag is only ever set here, never cleared.
    if (value[goal] >= target[goal]) reached[goal] = true;
  }
  float GetTimeGame() const override { return elapsed; }
  int GetGoalTarget(int g) const override { return target[g]; }
  // While goal 0 has kind 0 its progress is the money, so AddMoney(7) moves its counter to 7
  // although value[0] stays 0.
  int GetGoalValue(int g) const override { return g == 0 && kind[0] == 0 ? money : value[g]; }
  int GetGoalKind(int g) const override { return kind[g]; }
  int GetGoalType(int g) const override { return type[g]; }
  bool IsGoalReached(int g) const override { return reached[g]; }
  int GetLevelNumber() const override { return 7; }
  float GetTimeGold() const override { return gold; }
  float GetTimeSilver() const override { return silver; }
  int GetMoney() const override { return money; }
  void AddMoney(int amount) override { money += amount; }

  float elapsed = 0.0f, gold = 120.0f, silver = 180.0f;
  int target[2] = {10, 20}, value[2] = {0, 0}, kind[2] = {0, 1}, type[2] = {-1, -1}, checks[2] = {0, 0};
  bool reached[2] = {false, false};
  int money = 0;
};

class GameInterfaceTest : public interface_test::InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    // The level has to be in place before Show, which fills the labels from it. Clearing the log
    // first limits the check below to messages from loading the layout.
    SetLevelService(&level);
    Log.clear();
    ASSERT_GE(hud.Load("Data\\Interface\\GameInterface.xml", nullptr), 0);
    // Log.front() is evaluated only when the expectation fails, so an empty log is never asked for
    // its first entry.
    EXPECT_TRUE(Log.empty()) << Log.front();
    hud.Show();
  }
  void TearDown() override {
    // The service pointer refers to a member of this fixture and would dangle once the test object
    // is gone.
    SetLevelService(nullptr);
    InterfaceTest::TearDown();
  }
  std::string LabelText(int label) { return hud.GetLabel(label)->GetText(); }
  // The bar is a cover that shrinks with progress: 1 hides it fully, 0 leaves it open.
  float CoverScale(int goal) { return hud.mGoalBar[goal]->pModel->GetScale().x; }
  void Run(float seconds, float dt = 0.05f) {
    // The small tolerance keeps float rounding from adding a step: Run(0.1f) makes exactly two
    // updates of 0.05.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) hud.Update(dt, nullptr);
  }

  // Declared before hud so that it is destroyed after it.
  FakeLevel level;
  CGameInterface hud{&Core};
};

TEST_F(GameInterfaceTest, ShowFillsTheLevelTheLimitsAndTheCounters) {
  EXPECT_EQ(LabelText(CGameInterface::LABEL_LEVEL), "7");
  EXPECT_EQ(LabelText(CGameInterface::LABEL_TIME), "00:00");
  EXPECT_EQ(LabelText(CGameInterface::LABEL_TIME_GOLD), "02:00");
  EXPECT_EQ(LabelText(CGameInterface::LABEL_TIME_SILVER), "03:00");
  EXPECT_EQ(LabelText(CGameInterface::LABEL_GOAL1), "0/10 ");
  EXPECT_EQ(HudService(), &hud);
}

TEST_F(GameInterfaceTest, CountersShowValueAndTargetAndTheBarHoldsAtNinetyPercent) {
  const struct {
    int value, target;
    bool reached;
    const char* text;
    // The cover is 1 - value/target, but stays at 0.1 or more until the goal is reached: 19/20
    // would give 0.05 and still shows 0.1. A negative value leaves it full, and a reached goal
    // shows just its target, even for 13 of 10.
    float cover;
  } table[] = {{0, 10, false, "0/10 ", 1.0f},   {5, 10, false, "5/10 ", 0.5f},   {9, 10, false, "9/10 ", 0.1f},
               {19, 20, false, "19/20 ", 0.1f}, {-3, 10, false, "-3/10 ", 1.0f}, {10, 10, true, "10 ", 0.0f},
               {13, 10, true, "10 ", 0.0f}};
  for (const auto& c : table) {
    level.target[0] = c.target;
    level.reached[0] = c.reached;
    hud.UpdateGoalCounter(0, c.value);
    EXPECT_EQ(LabelText(CGameInterface::LABEL_GOAL1), c.text);
    EXPECT_NEAR(CoverScale(0), c.cover, 1e-5f) << c.value << "/" << c.target;
  }
  level.target[1] = 0;
  hud.UpdateGoalCounter(1, 4);
  EXPECT_NEAR(CoverScale(1), 1.0f, 1e-6f) << "no target: no progress";
}

TEST(HudTime, ThePhaseFollowsTheClock) {
  const struct {
    float elapsed, gold, silver;
    // Both limits are inclusive: 120 is still gold, 121 is silver. With gold at 180 and silver at
    // 120, gold lasts to 180 and silver never appears.
    EHudTimePhase phase;
  } table[] = {{0, 120, 180, EHudTimePhase::Gold},     {120, 120, 180, EHudTimePhase::Gold},
               {121, 120, 180, EHudTimePhase::Silver}, {180, 120, 180, EHudTimePhase::Silver},
               {181, 120, 180, EHudTimePhase::None},   {100, 180, 120, EHudTimePhase::Gold},
               {150, 180, 120, EHudTimePhase::Gold},   {200, 180, 120, EHudTimePhase::None}};
  for (const auto& c : table)
    EXPECT_EQ(HudTimePhase(c.elapsed, c.gold, c.silver), c.phase)
        << c.elapsed << " " << c.gold << " " << c.silver;
  // 3725 s is 62 minutes and 5 seconds. With true the minutes wrap at the hour, 62 - 60 = 2; with
  // false they run on. Fractions of a second are cut off.
  EXPECT_EQ(HudClockText(3725.0f, true), "02:05");
  EXPECT_EQ(HudClockText(3725.9f, false), "62:05");
}

TEST_F(GameInterfaceTest, AClockThatJumpsPastBothLimitsHidesTheMedalAtOnce) {
  auto gold = [&] { return hud.GetModel(CGameInterface::MODEL_COIN_GOLD)->bVisible; };
  auto silver = [&] { return hud.GetModel(CGameInterface::MODEL_COIN_SILVER)->bVisible; };
  level.elapsed = 60.0f;
  // A step of zero is enough, since the medal follows the level's clock and not the time passed to
  // Update.
  hud.Update(0.0f, nullptr);
  EXPECT_TRUE(gold());
  level.elapsed = 500.0f;
  hud.Update(0.0f, nullptr);
  EXPECT_FALSE(gold());
  EXPECT_FALSE(silver());
  EXPECT_FALSE(hud.GetLabel(CGameInterface::LABEL_TIME_GOLD)->GetVisible());
  // Limits in the wrong order: gold until its own limit, then none.
  level.gold = 200.0f;
  level.silver = 100.0f;
  level.elapsed = 150.0f;
  hud.Update(0.0f, nullptr);
  EXPECT_TRUE(gold());
  EXPECT_FALSE(silver());
  // Back between the limits, the silver coin returns after having been hidden; the clock text
  // drops the half second, 125 = 2 * 60 + 5.
  level.elapsed = 125.5f;
  level.gold = 120.0f;
  level.silver = 180.0f;
  hud.Update(0.0f, nullptr);
  EXPECT_FALSE(gold());
  EXPECT_TRUE(silver());
  EXPECT_EQ(LabelText(CGameInterface::LABEL_TIME), "02:05");
}

TEST_F(GameInterfaceTest, CoinsAreCountedWhenTheyLandSeenOrNot) {
  hud.AddFlyingCoins(4, 0.0f, 0.0f, true, 1.4f);
  hud.AddFlyingCoins(3, 2.0f, 0.0f, false, 1.4f);
  ASSERT_EQ(hud.mCoins.size(), 2u);
  // The unseen flight is inactive but still queued, so its coins land and count like the others.
  EXPECT_EQ(hud.mCoins[1]->bActive, 0);
  // 1.35 s stops just short of the 1.4 s flight; the next 0.1 s carries both past it.
  Run(1.35f);
  EXPECT_EQ(level.money, 0);
  Run(0.1f);
  EXPECT_TRUE(hud.mCoins.empty());
  EXPECT_EQ(level.money, 7);
  // One check per landing flight, not one per coin.
  EXPECT_EQ(level.checks[0], 2);
  EXPECT_EQ(LabelText(CGameInterface::LABEL_GOAL1), "7/10 ");
  // Without a flight the money is counted at once; with the goal reached nothing is counted.
  hud.AddFlyingCoins(2, 0.0f, 0.0f, true, 0.0f);
  EXPECT_EQ(level.money, 9);
  // A flight time of zero makes no effect and logs this, yet the two coins have already been
  // added.
  EXPECT_TRUE(Logged("Cant add model effect"));
  level.reached[0] = true;
  hud.AddFlyingCoins(5, 0.0f, 0.0f, true, 1.4f);
  EXPECT_TRUE(hud.mCoins.empty());
  EXPECT_EQ(level.money, 9);
}

TEST_F(GameInterfaceTest, AHeartsGainFliesThatManyHeartsOntoAFan) {
  level.value[1] = 3;
  ASSERT_TRUE(hud.AddGoalProgress(0.0f, 0.0f, 3, 1, -1));
  ASSERT_EQ(hud.mGoalIcons[1].size(), 3u);
  const kyrmath::Vec3& t = CGameInterface::kGoalIconPoint[1];
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(hud.mGoalIcons[1][i]->mStart.x, 0.585f * i, 1e-5f);
    // The end points spread by growing gaps: 0, 0.23 and 0.52 above the goal's icon point for the
    // three hearts.
    EXPECT_NEAR(hud.mGoalIcons[1][i]->mEnd.z - t.z, 0.2f * i + 0.03f * i * i, 1e-5f);
  }
  EXPECT_FALSE(hud.IsIdle());
  // Long enough for all three icons to land; only then is the panel idle again.
  Run(0.8f);
  EXPECT_TRUE(hud.IsIdle());
  EXPECT_EQ(LabelText(CGameInterface::LABEL_GOAL2), "3/20 ");
  // Nothing for a gain of nothing or a goal the level does not have.
  EXPECT_FALSE(hud.AddGoalProgress(0.0f, 0.0f, 0, 1, -1));
  EXPECT_FALSE(hud.AddGoalProgress(0.0f, 0.0f, 2, 3, 4));
  EXPECT_TRUE(hud.IsIdle());
}

TEST_F(GameInterfaceTest, MoneyTextsNeedATextAndFadeAway) {
  EXPECT_TRUE(hud.AddMoneyText("+25$", 0.0f, 0.0f, 1.2f, 0));
  EXPECT_FALSE(hud.AddMoneyText("", 0.0f, 0.0f, 1.2f, 0));
  EXPECT_TRUE(Logged("Cant add money text"));
  // The refused empty text must leave nothing behind, so only the first one is in the list.
  ASSERT_EQ(hud.mTextEffects.size(), 1u);
  Run(1.25f);
  EXPECT_TRUE(hud.mTextEffects.empty());
}

TEST_F(GameInterfaceTest, AClickOnThePanelIsThePanelsAndEscapeAsksForThePause) {
  // PickClick gives a negative number for a miss, so zero is already a hit.
  EXPECT_GE(hud.PickClick({0.0f, 40.0f, 14.0f}), 0);
  EXPECT_GE(hud.PickClick({-17.6f, 40.0f, 13.5f}), 0) << "the Menu button lies on the panel";
  EXPECT_LT(hud.PickClick({0.0f, 40.0f, 0.0f}), 0);
  gRequestedState = kStateLevelPlay;
  Input().InjectKey(kyrcore::DIK_ESCAPE, true);
  // Frame commits the injected key before it runs the update; without that the panel would not see
  // Escape go down.
  Frame({0, 0, 0}, [&] { hud.Update(0.0f, nullptr); });
  EXPECT_EQ(gRequestedState, kStateLevelPause);
  gRequestedState = 0;
}

}  // namespace
