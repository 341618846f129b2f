// The style station: Lena's phone call holds the work up until she is clicked, the calls come 60 to
// 120 s apart, and a styling pays in the update after its work ends, without a floating text.
#include "characters/StyleStation.h"

#include "CharactersKit.h"
#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "characters/Lena.h"
#include "core/Rand.h"
#include "src/scene/LogRecorder.h"
#include "support/FreshPlayer.h"

#include <set>

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

// Steps a style station in 0.02 s frames with a real Lena, customer group and group type, and
// reads the results from their public fields. SetUp wires these together and registers a HUD
// double that only counts calls. A typical test puts the pet down with Place, lets time pass with
// Run, then checks the station's state, the group's bill and what Lena is doing. The work and the
// phone call share Lena, so several tests follow how one holds up or outlives the other.
struct CountingHud : IHudService {
  bool AddMoneyText(const char*, float, float, float, int) override {
    ++texts;
    return true;
  }
  void AddFlyingCoins(int, float, float, bool, float) override { ++coins; }
  bool AddGoalProgress(float, float, int, int, int) override { return true; }
  int texts = 0;
  int coins = 0;
};

// The hints as the station asks for them.
struct FakeHints : IHintService {
  void ShowHint(int id) override { asked.insert(id); }
  void ShowHintAt(int id, float, float, float) override { asked.insert(id); }
  void ShowLevelHint(int) override {}
  void ShowLevelHintAt(int, float, float, float) override {}
  bool IsActive() const override { return false; }
  bool IsHint(int) const override { return false; }
  void Close() override {}
  // A set keeps one entry per id, so a hint asked for in several frames still compares equal to a
  // single request.
  std::set<int> asked;
};

constexpr float kFrame = 0.02f;
// Equal minimum and maximum pauses take the chance out of the animation lengths, so Lena's changes
// of state depend only on the time the test runs.
constexpr char kScenarios[] =
    "<Lena><Work frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Work>"
    "<Stay frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Stay>"
    "<TalkIn frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></TalkIn>"
    "<Talk frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Talk>"
    "<TalkOut frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" "
    "pause_max=\"0.5\"/></TalkOut></Lena>";

// A style station with the set-up's 15 s of work and capacity 50, its Lena, and a customer whose type
// never leaves litter.
class StyleTest : public testing::Test {
protected:
  void SetUp() override {
    charkit::Core();
    // The fixed seed makes the drawn waiting times the same on each run.
    kyrcore::SRand(7);
    UseFreshPlayer();
    SStaffInfo info;
    info.root = xml.root;
    info.file = "personal.kyrm";
    info.models = {"worker02_work", "worker02_stay", "worker02_tel"};
    info.shadow = "shadow_worker02";
    ASSERT_TRUE(lena.Init(&info));
    lena.SetActive(true);
    type.nWorkersNeeded = 2;  // Lena alone does the work of any pet
    type.fLitterChance = -1.0f;
    group.ID = 6;
    group.ptrType = &type;
    SInitInfoStation desc;
    desc.nKind = CStation::kStyle;
    ASSERT_TRUE(style.InitStation(&desc));
    // One styling uses up about 15 of the capacity of 50, so a single job stays well below the
    // wear limit.
    style.SetUpgrades(false, false, 10, 15, 50, 65);
    style.nPrice = 25;
    style.pLena = &lena;
    style.Reset();
    SetHudService(&hud);
  }
  void TearDown() override {
    SetHudService(nullptr);
    SetHintService(nullptr);
  }
  // Adding 0.5 before the cast rounds to the nearest frame count, where plain truncation could
  // lose a frame to float error. Run(15) makes 750 updates.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) style.Update(kFrame, nullptr);
  }
  // The heroine puts the pet down; the level sets Lena to work and starts it.
  void Place() {
    int task = 0;
    // A failed ASSERT returns from Place only; the calling test goes on with its next line.
    ASSERT_TRUE(style.PlaceAnimal(&task, &group));
    // The group type asks for 2 workers, yet nothing is left to wait for once the pet is placed.
    EXPECT_EQ(style.nWorkersNeeded, 0);
    lena.SetState(CLena::kWork);
    ASSERT_TRUE(style.StartWork());
  }
  bool Talking() const { return lena.GetState() == CLena::kTalk; }

  // Members are destroyed in reverse order, so the XML behind info.root outlives Lena, and Lena,
  // the type and the group outlive the station that points to them.
  charkit::SXml xml{kScenarios};
  CountingHud hud;
  CLena lena;
  CGroupType type;
  CGroupBuyer group;
  CStyleStation style;
};

}  // namespace

TEST_F(StyleTest, StylingPaysInTheNextUpdateWithoutAFloatingText) {
  // Starting from zero makes the later 25 exactly the price of this one styling.
  group.nBill = 0;
  Place();
  // The 750th update ends the work and leaves the station in kStyled, with Lena already released
  // but the bill untouched. Paying and freeing take one more update.
  Run(15.0f);
  ASSERT_EQ(style.state, CStation::kStyled);
  EXPECT_EQ(group.nBill, 0);
  EXPECT_EQ(lena.GetState(), CLena::kStay);
  style.Update(kFrame, nullptr);
  EXPECT_EQ(style.state, CStation::kFree);
  EXPECT_EQ(style.pGroup, nullptr);
  EXPECT_EQ(group.nBill, 25);
  EXPECT_EQ(group.nLastPrice, 25);
  EXPECT_EQ(hud.texts, 0);
  EXPECT_EQ(hud.coins, 0);
  EXPECT_NEAR(style.fUsed, 15.0f, 0.05f);  // it wears like the other stations
}

TEST_F(StyleTest, ThePhoneCallHoldsTheWorkUpUntilLenaIsClicked) {
  ASSERT_GE(style.fNextTalk, 60.0f);
  ASSERT_LE(style.fNextTalk, 120.0f);
  // The timer also runs while the station is empty. Stopping 5 s early and then placing the pet
  // makes the call come after about 5 s of styling.
  Run(style.fNextTalk - 5.0f);
  EXPECT_FALSE(Talking());
  Place();
  Run(5.0f);
  ASSERT_TRUE(Talking());
  const float held = style.fElapsed;
  // Thirty seconds would be twice the whole job, so any progress during the call would show.
  Run(30.0f);
  EXPECT_FLOAT_EQ(style.fElapsed, held);
  EXPECT_EQ(style.state, CStation::kWorking);
  // With a pet still waiting, ending the call sends Lena back to work rather than to kStay, clears
  // the timer and draws a new interval.
  ASSERT_TRUE(style.StopLenaTalk());
  EXPECT_EQ(lena.GetState(), CLena::kWork);
  EXPECT_FLOAT_EQ(style.fTalkTimer, 0.0f);
  EXPECT_GE(style.fNextTalk, 60.0f);
  EXPECT_LE(style.fNextTalk, 120.0f);
  // The remainder plus two frames: one for the update that pays, one for rounding. With 5 s held
  // that is 10.04 s, or 502 updates. The next call is at least 60 s away, so it can't interrupt.
  Run(15.0f - held + 2 * kFrame);
  EXPECT_EQ(style.state, CStation::kFree);
  EXPECT_EQ(group.nBill, 25);
}

TEST_F(StyleTest, AClickOutsideACallLeavesTheTimerRunning) {
  // Twenty seconds is below the 60 s minimum, so no call can have begun.
  Run(20.0f);
  const float next = style.fNextTalk;
  // The click still reports success, but neither the timer nor the drawn interval changes.
  EXPECT_TRUE(style.StopLenaTalk());
  EXPECT_NEAR(style.fTalkTimer, 20.0f, 0.05f);
  EXPECT_FLOAT_EQ(style.fNextTalk, next);
  EXPECT_EQ(lena.GetState(), CLena::kStay);
}

TEST_F(StyleTest, ACustomerLeavingMidStylingFreesTheStationButNotACall) {
  struct Case {
    const char* what;
    bool onThePhone;
    int lenaAfter;
  } cases[] = {{"at work", false, CLena::kStay}, {"on the phone", true, CLena::kTalk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case ended with the group's ID at -1, so both the station and the ID are put
    // back before the next pet is placed.
    style.Reset();
    group.ID = 6;
    Place();
    Run(5.0f);
    // Moving the timer up to its limit brings the call in the next update, without the wait of a
    // minute or more.
    if (c.onThePhone) style.fTalkTimer = style.fNextTalk;
    style.Update(kFrame, nullptr);
    // An ID of -1 marks a customer who has left; the station notices it in the following update.
    // Lena goes idle if she was working but stays on the phone if she was talking.
    group.ID = -1;
    style.Update(kFrame, nullptr);
    EXPECT_EQ(style.state, CStation::kFree);
    EXPECT_EQ(style.pGroup, nullptr);
    EXPECT_EQ(lena.GetState(), c.lenaAfter);
    style.StopLenaTalk();
  }
}

TEST_F(StyleTest, LenaIsClickedOnHerFigureAboveTheStation) {
  LogRecorder log;
  const MString click[2] = {"t_stanky.kyrt", "t_stil"};
  ASSERT_TRUE(style.LoadClick(click));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().text;
  ASSERT_NE(style.objClickLena, nullptr);
  const kyrmath::Vec3 at(0, 20, -7);
  // The test points lie at height 0 while the station stands at 20, so a hit must depend on x and
  // z, not on matching heights.
  style.SetPosition(&at);
  struct Case {
    const char* what;
    kyrmath::Vec3 point;
    bool station, lena;
  } cases[] = {
      {"on the chair", {0, 0, -5}, true, true},
      {"on her head", {0, 0, 0.5f}, false, true},
      {"beside her", {3, 0, 0.5f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float depth = 0;
    EXPECT_EQ(style.HitTest(c.point, depth), c.station);
    EXPECT_EQ(style.HitTestLena(c.point, depth), c.lena);
  }
}

TEST_F(StyleTest, ACallAsksForItsTipAndTheClickForTheNext) {
  FakeHints hints;
  SetHintService(&hints);
  // The extra 0.1 s is five frames, enough to be past the limit despite rounding.
  Run(style.fNextTalk + 0.1f);
  ASSERT_TRUE(Talking());
  EXPECT_EQ(hints.asked, std::set<int>{23});  // "lena_talk"
  style.StopLenaTalk();
  EXPECT_EQ(hints.asked, (std::set<int>{23, 24}));  // and "click_lena_talk"
}
