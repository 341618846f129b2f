// The new-trophy window, the map warning and the salon offers on their shipped layouts, driven by
// clicks and keys through the engine's input.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "menus/BuyShop.h"
#include "menus/MapWarning.h"
#include "menus/TrophyMenu.h"
#include "menus/TrophyNew.h"
#include "menus/WorkshopMenu.h"
#include "render/Mesh.h"
#include "scene/UpgradeInfo.h"
#include "src/interface/InterfaceTestKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <tinyxml.h>

using kyrmath::Vec3;

namespace {

// A state no window asks for.
constexpr int kUnchanged = 6;

// Each window test opens a shipped layout, writes the needed progress into gCurrentPlayer, calls
// Show(), steps frames with mouse or keys and reads the result from gRequestedState. SetUp() fills
// the state globals with kUnchanged, so a missing request can be told from a real one; a test that
// goes on after a request puts that value back by hand. An open CTrophyNew is the trophy service,
// which is why the cabinet and workshop tests open it before the window they drive. The last two
// tests work on a single confetti piece without a window.
class TrophyWindowsTest : public interface_test::LayoutWindowTest {
protected:
  void SetUp() override {
    LayoutWindowTest::SetUp();
    gCurrentPlayer = SPlayerInfo();
    gRequestedState = gCurrentState = gPreviousState = kUnchanged;
  }
  // The fade is written into the diffuse colour of the mesh, so it is read from the first submesh
  // and not from the object.
  static float MeshAlpha(CSimpleObject* model) {
    kyrcore::CSubMesh sub;
    model->pModel->GetMesh().GetSubMesh(0, sub);
    return sub.Diffuse.w;
  }
};

}  // namespace

TEST_F(TrophyWindowsTest, TheNewTrophyIsEarnedShownAloneFadesInAndOkGoesBack) {
  auto window = Open<CTrophyNew>("Trophy.xml");
  EXPECT_EQ(TrophyService(), window.get());
  // OK returns to the state held here, so it must be set before the click below.
  gPreviousState = kStateMap;
  // Reaching the threshold exactly is enough to earn the trophy.
  gCurrentPlayer.mTrophyCount[kTrophyCustomers] = gTrophyThresholds[kTrophyCustomers];
  ASSERT_TRUE(CheckTrophies());
  EXPECT_EQ(window->nTrophy, kTrophyCustomers);
  EXPECT_EQ(gRequestedState, kStateTrophyNew);

  ASSERT_EQ(window->Show(), 1);
  EXPECT_EQ(gCurrentPlayer.mTrophyGot[kTrophyCustomers], 1);
  EXPECT_STREQ(window->GetLabel(CTrophyNew::LABEL_TROPHY)->GetText(), "Serve 250 happy customers.");
  for (int i = 0; i < kTrophyCount; ++i)
    EXPECT_EQ(window->GetModel(CTrophyNew::MODEL_FIRST_TROPHY + i)->bVisible, i == kTrophyCustomers) << i;
  CSimpleObject* trophy = window->GetModel(CTrophyNew::MODEL_FIRST_TROPHY + kTrophyCustomers);
  EXPECT_FLOAT_EQ(MeshAlpha(trophy), 0.0f);
  Settle(*window, 10);
  // Ten frames of 0.02 s give 0.2 s over kFadeSeconds. The 30 frames after them bring the total to
  // 0.8 s, by which time the alpha must have stopped at 1.
  EXPECT_NEAR(MeshAlpha(trophy), 10 * kFrame / CTrophyNew::kFadeSeconds, 1e-4f);
  Settle(*window, 30);
  EXPECT_FLOAT_EQ(MeshAlpha(trophy), 1.0f);
  EXPECT_FALSE(CheckTrophies());

  gRequestedState = kStateTrophyNew;
  ClickButton(*window, CTrophyNew::BUTTON_OK);
  EXPECT_EQ(gRequestedState, kStateMap);
  // Destroying the window also takes it out of the service, so no pointer to a dead window stays
  // behind.
  window.reset();
  EXPECT_EQ(TrophyService(), nullptr);
}

TEST_F(TrophyWindowsTest, TheCabinetGrantsTheLastTrophyOnceAllOthersAreEarnedAndLightsTheOneUnderTheMouse) {
  auto window = Open<CTrophyNew>("Trophy.xml");
  auto cabinet = Open<CTrophyMenu>("Trophy.xml");
  // The loop stops short of kTrophyAllTrophies, the trophy for having all the others, and leaves
  // out just the style one.
  for (int i = 0; i < kTrophyAllTrophies; ++i) gCurrentPlayer.mTrophyGot[i] = i != kTrophyStyle;
  ASSERT_EQ(cabinet->Show(), 1);
  Settle(*cabinet, 5);
  EXPECT_EQ(gRequestedState, kUnchanged) << "one still missing";
  gCurrentPlayer.mTrophyGot[kTrophyStyle] = 1;
  // The cabinet checks while it updates, so one frame is enough and it need not be shown again.
  Step(*cabinet);
  EXPECT_EQ(gRequestedState, kStateTrophyNew);
  EXPECT_EQ(window->nTrophy, kTrophyAllTrophies);
  ASSERT_EQ(window->Show(), 1);
  gRequestedState = kUnchanged;
  Settle(*cabinet, 5);
  EXPECT_EQ(gRequestedState, kUnchanged) << "granted once";

  // 0.3 s to light up fully under the mouse, 0.6 s to fade once it has gone.
  const Vec3 coffee = cabinet->GetModel(CTrophyMenu::MODEL_FIRST_TROPHY + kTrophyCoffee)->GetPosition();
  // 15 frames of 0.02 s are the 0.3 s of lighting up.
  for (int i = 0; i < 15; ++i) Step(*cabinet, coffee);
  EXPECT_NEAR(cabinet->mHighlight[kTrophyCoffee], 1.0f, 1e-4f);
  EXPECT_TRUE(cabinet->GetModel(CTrophyMenu::MODEL_FIRST_GLOW + kTrophyCoffee)->bVisible);
  EXPECT_FLOAT_EQ(cabinet->mHighlight[kTrophyStyle], 0.0f);
  // Its text comes in a buy hint once the mouse has rested 0.7 s.
  ASSERT_NE(cabinet->mBuyHint, nullptr);
  // The hint takes the trophy's id and text as soon as the mouse arrives, but stays hidden through
  // its wait: 0.3 s have passed of 0.7 s.
  EXPECT_EQ(cabinet->mBuyHint->GetShownId(), kTrophyCoffee);
  EXPECT_FALSE(cabinet->mBuyHint->IsVisible());
  EXPECT_EQ(cabinet->mBuyHint->mMain.Text.IsEmpty(), cabinet->mTrophyText[kTrophyCoffee].IsEmpty());
  // 25 more frames make 0.8 s of rest, just past the wait.
  for (int i = 0; i < 25; ++i) Step(*cabinet, coffee);
  EXPECT_TRUE(cabinet->mBuyHint->IsVisible());
  EXPECT_FALSE(cabinet->mBuyHint->mTitle.bShow);
  for (int i = 0; i < 15; ++i) Step(*cabinet, coffee);
  Settle(*cabinet, 16);
  EXPECT_EQ(cabinet->mBuyHint->GetShownId(), -1);
  EXPECT_FALSE(cabinet->mBuyHint->IsVisible()) << "faded out in 0.3 s";
  // A fade of 0.6 s loses 0.02 / 0.6 = 1/30 a frame, so 16 frames leave 1 - 16/30 = 0.467, written
  // here as one frame below a half.
  EXPECT_NEAR(cabinet->mHighlight[kTrophyCoffee], 0.5f - 0.02f * 1.6666f, 1e-3f);
  // With these the fade has run 31 frames, one more than the 30 it needs, and the glow is hidden
  // altogether.
  Settle(*cabinet, 15);
  EXPECT_FALSE(cabinet->GetModel(CTrophyMenu::MODEL_FIRST_GLOW + kTrophyCoffee)->bVisible);
}

TEST_F(TrophyWindowsTest, TheWorkshopGrantsAllUpgradesOnceEverySalonIsCompleteAtLevel48) {
  TiXmlDocument catalogue;
  // IsShownAtLevel() answers from this catalogue, so it must be loaded before the search for the
  // missing upgrade.
  ASSERT_TRUE(kyrcore::LoadXmlFile(catalogue, "Data\\Interface\\Upgrade.xml"));
  ASSERT_TRUE(gUpgradeInfo.Load(catalogue.FirstChildElement()));
  auto window = Open<CTrophyNew>("Trophy.xml");
  auto workshop = Open<CWorkshopMenu>("WorkshopMenu.xml");
  SPlayerInfo& player = gCurrentPlayer;
  for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier)
    for (int id = 0; id < UPGRADE_COUNT; ++id) player.mUpgradeOwned[tier][id] = 1;
  // The third salon lacks one upgrade that it offers by level 48.
  int missing = -1;
  // An upgrade shown at level 48 but not at 32 is wanted in the third salon and not yet in the
  // second, so its lack leaves only the third incomplete.
  for (int id = 0; id < UPGRADE_COUNT && missing < 0; ++id)
    if (gUpgradeInfo.IsShownAtLevel(id, 48) && !gUpgradeInfo.IsShownAtLevel(id, 32)) missing = id;
  // Without a match the index would be -1 and the next line would write outside the array.
  ASSERT_GE(missing, 0);
  player.mUpgradeOwned[2][missing] = 0;
  player.mMaxLevel = SPlayerInfo::kLevelCount;
  ASSERT_EQ(workshop->Show(), 1);
  Settle(*workshop, 40);
  EXPECT_EQ(gRequestedState, kUnchanged);

  player.mUpgradeOwned[2][missing] = 1;
  Step(*workshop);
  EXPECT_EQ(gRequestedState, kStateTrophyNew);
  EXPECT_EQ(window->nTrophy, kTrophyAllUpgrades);
  ASSERT_EQ(window->Show(), 1);
  gRequestedState = kUnchanged;
  Settle(*workshop, 5);
  EXPECT_EQ(gRequestedState, kUnchanged) << "granted once";
  // Before level 48 is open the salons may be complete without it.
  EXPECT_TRUE(CWorkshopMenu::AllUpgradesBought(player));
  // Nothing but the level changes here: the same full set of upgrades no longer counts.
  player.mMaxLevel = SPlayerInfo::kLevelCount - 1;
  EXPECT_FALSE(CWorkshopMenu::AllUpgradesBought(player));
}

TEST_F(TrophyWindowsTest, TheWarningNamesTheUpgradeIgnoresEarlyClicksAndOkGoesToTheWorkshopClosed) {
  const MString savedName = gUpgradeInfo.records[5].Name;
  // A name of the test's own shows that the label is filled from the record. The records are
  // global, so the old name goes back once the label has been read.
  gUpgradeInfo.records[5].Name = "Quick dryer";
  auto warning = Open<CMapWarning>("MapWarning.xml");
  // Show() needs the id to fill the label, so it is set first.
  warning->mUpgradeId = 5;
  ASSERT_EQ(warning->Show(), 1);
  EXPECT_STREQ(warning->GetLabel(CMapWarning::LABEL_NAME)->GetText(), "Quick dryer");
  gUpgradeInfo.records[5].Name = savedName;

  ClickButton(*warning, CMapWarning::BUTTON_OK);
  EXPECT_EQ(gRequestedState, kUnchanged) << "within the first 0.3 s";
  EXPECT_TRUE(warning->GetVisible());
  // 15 frames of 0.02 s cover the whole 0.3 s in which clicks are ignored.
  Settle(*warning, 15);
  ClickButton(*warning, CMapWarning::BUTTON_OK);
  EXPECT_EQ(gRequestedState, kStateWorkshop);
  EXPECT_FALSE(warning->GetVisible());
  // Closed, nothing it had answers any more: not the place of its buttons, not Escape.
  gRequestedState = kUnchanged;
  ClickButton(*warning, CMapWarning::BUTTON_OK);
  Tap(*warning, kyrcore::DIK_ESCAPE);
  EXPECT_EQ(gRequestedState, kUnchanged);
  EXPECT_FALSE(warning->GetVisible());
}

TEST_F(TrophyWindowsTest, TheWarningRefusesToOpenWithoutAnUpgrade) {
  auto warning = Open<CMapWarning>("MapWarning.xml");
  for (int id : {-1, SPlayerInfo::kNoUpgrade}) {
    // The log is emptied on each pass, or the second id could pass on the message of the first.
    Log.clear();
    warning->mUpgradeId = id;
    EXPECT_EQ(warning->Show(), 0) << id;
    EXPECT_FALSE(warning->GetVisible()) << id;
    EXPECT_TRUE(Logged("Wrong upgrade")) << id;
  }
}

TEST_F(TrophyWindowsTest, TheThirdSalonsOfferShowsItsPictureAndConfettiFalls) {
  auto offer = Open<CBuyShop>("BuyShop3.xml");
  for (const CKonfeti& piece : offer->mConfetti) ASSERT_NE(piece.pModel, nullptr);
  // This flag picks the picture, 0 for the third salon, and must be set before Show().
  offer->bRoom2 = 0;
  ASSERT_EQ(offer->Show(), 1);
  EXPECT_FALSE(offer->GetModel(CBuyShop::MODEL_SALON2)->bVisible);
  EXPECT_TRUE(offer->GetModel(CBuyShop::MODEL_SALON3)->bVisible);
  // Eight seconds: every piece has waited out its delay of up to eight seconds and is falling or done.
  Settle(*offer, 400);
  const auto falling = std::count_if(std::begin(offer->mConfetti), std::end(offer->mConfetti),
                                     [](const CKonfeti& piece) { return piece.bVisible != 0; });
  // Delays and falls are random and some pieces may be done by now, so the test asks only for more
  // than half.
  EXPECT_GT(falling, CBuyShop::kConfettiCount / 2);
  Tap(*offer, kyrcore::DIK_RETURN);
  EXPECT_EQ(gRequestedState, kStateMap);
}

TEST_F(TrophyWindowsTest, AConfettiPieceWaitsOutItsDelayThenFallsSwayingAndStartsAgain) {
  CKonfeti piece;
  ASSERT_TRUE(piece.LoadModel(&Core, "end_game.KYRM", "salut_konfeti_01", 0, 2, 1, 0, 1));
  // A negative time is the delay still to wait; it counts up and the fall starts at 0.
  piece.mTime = -3.0f;
  piece.mDuration = 10.0f;
  piece.mX = 2.0f;
  piece.mY = 46.2f;
  // Frames of 1/32 s, so that the sums are exact.
  for (int i = 0; i < 95; ++i) piece.Update(0.03125f, nullptr);
  EXPECT_FALSE(piece.bVisible) << "still waiting 1/32 s before the start";
  // The 96th frame brings the time to -3 + 96/32 = 0, so the long update after it lands on 2.5 s
  // of the fall.
  piece.Update(0.03125f, nullptr);
  piece.Update(2.5f, nullptr);  // a quarter of the fall
  EXPECT_TRUE(piece.bVisible);
  EXPECT_NEAR(piece.mTime, 2.5f, 1e-4f);
  // The eight frames pass at ten a second: 2.5 s is frame 25 mod 8 = 1.
  EXPECT_FLOAT_EQ(piece.mTexMatrix[8], 1.0f / 8.0f);
  const Vec3 at = piece.GetPosition();
  EXPECT_NEAR(at.x, 2.0f, 1e-4f) << "a whole number of swings";
  EXPECT_NEAR(at.z, 7.5f, 1e-4f);
  // The y coordinate is the piece's depth and stays at mY; the fall shows in z.
  EXPECT_FLOAT_EQ(at.y, 46.2f);
  // 2.5 + 7.5 reaches the duration of 10 s, and the same update already draws a new delay and a
  // new duration.
  piece.Update(7.5f, nullptr);
  EXPECT_FALSE(piece.bVisible);
  EXPECT_LT(piece.mTime, 0.0f) << "a new delay";
  EXPECT_GE(piece.mDuration, 3.0f);
  EXPECT_LE(piece.mDuration, 15.0f);
}

TEST(Konfeti, OnlyPiecesBesideTheWindowPassInFrontOfItAboutOneInTen) {
  // A fixed seed gives the same pieces on every run, so the share measured below cannot vary by
  // chance.
  kyrcore::SRand(1234);
  CKonfeti piece;
  int beside = 0, inFront = 0;
  for (int i = 0; i < 20000; ++i) {
    piece.Respawn();
    const float x = std::fabs(piece.mX);
    const bool isBeside = x >= 5.0f && x <= 10.0f;
    // 49.6 is the single depth in front of the window and can be compared exactly; the other
    // pieces lie between 46 and 46.5.
    ASSERT_TRUE(piece.mY == 49.6f || (piece.mY >= 46.0f && piece.mY <= 46.5f)) << piece.mY;
    if (piece.mY == 49.6f) {
      ASSERT_TRUE(isBeside) << piece.mX;
      ++inFront;
    }
    beside += isBeside ? 1 : 0;
  }
  // The share is taken of the pieces beside the window, not of all 20000, as no others may pass in
  // front. Of 10000 such pieces, about 800 to 1200 would be accepted.
  EXPECT_NEAR(static_cast<double>(inFront) / beside, 0.1, 0.02);
}
