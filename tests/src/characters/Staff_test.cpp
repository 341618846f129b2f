// The staff: Lena's phone call, the doctor's energy cycle and a worker girl's hop to a station and back.
#include "characters/Doctor.h"
#include "characters/Lena.h"
#include "characters/Worker.h"

#include "CharactersKit.h"
#include "core/Rand.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

// Every scenario a short run of four frames, 0.5 s each (2 s a run).
TiXmlElement* Scenarios(TiXmlDocument& doc, std::initializer_list<const char*> names) {
  // The returned root belongs to doc, so doc must outlive whatever keeps the pointer. Equal
  // pause_min and pause_max leave no chance in the length of a run, which is what lets the tests
  // below set time limits.
  std::string xml = "<Staff>";
  for (const char* name : names)
    xml += std::string("<") + name +
           " frames=\"4\"><AnimItem first=\"0\" last=\"3\" pause_min=\"0.5\" pause_max=\"0.5\"/></" + name + ">";
  xml += "</Staff>";
  doc.Parse(xml.c_str());
  return doc.RootElement();
}

// Tests done() before each 0.1 s step, so a condition already met returns 0 and moves nothing.
// Reaching the limit is not reported: the caller has to check the outcome itself. A condition that
// is constantly false simply lets the time pass.
float RunUntil(CStaffMember& who, float limit, const std::function<bool()>& done) {
  float t = 0.0f;
  while (!done() && t < limit) {
    who.Update(0.1f);
    t += 0.1f;
  }
  return t;
}

TEST(LenaTest, APhoneCallRunsInTalkAndOut) {
  charkit::Core();
  TiXmlDocument doc;
  SStaffInfo info;
  info.root = Scenarios(doc, {"Work", "Stay", "TalkIn", "Talk", "TalkOut"});
  info.file = "personal.kyrm";
  info.models = {"worker02_work", "worker02_stay", "worker02_tel"};
  info.shadow = "shadow_worker02";
  CLena lena;
  ASSERT_TRUE(lena.Init(&info));
  lena.SetActive(true);
  EXPECT_EQ(lena.GetScenario(), CLena::kScStay);
  lena.SetState(CLena::kTalk);
  EXPECT_EQ(lena.GetScenario(), CLena::kScTalkIn);
  // TalkIn is one run of 2 s, so 5 s is ample; if she stuck in it, the next check would fail
  // rather than the loop hang.
  RunUntil(lena, 5.0f, [&] { return lena.GetScenario() != CLena::kScTalkIn; });
  EXPECT_EQ(lena.GetScenario(), CLena::kScTalk);
  // Ten seconds is five runs of Talk, enough to show that it repeats instead of moving on by
  // itself.
  RunUntil(lena, 10.0f, [] { return false; });
  EXPECT_EQ(lena.GetScenario(), CLena::kScTalk);  // the call goes on until the heroine ends it
  lena.SetState(CLena::kWork);
  EXPECT_EQ(lena.GetScenario(), CLena::kScTalkOut);
  RunUntil(lena, 5.0f, [&] { return lena.GetScenario() != CLena::kScTalkOut; });
  EXPECT_EQ(lena.GetScenario(), CLena::kScWork);
  // Called again while hanging up, she picks the phone up at once.
  lena.SetState(CLena::kTalk);
  // No Update comes between these two calls, so the hang-up has had no time to play when the new
  // call arrives.
  lena.SetState(CLena::kStay);
  lena.SetState(CLena::kTalk);
  EXPECT_EQ(lena.GetScenario(), CLena::kScTalkIn);
}

TEST(LenaTest, MissingScenarioFilesLeaveHerStanding) {
  charkit::Core();
  SStaffInfo info;
  info.file = "personal.kyrm";
  info.models = {"worker02_work", "worker02_stay", "worker02_tel"};
  // No root is given here, only a file that does not exist. Init still has to succeed, and Update
  // and Render have to cope with having no frames to step through.
  info.scenarioFiles = {"Data\\Info\\no_such_file.xml"};
  CLena lena;
  EXPECT_TRUE(lena.Init(&info));
  lena.SetActive(true);
  lena.Update(0.1f);
  lena.Render();
  EXPECT_EQ(lena.mAnimState.frame, 0);
}

class DoctorTest : public ::testing::Test {
protected:
  void SetUp() override {
    charkit::Core();
    kyrcore::SRand(2);
    info.root = Scenarios(doc, {"Work", "Stay", "Drink", "SleepIn", "Sleep", "SleepOut"});
    info.file = "personal.kyrm";
    info.models = {"worker01_work", "worker01_stay", "worker01_drink", "worker01_slip"};
    info.shadow = "shadow_worker01";
    ASSERT_TRUE(doctor.Init(&info));
    doctor.SetActive(true);
  }
  // The ratio is a field of its own, so it is set along with the amounts; otherwise it could
  // disagree with them until the doctor next works it out.
  void GiveEnergy(float seconds) {
    doctor.fEnergyMax = doctor.fEnergyFull = doctor.fEnergy = seconds;
    doctor.fEnergyRatio = 1.0f;
  }
  bool Asleep() const { return doctor.GetState() == CDoctor::kSleep; }

  // Declared before info and doctor so that it is destroyed after them: info.root points into this
  // document.
  TiXmlDocument doc;
  SStaffInfo info;
  CDoctor doctor;
};

TEST_F(DoctorTest, FallsAsleepWhenTiredWakesAndSleepsAgainUntilADrink) {
  // Spending 63 of 70 s leaves 7, a tenth of the full amount. The cycle then running adds up to 2
  // s, giving about 65 s; the 66.5 s bound leaves some slack for the steps.
  GiveEnergy(70.0f);
  doctor.SetState(CDoctor::kWork);
  const float awake = RunUntil(doctor, 200.0f, [&] { return Asleep(); });
  // Tired after 63 s; he drops off at the end of the cycle then running.
  EXPECT_GE(awake, 63.0f);
  EXPECT_LE(awake, 66.5f);
  EXPECT_LT(doctor.fEnergyRatio, CDoctor::kTired);
  EXPECT_GE(doctor.fEnergyRatio, CDoctor::kLowEnergy);
  // Waits for the Work scenario, not the state, so the time measured includes getting up. With a
  // tenth of the energy left, the lower bound below is 0.9 * 25 = 22.5 s.
  const float asleep = RunUntil(doctor, 100.0f, [&] { return doctor.GetScenario() == CDoctor::kScWork; });
  EXPECT_GE(asleep, (1.0f - CDoctor::kTired) * 25.0f);
  EXPECT_EQ(doctor.GetState(), CDoctor::kWork);
  // Sleep restored nothing: asleep again at the end of the next cycle.
  EXPECT_LE(RunUntil(doctor, 100.0f, [&] { return Asleep(); }), 2.5f);
  // A drink given to a sleeping doctor cannot start at once: SleepOut plays first, then Drink, and
  // only after that is he back at work with full energy.
  doctor.SetState(CDoctor::kDrink);
  EXPECT_EQ(doctor.GetScenario(), CDoctor::kScSleepOut);
  RunUntil(doctor, 10.0f, [&] { return doctor.GetScenario() != CDoctor::kScSleepOut; });
  EXPECT_EQ(doctor.GetScenario(), CDoctor::kScDrink);
  RunUntil(doctor, 10.0f, [&] { return doctor.GetScenario() != CDoctor::kScDrink; });
  EXPECT_EQ(doctor.GetState(), CDoctor::kWork);
  EXPECT_FLOAT_EQ(doctor.fEnergyRatio, 1.0f);
}

TEST_F(DoctorTest, StaysFreshUntilTheVetStationGivesHimHisEnergy) {
  // GiveEnergy is deliberately not called: 30 s is fifteen cycles of work, and the ratio must not
  // move at all.
  doctor.SetState(CDoctor::kWork);
  RunUntil(doctor, 30.0f, [] { return false; });
  EXPECT_FALSE(Asleep());
  EXPECT_FLOAT_EQ(doctor.fEnergyRatio, 1.0f);
}

TEST(WorkerTest, HopsToAStationAndBack) {
  charkit::Core();
  kyrcore::SRand(4);
  SWorkerInfo info;
  info.file = "personal.KYRM";
  info.workModel = "worker_work";
  info.headModel = "worker04_head";
  info.stayModels = {"worker04_stay"};
  info.workScenario = "Data\\Info\\work_girls.xml";
  info.stayScenarios = {"Data\\Info\\stay_snezhana.xml"};
  info.shadow = "shadow_worker04";
  // The position checks below compare mPos.x with home.x alone, so the 1.5 of offset must not show
  // up in mPos.
  info.home = kyrmath::Vec3(10.15f, 22.1f, -13.0f);
  info.offset = kyrmath::Vec3(1.5f, 0.0f, 0.0f);
  CWorker girl;
  ASSERT_TRUE(girl.Init(&info));
  EXPECT_EQ(girl.mBodyR.nFrameCount, 4);
  EXPECT_EQ(girl.pStayAnim[0]->nFrameCount, 4);
  const kyrmath::Vec3 station(2.0f, 20.0f, -5.0f);
  girl.StartWork(&station, false);
  EXPECT_EQ(girl.bBusy, 0);  // hidden: nothing happens
  girl.SetActive(true);
  EXPECT_TRUE(girl.IsFree());
  EXPECT_FLOAT_EQ(girl.mPos.x, info.home.x);
  // The hop starts one unit left of the station, at x = 1, and three steps of 0.1 s must bring her
  // to exactly 2 with the jump over.
  girl.StartWork(&station, false);
  EXPECT_FALSE(girl.IsFree());
  EXPECT_FLOAT_EQ(girl.mPos.x, station.x - 1.0f);
  girl.bStaying = 0;  // the level assigns her to the station
  for (int n = 0; n < 3; ++n) girl.Update(0.1f, nullptr);
  EXPECT_FLOAT_EQ(girl.mPos.x, station.x);
  EXPECT_FALSE(girl.mJump.IsRunning());
  // Had this call been accepted, she would have been moved towards x = 30; staying at 2 shows it
  // was ignored.
  const kyrmath::Vec3 elsewhere(30.0f, 20.0f, -5.0f);
  girl.StartWork(&elsewhere, true);
  EXPECT_FLOAT_EQ(girl.mPos.x, station.x);  // busy girls are not sent on
  girl.StartStay(true);
  // The hop home starts somewhere from 0.1 to 0.9 left of home, between 9.25 and 10.05, so a range
  // is checked; the landing is exact again.
  EXPECT_GE(girl.mPos.x, info.home.x - 0.9f);
  EXPECT_LE(girl.mPos.x, info.home.x - 0.1f);
  for (int n = 0; n < 3; ++n) girl.Update(0.1f, nullptr);
  EXPECT_FLOAT_EQ(girl.mPos.x, info.home.x);
  EXPECT_TRUE(girl.IsFree());
}

TEST(WorkerTest, NeedsAStayAnimation) {
  SWorkerInfo info;
  // Init must refuse a count of zero by returning false. The test above leaves the count at its
  // default and passes.
  info.nStayCount = 0;
  CWorker girl;
  EXPECT_FALSE(girl.Init(&info));
}

}  // namespace
