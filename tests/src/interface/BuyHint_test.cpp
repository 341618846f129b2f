// The shops' buy hint on its shipped layout: the wait, fade and quick switch between items, which
// status lines an upgrade gets, and how the box is sized and placed around the item's screen point.
#include "interface/BuyHint.h"

#include "base/BasePlayers.h"
#include "base/GameStates.h"
#include "core/Xml.h"
#include "interface/HintManager.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "src/interface/InterfaceTestKit.h"

#include <tinyxml.h>

namespace {

using kyrmath::Vec2;
using kyrmath::Vec3;

constexpr float kFrame = 0.05f;
const Vec3 kCentre(0.0f, 0.0f, 0.0f);  // pixel (512, 384) of the 1024 x 768 screen

class BuyHintTest : public interface_test::InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    ASSERT_TRUE(test_screen::AddInterfaceArt(Render(), {"Font_tutorial", "font_price"}));
    gCurrentPlayer = SPlayerInfo();
    ASSERT_TRUE(hint.Load("Data\\Interface\\BuyHint.xml"));
    ASSERT_NE(hint.mWindow, nullptr);
  }
  // The catalogue, the player record and the room tier are globals that outlive the fixture, so
  // each is put back to its empty state for the next test.
  void TearDown() override {
    gUpgradeInfo.Clear();
    gCurrentPlayer = SPlayerInfo();
    gRoomTier = 0;
    InterfaceTest::TearDown();
  }
  void ShowPlain(int id, const char* title = "Title", int alignment = 0, Vec2 offset = Vec2(0.0f, 0.0f)) {
    hint.Show(id, kCentre, "A few words.", title, alignment, offset, false, false, false);
  }
  // The small slack absorbs the rounding error that builds up in t. Run(0.1f) makes exactly two
  // updates, at t = 0 and 0.05, and not a third one at a t just under 0.1.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) hint.Update(kFrame);
  }
  float Alpha() const { return hint.mWindow->mMaterial.Diffuse.w; }
  // The frame's rectangle is relative to the window's position, while the text rectangles are in
  // screen pixels. Comparing the two means taking the window's position off first.
  const kyrmath::Rect2& Outer() const { return hint.mWindow->mOuterRect; }

  CBuyHint hint;
};

TEST_F(BuyHintTest, ANewItemWaitsThenFadesAndGrowsInAndTheNextOneAfterALongLookComesAtOnce) {
  ShowPlain(3);
  Run(0.65f);
  EXPECT_FALSE(hint.IsVisible());
  Run(0.1f);  // 0.75 s: a fifth of the way in
  ASSERT_TRUE(hint.IsVisible());
  EXPECT_NEAR(Alpha(), 0.2f, 1e-3f);
  EXPECT_NEAR(hint.mWindow->GetScaleX(), 0.96f, 1e-4f);
  Run(0.4f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(hint.mWindow->GetScaleY(), 1.0f);
  EXPECT_EQ(hint.mMain.Info.Color >> 24, 255u);

  // Seen long enough: the same item again after a fade-out needs no wait.
  hint.Hide(true);
  Run(0.15f);
  EXPECT_TRUE(hint.IsVisible());
  EXPECT_NEAR(Alpha(), 0.5f, 2e-3f);
  // The text carries its own alpha in the top byte of its colour, so it has to fade along with the
  // window: half of 255 is 127.5.
  EXPECT_NEAR(static_cast<float>(hint.mMain.Info.Color >> 24), 127.5f, 1.0f);
  Run(0.2f);
  EXPECT_FALSE(hint.IsVisible());
  ShowPlain(3);
  EXPECT_TRUE(hint.IsVisible()) << "the id was forgotten by Hide, and it had been seen for 0.4 s";

  // A glance (under 0.4 s) gives the next item the full wait.
  ShowPlain(5);
  Run(0.2f);
  ShowPlain(6);
  EXPECT_FALSE(hint.IsVisible());
  Run(0.65f);
  // The wait restarts from zero for item 6. If the 0.2 s spent on item 5 carried over, the hint
  // would now stand at 0.85 s and be visible.
  EXPECT_FALSE(hint.IsVisible());
  Run(0.1f);
  EXPECT_TRUE(hint.IsVisible());

  // The same item again changes nothing; hiding at once leaves no fade.
  const float before = hint.fTimer;
  ShowPlain(6);
  // If a repeated call restarted the timer, a hint requested in every frame would never get past
  // its wait.
  EXPECT_FLOAT_EQ(hint.fTimer, before);
  hint.Hide(false);
  EXPECT_FALSE(hint.IsVisible());
  EXPECT_EQ(hint.GetShownId(), -1);
}

TEST_F(BuyHintTest, AnUpgradeGetsItsStatusLinesAndABoughtOneOnlyTheBoughtLine) {
  TiXmlDocument catalogue;
  ASSERT_TRUE(kyrcore::LoadXmlFile(catalogue, "Data\\Interface\\Upgrade.xml"));
  ASSERT_TRUE(gUpgradeInfo.Load(catalogue.FirstChildElement()));
  constexpr int kWash = 8;
  // The entry at index level - 1 names the upgrade that level needs, and -1 stands for none.
  gUpgradeInfo.vUpgradeNeed.assign(48, -1);
  gUpgradeInfo.nLevels = 48;
  gUpgradeInfo.vUpgradeNeed[2] = kWash;  // level 3 needs it
  gRoomTier = 1;
  gCurrentPlayer.mMaxLevel = 3;
  // One coin short of the price, the nearest amount that must still bring up the no-money line.
  gCurrentPlayer.mMoney = gUpgradeInfo.records[kWash].Price - 1;
  gCurrentPlayer.mUpgradeOwned[1][kWash] = 0;

  hint.ShowUpgrade(kWash, kCentre);
  EXPECT_TRUE(hint.mTitle.bShow);
  EXPECT_EQ(hint.mTitle.Text, gUpgradeInfo.records[kWash].Name);
  EXPECT_TRUE(hint.mNeed.bShow);
  EXPECT_TRUE(hint.mNoMoney.bShow);
  EXPECT_FALSE(hint.mBought.bShow);
  // Both status lines are indented under the description, the need line first.
  EXPECT_FLOAT_EQ(hint.mNeed.Info.Rect.left, hint.mMain.Info.Rect.left + 4.0f);
  EXPECT_GT(hint.mNeed.Info.Rect.top, hint.mMain.Info.Rect.bottom);
  EXPECT_GT(hint.mNoMoney.Info.Rect.top, hint.mNeed.Info.Rect.bottom);

  // Hiding forgets the shown id, so the next call counts as a new item and its status lines are
  // worked out again from the changed player data.
  hint.Hide(false);
  // Money equal to the price is enough, so the no-money line goes while the need line stays.
  gCurrentPlayer.mMoney += 1;
  hint.ShowUpgrade(kWash, kCentre);
  EXPECT_FALSE(hint.mNoMoney.bShow);
  EXPECT_TRUE(hint.mNeed.bShow);

  hint.Hide(false);
  // With no money and level 3 still needing the upgrade, both other lines would have cause to
  // show. Owning it must suppress them.
  gCurrentPlayer.mMoney = 0;
  gCurrentPlayer.mUpgradeOwned[1][kWash] = 1;
  hint.ShowUpgrade(kWash, kCentre);
  EXPECT_TRUE(hint.mBought.bShow);
  EXPECT_FALSE(hint.mNeed.bShow);
  EXPECT_FALSE(hint.mNoMoney.bShow);
  EXPECT_FLOAT_EQ(hint.mBought.Info.Rect.left, hint.mMain.Info.Rect.left) << "not indented";

  hint.Hide(false);
  // UPGRADE_COUNT is one past the last valid id. It is logged and refused, and no id is left as
  // shown.
  hint.ShowUpgrade(UPGRADE_COUNT, kCentre);
  EXPECT_TRUE(Logged("Wrong upgrade"));
  EXPECT_EQ(hint.GetShownId(), -1);
}

TEST_F(BuyHintTest, TheBoxIsAtLeastTheWrapWidthWidensForALongTitleAndStartsWithTheText) {
  const float wrap = hint.mWrapRect.width;
  ShowPlain(1, "");
  EXPECT_FALSE(hint.mTitle.bShow);
  EXPECT_FLOAT_EQ(hint.mMain.Info.Rect.width, wrap) << "a short text still gets the authored width";
  // The window stands at y = 384, so taking 384 off the text's top brings it into the frame's
  // coordinates. What remains is the height of the frame's border.
  EXPECT_FLOAT_EQ(hint.mMain.Info.Rect.top - Outer().top - 384.0f, hint.mWindow->fRamkaHeight)
      << "without a title the description starts at the top of the box";

  const char* longTitle = "A very long name for a small thing that fills a whole line and more";
  ShowPlain(2, longTitle);
  float width = 0.0f, height = 0.0f;
  hint.mTitle.Font.GetTextLength(longTitle, width, height);
  EXPECT_FLOAT_EQ(hint.mMain.Info.Rect.width, width + 2.0f);
  EXPECT_GT(hint.mMain.Info.Rect.top, hint.mTitle.Info.Rect.top);
}

// The alignment adds a horizontal part (0 left edge on the point, 1 centred, 2 right edge) to a
// vertical part (0 bottom edge, 4 centred, 8 top edge). So 2 + 8 puts the box to the lower left of
// the point.
TEST_F(BuyHintTest, AlignmentAndOffsetPutTheFrameBesideTheItemsScreenPoint) {
  // Pixels per unit of offset: an offset of (0, 2) moves the frame down by 51.2 pixels.
  const float unit = 25.6f;
  struct Case {
    int alignment;
    Vec2 offset;
    float outerLeft, outerRight, outerTop, outerBottom;  // NaN: not checked
  };
  const float n = std::nanf("");
  for (const Case c : {Case{0, Vec2(0, 0), 0.0f, n, n, 0.0f}, Case{2 + 8, Vec2(-1, 0), n, -unit, 0.0f, n},
                       Case{8, Vec2(0, 2), 0.0f, n, 2 * unit, n}}) {
    hint.Hide(false);
    ShowPlain(10 + c.alignment, "Title", c.alignment, c.offset);
    // The window stays on the item's point in every case. Alignment and offset move only the
    // frame's rectangle around it.
    EXPECT_FLOAT_EQ(hint.mWindow->GetPosition().x, 512.0f);
    EXPECT_FLOAT_EQ(hint.mWindow->GetPosition().y, 384.0f);
    if (!std::isnan(c.outerLeft)) {
      EXPECT_NEAR(Outer().left, c.outerLeft, 1e-3f) << c.alignment;
    }
    if (!std::isnan(c.outerRight)) {
      EXPECT_NEAR(Outer().right, c.outerRight, 1e-3f) << c.alignment;
    }
    if (!std::isnan(c.outerTop)) {
      EXPECT_NEAR(Outer().top, c.outerTop, 1e-3f) << c.alignment;
    }
    if (!std::isnan(c.outerBottom)) {
      EXPECT_NEAR(Outer().bottom, c.outerBottom, 1e-3f) << c.alignment;
    }
  }
  // Centred both ways: the frame's middle is the point.
  hint.Hide(false);
  ShowPlain(20, "Title", 1 + 4);
  EXPECT_NEAR(Outer().left + Outer().right, 0.0f, 1e-3f);
  EXPECT_NEAR(Outer().top + Outer().bottom, 0.0f, 1e-3f);
}

TEST_F(BuyHintTest, NoHintStartsWhileATutorialHintIsOnScreen) {
  CHintManager manager;
  ASSERT_TRUE(manager.Load("Data\\Interface\\MsBoxHint.xml"));
  gCurrentPlayer.bShowTips = 1;
  gCurrentState = kStateMap;
  gHintManager = &manager;
  manager.ShowHint(8);
  ASSERT_TRUE(manager.IsActive());
  ShowPlain(3);
  // The refused hint is dropped, not queued: closing the tutorial hint does not bring it up, and
  // it has to be requested again.
  EXPECT_EQ(hint.GetShownId(), -1);
  manager.Close();
  ShowPlain(3);
  EXPECT_EQ(hint.GetShownId(), 3);
  // The manager is a local of this test, so the global pointer must be cleared before it is
  // destroyed.
  gHintManager = nullptr;
  gCurrentState = 0;
}

}  // namespace
