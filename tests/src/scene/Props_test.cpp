// The queue rug cleaning itself, the coffee machine brewing and its cup carried, and the leaflet stand
// giving leaflets and growing them back, with the shipped art on the null drawing device.
#include "scene/CoffeePot.h"
#include "scene/Kovrik.h"
#include "scene/Reklama.h"

#include "scene/InitInfo.h"
#include "scene/ParticleEffect.h"
#include "scene/SalonModels.h"
#include "src/scene/LogRecorder.h"
#include "src/scene/SceneCoreKit.h"

#include <gtest/gtest.h>

using kyrmath::Vec3;

namespace {

// Runs `seconds` of play at the level's speed in 0.02 s frames.
template <typename Object>
void Play(Object& o, float seconds, float levelSpeed = 1.0f) {
  // Adding 0.5 rounds the frame count, because a float quotient just under a whole number would
  // otherwise lose a frame. The speed scales the step and not the count, so `seconds` stays real
  // time.
  for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) o.Update(0.02f * levelSpeed, nullptr);
}

// Element 8 is the sideways shift of the texture, which selects the frame of a strip: frame n of
// 32 gives n / 32.
float ShiftU(const kyrmath::Mat4& m) { return m[8]; }

class PropsTest : public SceneCoreTest {};

}  // namespace

TEST_F(PropsTest, DirtyRugCleansInItsTimeWithTheClockAndTheEffect) {
  struct Case {
    int variant;
    float levelSpeed;
    float seconds;  // real seconds to clean
  } cases[] = {{0, 1.0f, 13.0f}, {1, 1.0f, 6.0f}, {0, 2.0f, 6.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    LogRecorder log;
    CKovrik rug;
    CParticleEffect effect;
    effect.bActive = 1;
    rug.pEffect = &effect;
    ASSERT_TRUE(rug.Load());
    // An empty log shows that all the art the rug asks for was found.
    EXPECT_TRUE(log.entries.empty());
    ASSERT_NE(rug.objClick[c.variant], nullptr);
    rug.SetSpeed(c.variant);
    rug.Reset();
    const Vec3 at(-16.5f, 20.0f, 3.5f);
    rug.SetPosition(&at);
    // The rug passes its position on to the effect it was given, so the pointer must be set before
    // this call.
    EXPECT_FLOAT_EQ(effect.vEmitPos.x, at.x);
    rug.nState = CKovrik::kDirty;
    Play(rug, c.seconds * 0.5f, c.levelSpeed);
    EXPECT_EQ(rug.nState, CKovrik::kDirty);
    EXPECT_EQ(effect.bSpawn, 1);
    // Many small float steps can leave the timer on either side of a frame border, hence the
    // tolerance of just over one frame.
    EXPECT_NEAR(ShiftU(rug.objClock.mTexMatrix), 15.0f / 32.0f, 1.01f / 32.0f);  // half way: frame 15
    Play(rug, c.seconds * 0.5f - 0.05f, c.levelSpeed);
    EXPECT_EQ(rug.nState, CKovrik::kDirty);
    Play(rug, 0.1f, c.levelSpeed);
    EXPECT_EQ(rug.nState, CKovrik::kReady);
    EXPECT_EQ(effect.bSpawn, 0);
  }
}

// Ten seconds would be enough for this variant, which cleans in 6 s, so the unchanged state and
// timer come from the rug being hidden.
TEST_F(PropsTest, HiddenRugStandsStill) {
  CKovrik rug;
  rug.SetSpeed(1);
  rug.nState = CKovrik::kDirty;
  rug.bVisible = 0;
  Play(rug, 10.0f);
  EXPECT_EQ(rug.nState, CKovrik::kDirty);
  EXPECT_FLOAT_EQ(rug.fTimer, 0.0f);
}

// A level above the last machine behaves like the last one: level 5 gets the same 35 s and 45 as
// level 1. The test then follows one cup through brewing, pick-up, carrying and return.
TEST_F(PropsTest, CoffeeBrewsACupThatIsCarriedAndPutBack) {
  struct Case {
    int level;
    float brew, bonus;
  } cases[] = {{0, 60.0f, 25.0f}, {1, 35.0f, 45.0f}, {5, 35.0f, 45.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const SInitInfoCoffeePot info = CoffeePotInfo();
    CCoffeePot pot;
    ASSERT_TRUE(pot.Init(&info));
    ASSERT_NE(pot.pClick, nullptr);
    const Vec3 home(4.0f, 20.0f, 6.0f);
    pot.SetPosition(&home);
    pot.SetUpgradeLevel(c.level);
    EXPECT_FLOAT_EQ(pot.fBrewTime, c.brew);
    EXPECT_FLOAT_EQ(pot.fCupBonus, c.bonus);
    const Vec3 onCup(home.x, 0, home.z + 0.75f);
    float depth = 0;
    EXPECT_FALSE(pot.HitTest(onCup, depth));  // nothing to pick up while brewing
    Play(pot, c.brew * 0.5f);
    EXPECT_NEAR(ShiftU(pot.mTexMatrix), 3 * 0.125f, 1e-6f);  // int(0.5 x 7) = frame 3 of 0..7
    // The extra 0.05 s makes up for rounding in the summed frame times.
    Play(pot, c.brew * 0.5f + 0.05f);
    ASSERT_TRUE(pot.bReady);
    EXPECT_FLOAT_EQ(ShiftU(pot.mTexMatrix), 0.0f);
    EXPECT_TRUE(pot.HitTest(onCup, depth));

    // Use switches between picking up and putting back. While the cup is held it can be neither
    // taken as an item nor hit.
    ASSERT_TRUE(pot.Use());  // picked up
    EXPECT_TRUE(pot.bTaken);
    EXPECT_FALSE(pot.TakeItem());
    EXPECT_FALSE(pot.HitTestPoint(onCup));
    const Vec3 mouse(-3.0f, 20.0f, 1.0f);
    // With the cup in hand, Update moves mPos to the mouse, while vHome keeps the place to return
    // to.
    pot.Update(0.02f, &mouse);
    EXPECT_FLOAT_EQ(pot.mPos.x, -3.0f);
    EXPECT_FLOAT_EQ(pot.vHome.x, home.x);  // the machine stays
    ASSERT_TRUE(pot.Use());                // put back
    EXPECT_FALSE(pot.bTaken);
    EXPECT_FLOAT_EQ(pot.mPos.x, home.x);
    // The cup goes back slightly above the home position, not exactly onto it.
    EXPECT_FLOAT_EQ(pot.mPos.y, home.y + 0.016f);
    // Twice the brewing time passes, yet the timer must not start on a second cup before the first
    // is gone.
    Play(pot, c.brew * 2.0f);
    EXPECT_FLOAT_EQ(pot.fTimer, 0.0f);  // a cup waiting holds the brewing
    pot.Reset();
    EXPECT_FALSE(pot.bReady);
  }
}

// Level -1 stands for no machine. The 100 s are longer than the slowest brew of 60 s, so a running
// timer would show.
TEST_F(PropsTest, NoMachineNoBrewingNoDrawing) {
  const SInitInfoCoffeePot info = CoffeePotInfo();
  CCoffeePot pot;
  ASSERT_TRUE(pot.Init(&info));
  pot.SetUpgradeLevel(-1);
  Play(pot, 100.0f);
  EXPECT_FALSE(pot.bReady);
  EXPECT_FLOAT_EQ(pot.fTimer, 0.0f);
  // Without a machine there is no model to draw; the sanitizer tree would catch a read of the one
  // before the first.
  pot.Render();
}

// One unknown machine model is enough to fail Init. A record of the wrong type is refused as well,
// and it is logged as a null parameter although the pointer given is not null.
TEST_F(PropsTest, CoffeeInitNeedsItsMachines) {
  LogRecorder log;
  SInitInfoCoffeePot info = CoffeePotInfo();
  info.modelLevel[1] = "NoSuchMachine";
  CCoffeePot pot;
  EXPECT_FALSE(pot.Init(&info));
  EXPECT_TRUE(log.Has("Init objUpgrade"));
  SInitInfoClick plain;
  EXPECT_FALSE(pot.Init(&plain));
  EXPECT_TRUE(log.Has("Null parameter pointer"));
}

class ReklamaTest : public SceneCoreTest {
protected:
  void SetUp() override {
    // The base SetUp must come first, since it installs the core and the art that the stand's Init
    // needs.
    SceneCoreTest::SetUp();
    LeafletStandInfo(stacks);
    ASSERT_TRUE(stand.Init(stacks));
    const Vec3 at(5.6f, 20.0f, 6.8f);
    stand.SetPosition(&at);
  }
  // Using a leaflet takes two calls, take and then use. A failed ASSERT here leaves only this
  // helper, so the calling test would go on.
  void Use(int leaflets) {
    for (int i = 0; i < leaflets; ++i) {
      ASSERT_TRUE(stand.TakeLeaflet());
      ASSERT_TRUE(stand.UseLeaflet());
    }
  }

  SInitInfoClick stacks[3];
  // Members of a derived fixture are destroyed before those of its base, so the stand goes before
  // the core.
  CReklama stand;
};

TEST_F(ReklamaTest, UsedLeafletsGrowBackAfterTheTimeOfTheStacks) {
  struct Case {
    int stacks;
    float regrow;
  } cases[] = {{1, 40.0f}, {2, 48.0f}, {3, 55.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stacks);
    stand.nStacks = c.stacks;
    // Reset fills the stand to nStacks, so the number of stacks has to be set first.
    stand.Reset();
    Use(1);
    EXPECT_EQ(stand.nAvailable, c.stacks - 1);
    stand.UpdateRegrow(c.regrow - 0.1f);
    EXPECT_EQ(stand.nAvailable, c.stacks - 1);
    // With 0.1 s of 40 left the frame is int((1 - 0.1 / 40) x 31) = 30. Multiples of 1/32 are
    // exact in a float, so a plain equality check is enough.
    EXPECT_EQ(ShiftU(stand.objClock.mTexMatrix), 30 * 0.03125f);  // nearly grown
    stand.UpdateRegrow(0.2f);
    EXPECT_EQ(stand.nAvailable, c.stacks);
    EXPECT_EQ(stand.nShown, c.stacks);
    EXPECT_TRUE(stand.vTimers.empty());
  }
}

TEST_F(ReklamaTest, LeafletsRegrowOnTheirOwnAndTheClockFollowsTheSoonest) {
  stand.nStacks = 3;
  stand.Reset();
  Use(1);
  stand.UpdateRegrow(20.0f);
  // Each used leaflet starts its own full 55 s, while the first has already run 20 s of its time.
  Use(2);  // the stand is empty now: three timers at 35, 55, 55
  EXPECT_EQ(stand.nAvailable, 0);
  EXPECT_FALSE(stand.TakeLeaflet());
  float depth = 0;
  EXPECT_FALSE(stand.HitTest(Vec3(5.6f, 0, 7.8f), depth));
  // A step of zero lets no time pass but brings the clock up to date with the new timers.
  stand.UpdateRegrow(0.0f);
  // The clock shows 1 - 35 / 55 = 0.364 of the way, which is frame int(11.27) = 11.
  EXPECT_EQ(ShiftU(stand.objClock.mTexMatrix), static_cast<int>((1 - 35.0f / 55.0f) * 31) * 0.03125f);
  stand.UpdateRegrow(35.5f);
  EXPECT_EQ(stand.nAvailable, 1);
  EXPECT_TRUE(stand.HitTest(Vec3(5.6f, 0, 7.8f), depth));
  // The other two timers had 19.5 s left, so this step completes both at once.
  stand.UpdateRegrow(20.0f);
  EXPECT_EQ(stand.nAvailable, 3);
}

// Taking a leaflet lowers only the number shown. The number available falls, and a timer starts,
// when it is used, so a return has nothing to undo but the display.
TEST_F(ReklamaTest, HeldLeafletIsShownGoneUntilReturned) {
  stand.nStacks = 2;
  stand.Reset();
  ASSERT_TRUE(stand.TakeLeaflet());
  EXPECT_FALSE(stand.TakeLeaflet());  // one at a time
  EXPECT_EQ(stand.nShown, 1);
  EXPECT_EQ(stand.nAvailable, 2);
  ASSERT_TRUE(stand.ReturnLeaflet());
  EXPECT_EQ(stand.nShown, 2);
  EXPECT_TRUE(stand.vTimers.empty());
  stand.SetHighlight(true);
  // The highlight reaches all the stack objects, although nStacks is only 2 here.
  for (const CClickGameObj& stack : stand.objStack) EXPECT_EQ(stack.bSelected, 1);
}
