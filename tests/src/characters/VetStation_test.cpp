// The vet station: the doctor works the pet only while he is awake, the treatment pays with a short
// money text, and the station never wears or breaks, not even when a customer leaves mid-treatment.
#include "characters/VetStation.h"

#include "CharactersKit.h"
#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "characters/Doctor.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Rand.h"
#include "support/FreshPlayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

// Steps a vet station in 0.02 s frames together with a real doctor, whose state decides whether
// the treatment moves on. The HUD double records texts, their times and the coins, so a payment
// can be checked in full. SetUp wires station, doctor and customer and resets the station; tests
// then place a pet, run time, and change the doctor's state or the customer's ID to disturb the
// treatment. The final checks look at the bill, the coins, the wear and whether the station is
// free again.
struct FakeHud : IHudService {
  bool AddMoneyText(const char* text, float, float, float time, int) override {
    texts.push_back(text);
    times.push_back(time);
    return true;
  }
  void AddFlyingCoins(int amount, float, float, bool, float) override { coins += amount; }
  bool AddGoalProgress(float, float, int, int, int) override { return true; }
  std::vector<std::string> texts;
  std::vector<float> times;
  int coins = 0;
};

constexpr float kFrame = 0.02f;
// Pauses fixed at 0.5 s keep waking and drinking short enough to fit into the 3 s that the coffee
// test allows for them.
constexpr char kScenarios[] =
    "<Doc><Work frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Work>"
    "<Stay frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Stay>"
    "<Drink frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Drink>"
    "<SleepIn frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></SleepIn>"
    "<Sleep frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" pause_max=\"0.5\"/></Sleep>"
    "<SleepOut frames=\"2\"><AnimItem first=\"0\" last=\"1\" pause_min=\"0.5\" "
    "pause_max=\"0.5\"/></SleepOut></Doc>";

// A vet station with the set-up's 15 s of work, its doctor, and a customer who needs one girl.
class VetTest : public testing::Test {
protected:
  void SetUp() override {
    charkit::Core();
    kyrcore::SRand(5);
    UseFreshPlayer();
    // This counter is global and outlives a test, so it is cleared for the later check to see
    // exactly one treatment.
    for (int& count : gProcedureCount) count = 0;
    SStaffInfo info;
    info.root = xml.root;
    info.file = "personal.kyrm";
    info.models = {"worker01_work", "worker01_stay", "worker01_drink", "worker01_slip"};
    info.shadow = "shadow_worker01";
    ASSERT_TRUE(doctor.Init(&info));
    doctor.SetActive(true);
    type.nWorkersNeeded = 1;
    type.fLitterChance = 2.0f;  // litter every time, were it rolled
    group.ID = 3;
    group.ptrType = &type;
    SInitInfoStation desc;
    desc.nKind = CStation::kVet;
    ASSERT_TRUE(vet.InitStation(&desc));
    vet.SetUpgrades(false, false, 10, 15, 50, 65);
    vet.nPrice = 30;
    // The doctor has to be attached before Reset, because Reset also sets his energy and the tests
    // rely on that.
    vet.pDoctor = &doctor;
    vet.Reset();
    SetHudService(&hud);
  }
  // The HUD double is a fixture member, so its pointer is withdrawn before the fixture is
  // destroyed.
  void TearDown() override { SetHudService(nullptr); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) vet.Update(kFrame, nullptr);
  }
  // Placing is enough here: PlaceAnimal puts the doctor to work itself, so no StartWork follows as
  // it does for the style station. A failed ASSERT returns from this helper only.
  void Place() {
    int task = 0;
    ASSERT_TRUE(vet.PlaceAnimal(&task, &group));
  }

  // Declared first and so destroyed last, the XML outlives the doctor who was given its root.
  charkit::SXml xml{kScenarios};
  FakeHud hud;
  CDoctor doctor;
  CGroupType type;
  CGroupBuyer group;
  CVetStation vet;
};

}  // namespace

TEST_F(VetTest, ResetGivesTheDoctorSeventyAwakeSeconds) {
  EXPECT_FLOAT_EQ(vet.fAwakeTime, 70.0f);
  EXPECT_FLOAT_EQ(doctor.fEnergyMax, 70.0f);
  EXPECT_FLOAT_EQ(doctor.fEnergyRatio, 1.0f);
  EXPECT_EQ(doctor.GetState(), CDoctor::kStay);
  // The bubble holds the coffee wish from the start; later only its visibility changes with the
  // doctor's sleep.
  EXPECT_EQ(vet.bubbleWish.nKind, kThinkCoffee);
}

TEST_F(VetTest, TreatmentStartsAtOnceAndPaysWithAShortText) {
  group.nBill = 0;
  Place();
  EXPECT_EQ(vet.state, CStation::kWorking);
  // The type's one worker is no longer needed once the doctor takes the pet.
  EXPECT_EQ(vet.nWorkersNeeded, 0);
  EXPECT_EQ(doctor.GetState(), CDoctor::kWork);
  EXPECT_EQ(group.bMelting, 0);
  // 745 updates stop just short of the 15 s. The next ten carry the time to 15.1 s, enough for the
  // end of the work and the payment whichever frame they fall in.
  Run(14.9f);
  EXPECT_EQ(vet.state, CStation::kWorking);
  Run(0.2f);
  EXPECT_EQ(vet.state, CStation::kFree);
  EXPECT_EQ(vet.pGroup, nullptr);
  EXPECT_EQ(group.nBill, 30);
  EXPECT_EQ(group.nLastPrice, 30);
  // Comparing the whole list also proves that the text was added once.
  ASSERT_EQ(hud.texts, std::vector<std::string>{"+30$"});
  EXPECT_FLOAT_EQ(hud.times[0], 1.2f);
  EXPECT_EQ(hud.coins, 30);
  EXPECT_EQ(doctor.GetState(), CDoctor::kStay);
  EXPECT_EQ(gProcedureCount[CStation::kVet], 1);
  // No litter, no wear.
  EXPECT_FALSE(vet.bNeedClear);
  // Fifteen seconds of work leave no use behind, whereas the style station counts the same time as
  // wear.
  EXPECT_FLOAT_EQ(vet.fUsed, 0.0f);
  EXPECT_TRUE(vet.IsFree());
}

TEST_F(VetTest, WorkRunsOnlyWhileTheDoctorWorks) {
  struct Case {
    const char* what;
    int doctorState;
    bool moves;
  } cases[] = {
      {"working", CDoctor::kWork, true},
      {"asleep", CDoctor::kSleep, false},
      {"drinking his coffee", CDoctor::kDrink, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last case left a pet on the table; Reset empties the station so that another can be
    // placed.
    vet.Reset();
    Place();
    // Two seconds of normal work come first, so each case interrupts a treatment already in
    // progress.
    Run(2.0f);
    doctor.SetState(c.doctorState);
    const float before = vet.fElapsed;
    vet.Update(0.5f, nullptr);  // shorter than any of his scenarios' runs
    EXPECT_EQ(vet.fElapsed > before, c.moves);
    // The pet's flag is set in both cases where the doctor isn't working, but the coffee bubble
    // appears only when he sleeps, not while he drinks.
    EXPECT_EQ(group.bMelting, c.moves ? 0 : 1);
    EXPECT_EQ(vet.bubbleWish.bVisible, c.doctorState == CDoctor::kSleep);
  }
}

TEST_F(VetTest, CoffeeWakesTheSleepingDoctorAndTheWorkGoesOn) {
  Place();
  Run(5.0f);
  doctor.SetState(CDoctor::kSleep);
  // With the 5 s before, 15 s have now passed, yet the treatment isn't over because the time
  // asleep doesn't count.
  Run(10.0f);
  ASSERT_EQ(vet.state, CStation::kWorking);
  // Coffee refills the awake time to its full 70 s.
  vet.GiveCoffee();
  EXPECT_FLOAT_EQ(vet.fAwakeLeft, 70.0f);
  Run(3.0f);  // he wakes, drinks and goes back to work
  EXPECT_EQ(doctor.GetState(), CDoctor::kWork);
  EXPECT_FALSE(vet.bubbleWish.bVisible);
  // At most about 10 s of work remain, so 15 s cover the rest and the payment.
  Run(15.0f);
  EXPECT_EQ(vet.state, CStation::kFree);
  EXPECT_EQ(hud.coins, 30);
}

TEST_F(VetTest, VetWhoseCustomerLeavesDoesNotBreak) {
  // Three seconds of treatment would already exceed this capacity of 1 if the vet station counted
  // wear.
  vet.SetUpgrades(false, false, 10, 15, 1, 1);  // a capacity far below one treatment
  vet.Reset();
  Place();
  Run(3.0f);
  group.ID = -1;     // the customer has left
  // The wear check runs after the customer has gone but before the update that handles the
  // leaving, which is the order most likely to show a break.
  vet.CheckBreak();  // the level's wear check
  vet.Update(kFrame, nullptr);
  EXPECT_EQ(vet.state, CStation::kFree);
  EXPECT_EQ(vet.pGroup, nullptr);
  EXPECT_FALSE(vet.bNeedRemont);
  EXPECT_FLOAT_EQ(vet.fWear, 0.0f);
  EXPECT_EQ(doctor.GetState(), CDoctor::kStay);
  EXPECT_TRUE(vet.IsFree());
}
