// A customer group on its own, driven frame by frame as the level drives it: a whole visit, the angry
// exit, melting and where it stops, hearts, neighbour moods, state requests, extra wishes and the pet.
#include "characters/GroupBuyer.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "characters/GroupComing.h"
#include "core/Rand.h"
#include "game/TriangleObject3D.h"
#include "render/Mesh.h"
#include "scene/ParticleManager.h"
#include "src/characters/CharactersKit.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// Both forms of each call land in the same list, so a test can ask whether a hint appeared but not
// where. The `active` flag is set by hand to play a hint that is on the screen, which the Melting
// cases use to hold the hearts.
struct SFakeHints : IHintService {
  void ShowHint(int id) override { shown.push_back(id); }
  void ShowHintAt(int id, float, float, float) override { shown.push_back(id); }
  void ShowLevelHint(int id) override { levelShown.push_back(id); }
  void ShowLevelHintAt(int id, float, float, float) override { levelShown.push_back(id); }
  bool IsActive() const override { return active; }
  bool IsHint(int) const override { return false; }
  void Close() override {}
  bool Shown(int id) const { return std::find(shown.begin(), shown.end(), id) != shown.end(); }
  bool LevelShown(int id) const {
    return std::find(levelShown.begin(), levelShown.end(), id) != levelShown.end();
  }
  std::vector<int> shown, levelShown;
  bool active = false;
};

// Money texts and coins are accepted and dropped; goal progress alone is kept. The pair packs kind
// and sub-kind into one number, so kind 1 with sub -1 is stored as 9, which WholeVisit expects as
// 10 - 1.
struct SFakeHud : IHudService {
  bool AddMoneyText(const char*, float, float, float, int) override { return true; }
  void AddFlyingCoins(int, float, float, bool, float) override {}
  bool AddGoalProgress(float, float, int value, int kind, int sub) override {
    progress.push_back({value, kind * 10 + sub});
    return true;
  }
  std::vector<std::pair<int, int>> progress;  // value, kind * 10 + sub-kind
};

// The clock stands still unless Run moves it. Goal 1 has a target of 100 and the other goals 0.
struct SFakeLevel : ILevelService {
  void CheckGoal(int) override {}
  float GetTimeGame() const override { return time; }
  int GetGoalTarget(int goal) const override { return goal == 1 ? heartsTarget : 0; }
  float time = 0.0f;
  int heartsTarget = 100;
};

constexpr int kYoungMan = 2;  // his dog plays with him; melts a half heart every 20 s

// The test framework builds a new fixture for each test, so the fakes start with empty lists. The
// globals outlive a test, which is why SetUp puts them back one by one.
class Customers : public testing::Test {
protected:
  void SetUp() override {
    charkit::ResetBuyerTypes();
    charkit::ShippedType(0);
    SpeedMelt = 1.0f;
    PaketEnable = false;
    gLevelEnded = gMeltFrozen = 0;
    gShowThinkBubbles = 1;
    // StateRequests fills this list with plain pointers to customers it owns, so the list is
    // emptied on both sides of a test and no dead customer stays in it.
    gRichSeated.clear();
    for (int32_t& count : gCurrentPlayer.mTrophyCount) count = 0;
    SetHintService(&hints);
    SetHudService(&hud);
    SetLevelService(&level);
    // A fixed seed repeats the same random draws in each run of a test.
    kyrcore::SRand(3);
  }
  // Runs before the fakes are destroyed, so the services must be withdrawn here; otherwise the
  // globals would point at members of a dead fixture.
  void TearDown() override {
    SetHintService(nullptr);
    SetHudService(nullptr);
    SetLevelService(nullptr);
    PaketEnable = true;
    gRichSeated.clear();
    charkit::ResetBuyerTypes();
  }

  // Builds a customer from one of the loaded types without placing it; Queue or Seat comes next.
  // Type numbers, SpeedMelt and weights that a test changes must be set before this call, since
  // Init reads them. The group lives on the heap because its pet keeps a pointer back to it, and
  // that address must not change when the result is handed over.
  std::unique_ptr<CGroupBuyer> Make(int type = kYoungMan, int tier = 6, SGroupComingEntry* entry = nullptr) {
    SGroupBuyerInfo info;
    info.ptrType = gGroupTypes[type];
    info.ID = 0;
    info.ID_type = type;
    info.pEntry = entry;
    info.nGoodsTier = tier;
    auto g = std::make_unique<CGroupBuyer>();
    EXPECT_TRUE(g->Init(&info));
    return g;
  }
  // The place kind and position are set before the state, so the state change already finds the
  // customer where it belongs. Kind 2 stands for the queue and kind 3, in Seat, for a chair.
  static void Queue(CGroupBuyer& g) {
    g.nPlaceKind = 2;
    g.SetPositionXYZ(-10, 11, 2);
    g.SetState(CGroupBuyer::kQueue);
  }
  static void Seat(CGroupBuyer& g) {
    g.nPlaceKind = 3;
    g.SetPositionXYZ(5, 11, 6);
    g.SetState(CGroupBuyer::kSit);
    // A bubble is given as a pair, kind and then icon, with -1 for no icon. Seat leaves this order
    // on show, so a test that wants another wish has to reset the bubble first.
    const int order[2] = {kThinkOrder, -1};
    g.mBubble.Set(order, 0.0f, 0.0f);
  }
  // Plays whole frames of 0.05 s, moving the level clock before each update so that both agree.
  // The small tolerance absorbs the rounding of repeated additions: 1.0 s gives 20 frames, where a
  // sum just short of 1.0 would otherwise let a 21st through.
  void Run(CGroupBuyer& g, float seconds, const kyrmath::Vec3* held = nullptr) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
      level.time += 0.05f;
      g.Update(0.05f, held);
    }
  }
  // The heroine takes the pet to a station for the wish on show, which is then done.
  static void TakePet(CGroupBuyer& g) {
    g.mBubble.Reset();
    g.AddHearts(2);
    // A failed assertion here leaves this helper and not the calling test, which carries on to its
    // own checks.
    ASSERT_TRUE(g.mAnimal.LeaveOwner());
    // Counted while the pet is still away, so that the bubble shown on its return is already the
    // next wish.
    ++g.nWishDone;
  }
  // The station is done: the pet is handed back and walks home.
  void BringPetHome(CGroupBuyer& g) {
    g.nBill += 30;
    ASSERT_TRUE(g.ReturnAnimal());
    const kyrmath::Vec3 station(0, 11, 0);
    // ReturnAnimal only begins the return; the pet counts as being with its owner once this walk
    // has ended. The walk takes 0.8 s, and the run of 1.0 s below covers it with some room.
    g.mAnimal.mJump.Start(CTrajectory::kWalk, 0.8f, &station, &g.mPos, &station, nullptr);
    Run(g, 1.0f);
  }
  // Leaves a single non-zero weight in the set, so a weighted draw from it can give one result.
  // The set number is the position of the wish, 0 for the first.
  static void SetOnlyProcedure(SBuyerType& type, int set, int procedure) {
    for (int p = 0; p < kProcedureCount; ++p) type.procedureWeights[set][p] = p == procedure ? 1 : 0;
  }

  SFakeHints hints;
  SFakeHud hud;
  SFakeLevel level;
};

TEST_F(Customers, InitTakesTheTypesNumbers) {
  gBuyerTypes[kYoungMan].HeartMax = 4;
  gBuyerTypes[kYoungMan].WishCount = 2;
  SpeedMelt = 1.5f;
  auto g = Make(kYoungMan, 6);
  EXPECT_EQ(g->nHearts, 2);
  EXPECT_EQ(g->nHeartMax, 4);
  // Tier 6 against a heart limit of 4 gives 4.
  EXPECT_EQ(g->nGoodsThreshold, 4);  // the smaller of the tier and the heart limit
  EXPECT_EQ(g->nWishCount, 2);
  // The type's own 20 s times the SpeedMelt of 1.5.
  EXPECT_FLOAT_EQ(g->fMeltPeriod, 30.0f);
  EXPECT_EQ(g->mAnimal.pGroup, g.get());
  EXPECT_EQ(g->mAnimal.ptrType, gGroupTypes[kYoungMan]);
  EXPECT_TRUE(g->bAlive);
}

// The record is repaired one field at a time, so each call gets past the earlier checks and stops
// at the next: the type index, then the ID, then the type pointer.
TEST_F(Customers, InitRefusesBadRecords) {
  LogRecorder log;
  CGroupBuyer g;
  SGroupBuyerInfo info;
  EXPECT_FALSE(g.Init(nullptr));
  EXPECT_FALSE(g.Init(&info));
  EXPECT_TRUE(log.Has("Wrong ID_type"));
  // The first index past the ten types, 0 to 9.
  info.ID_type = 10;
  EXPECT_FALSE(g.Init(&info));
  info.ID_type = 1;
  EXPECT_FALSE(g.Init(&info));
  EXPECT_TRUE(log.Has("Wrong ID"));
  info.ID = 3;
  EXPECT_FALSE(g.Init(&info));
  EXPECT_TRUE(log.Has("NULL pointer ptrType"));
}

// Queue, held, seat, the order, reading, two procedures with the pet away and back, goods, the bill,
// paying and leaving.
TEST_F(Customers, WholeVisit) {
  SBuyerType& type = gBuyerTypes[kYoungMan];
  type.WishCount = 2;
  // The weights leave nothing to chance. The first wish can only be 0; the second set holds 0 and
  // 2, and as a procedure already wished is not drawn again, 2 is what remains.
  SetOnlyProcedure(type, 0, 0);
  SetOnlyProcedure(type, 1, 2);
  type.procedureWeights[1][0] = 1;  // the haircut is wished already
  type.goodsWeights[1] = 20;
  // The total is stored beside the weights and not worked out from them here, so the two have to
  // be changed together.
  type.goodsTotal = 20;
  auto g = Make();
  Queue(*g);
  const kyrmath::Vec3 rug(-10, 11, 2);
  ASSERT_TRUE(g->mJump.Start(CTrajectory::kAppear, 0.15f, nullptr, &rug, nullptr, nullptr));
  // Far longer than the 0.15 s of appearing, so the customer is fully opaque by now. The melt
  // timer still stands at 0 because nobody loses hearts in the queue.
  Run(*g, 1.0f);
  EXPECT_EQ(g->nState, CGroupBuyer::kQueue);
  EXPECT_FLOAT_EQ(g->mJump.fAlpha, 1.0f);
  EXPECT_FLOAT_EQ(g->fMeltTimer, 0.0f);

  g->SetState(CGroupBuyer::kHeld);
  const kyrmath::Vec3 mouse(1, 0, 3);
  Run(*g, 0.1f, &mouse);
  // The mouse gives y 0, yet a held customer hangs at a fixed height of 43. The pet takes over
  // state 1 from its owner.
  EXPECT_FLOAT_EQ(g->mPos.y, 43.0f);
  EXPECT_EQ(g->mAnimal.nState, 1);

  Seat(*g);
  Run(*g, 1.0f);
  EXPECT_TRUE(g->IsSeated());
  EXPECT_GT(g->fMeltTimer, 0.9f);
  EXPECT_EQ(g->mBubble.nKind, kThinkOrder);

  // Reading starts from an empty bubble. It lasts 2 s: after 1.9 s there is still no wish, and 0.2
  // s later the first one is up.
  g->mBubble.Reset();  // the order is taken
  g->SetState(CGroupBuyer::kRead);
  Run(*g, 1.9f);
  EXPECT_EQ(g->mBubble.nKind, kThinkNone);
  EXPECT_TRUE(g->bReadingMenu);
  Run(*g, 0.2f);
  EXPECT_FALSE(g->bReadingMenu);
  EXPECT_EQ(g->mBubble.nKind, kThinkProcedure);
  EXPECT_EQ(g->mBubble.nIcon, 0);
  EXPECT_TRUE(hints.LevelShown(5));

  TakePet(*g);
  EXPECT_EQ(g->mAnimal.nState, CGroupAnimal::kCarried);
  Run(*g, 1.0f);
  EXPECT_EQ(g->mBubble.nKind, kThinkNone);  // no wish while the pet is away
  BringPetHome(*g);
  EXPECT_TRUE(g->mAnimal.bWithOwner);
  EXPECT_EQ(g->mBubble.nKind, kThinkProcedure);
  EXPECT_EQ(g->mBubble.nIcon, 2);

  TakePet(*g);
  BringPetHome(*g);
  // The visit starts at 2, and each of the two services adds 2. Too little time has passed for a
  // half heart to melt, and 6 reaches the threshold for tier 6, so goods are wished before the
  // bill.
  EXPECT_EQ(g->nHearts, 6);
  EXPECT_EQ(g->mBubble.nKind, kThinkGoods);
  EXPECT_EQ(g->mBubble.nIcon, 1);
  EXPECT_TRUE(hints.Shown(10));

  g->mBubble.Reset();  // the goods are handed over
  g->nBill += 20;
  Run(*g, 0.1f);
  EXPECT_EQ(g->mBubble.nKind, kThinkPayment);
  EXPECT_TRUE(g->bBillShown);
  EXPECT_TRUE(hints.LevelShown(9));

  g->mBubble.Reset();  // the money is taken
  // Read before paying, so the sums below compare against what the customer brought to the till.
  const int hearts = g->nHearts;
  // The state change itself does the accounts: the counters, the hearts, the goal progress and the
  // trophies are checked before another frame is played.
  g->SetState(CGroupBuyer::kPay);
  EXPECT_EQ(type.paid, 1);
  // Hearts are kept in halves, so clearing the lowest bit drops an odd half: 7 would count as 6.
  // The goal progress is in whole hearts, here 6 / 2 = 3.
  EXPECT_EQ(gHeartsEarned, hearts & ~1);
  ASSERT_EQ(hud.progress.size(), 1u);
  EXPECT_EQ(hud.progress[0], std::make_pair(hearts / 2, 10 - 1));
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[6], 1);
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[10], 1);
  // Paying takes about a second: the customer is still there at 0.95 s and gone by 1.05 s.
  Run(*g, 0.95f);
  EXPECT_TRUE(g->bAlive);
  Run(*g, 0.1f);
  EXPECT_FALSE(g->bAlive);
}

// Never served: one half heart every 20 s, out after 40 s; the angry exit then plays through and the
// customer is gone 2.5 s later.
TEST_F(Customers, AngryExitAtNoHearts) {
  // The checks sit just on either side of each melt: 19.9 and 20.1 s for the first half heart,
  // 39.9 and 40.1 s for the second. The timer starts over after the first, so the two periods add
  // up.
  auto g = Make();
  Seat(*g);
  Run(*g, 19.9f);
  EXPECT_EQ(g->nHearts, 2);
  Run(*g, 0.2f);
  EXPECT_EQ(g->nHearts, 1);
  EXPECT_TRUE(g->bLastHeart);
  Run(*g, 19.8f);
  EXPECT_NE(g->nState, CGroupBuyer::kLeaveAngry);
  Run(*g, 0.2f);
  ASSERT_EQ(g->nState, CGroupBuyer::kLeaveAngry);
  EXPECT_EQ(gBuyerTypes[kYoungMan].lost, 1);
  EXPECT_EQ(g->mJump.nKind, CTrajectory::kVanish);
  // The exit is asked for once: its animation moves on instead of restarting every frame.
  const SAnimState start = g->mAnimState;
  Run(*g, 0.6f);
  EXPECT_TRUE(g->mAnimState.frame != start.frame || g->mAnimState.item != start.item);
  EXPECT_EQ(gBuyerTypes[kYoungMan].lost, 1);
  // The exit began up to 0.1 s before the run that found it ended. That makes about 2.3 s here,
  // short of the 2.5 s, and about 2.7 s after the next run.
  Run(*g, 1.6f);
  EXPECT_TRUE(g->bAlive);
  Run(*g, 0.4f);
  EXPECT_FALSE(g->bAlive);
}

// The last half heart blinks through the last 7 s before it melts, changing every 0.35 s; a melt period
// under 7 s blinks from the start.
TEST_F(Customers, LastHeartBlinksBeforeItMelts) {
  auto g = Make();
  // The blink counts steps of 0.35 s from 7 s before the melt and is on in the even ones. With a
  // period of 20 that point is 13: timer 13.3 is in step 0, on; 13.5 in step 1, off; 19.5 in step
  // 18, on; 19.8 in step 19, off. With a period of 5 the point lies at -2, so timer 0.3 is in step
  // 6, on, and 0.0 in step 5, off.
  const struct {
    float period, timer;
    bool on;
  } cases[] = {{20, 0, false},     {20, 12.9f, false}, {20, 13.1f, true}, {20, 13.3f, true}, {20, 13.5f, false},
               {20, 19.8f, false}, {20, 19.5f, true},  {5, 0.3f, true},   {5, 0.0f, false}};
  for (const auto& c : cases) {
    g->fMeltPeriod = c.period;
    g->fMeltTimer = c.timer;
    EXPECT_EQ(g->IsMeltBlinkOn(), c.on) << c.period << " " << c.timer;
  }
  // The timer value that was on in the table is off once melting is stopped.
  g->bMelting = 0;
  g->fMeltTimer = 13.1f;
  EXPECT_FALSE(g->IsMeltBlinkOn());
}

// One row sets up a seated customer, moves it to `state` and applies the flags. `frozen` goes to
// the global gMeltFrozen, while `stopped` clears the customer's own bMelting; either is enough to
// hold the hearts.
struct SMeltCase {
  const char* name;
  int state;
  bool hint, frozen, stopped, reading;
  bool melts;
};

// The test framework finds this by the argument's type, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const SMeltCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through the interface class because Customers is already a test;
// TestWithParam would bring in a second test base.
class Melting : public Customers, public testing::WithParamInterface<SMeltCase> {};

TEST_P(Melting, OnlyWhileWaitingOnAChair) {
  const SMeltCase& c = GetParam();
  auto g = Make();
  Seat(*g);
  if (c.reading) g->mBubble.Reset();
  g->bReadingMenu = c.reading ? 1 : 0;
  g->fReadTime = 100.0f;
  if (c.state == CGroupBuyer::kDrink) g->mBubble.AddDelay(30.0f);
  // The customer keeps the chair's place and position in every row, so the queue and held rows
  // differ from the seated one by their state and not by where they are.
  g->SetState(c.state);
  hints.active = c.hint;
  gMeltFrozen = c.frozen ? 1 : 0;
  g->bMelting = c.stopped ? 0 : 1;
  Run(*g, 5.0f);
  // After 5 s the timer has either run nearly all the way or been held, and 4 s tells the two
  // apart with room for rounding. Five seconds are also far below the 20 s period, so no row may
  // lose a heart.
  EXPECT_EQ(g->fMeltTimer > 4.0f, c.melts);
  EXPECT_EQ(g->nHearts, 2);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Melting,
                         testing::Values(SMeltCase{"Seated", 2, false, false, false, false, true},
                                         SMeltCase{"Talking", 7, false, false, false, false, true},
                                         SMeltCase{"Queue", 0, false, false, false, false, false},
                                         SMeltCase{"Held", 1, false, false, false, false, false},
                                         SMeltCase{"Drinking", 6, false, false, false, false, false},
                                         SMeltCase{"ReadingTheMenu", 8, false, false, false, true, false},
                                         SMeltCase{"HintOnScreen", 2, true, false, false, false, false},
                                         SMeltCase{"LevelEnded", 2, false, true, false, false, false},
                                         SMeltCase{"StationStopsIt", 2, false, false, true, false, false}),
                         [](const testing::TestParamInfo<SMeltCase>& p) { return std::string(p.param.name); });

TEST_F(Customers, HeartsAreClampedAndBurst) {
  // The particle systems are global and may already exist from another test, so they are set up
  // only when absent. The render system has to be in place before that.
  if (!gParticleManager.GetSystem(PE_HEARTS_LOST)) {
    gRenderSys = charkit::Core().GetRender();
    gParticleManager.Init();
  }
  CParticleSystem* lost = gParticleManager.GetSystem(PE_HEARTS_LOST);
  CParticleSystem* gained = gParticleManager.GetSystem(PE_HEARTS_GAINED);
  ASSERT_TRUE(lost && gained);
  auto g = Make();
  g->SetPositionXYZ(0, 11, 0);
  g->SetHearts(14);
  EXPECT_EQ(g->nHearts, 10);
  g->fMeltTimer = 3.0f;
  g->SetHearts(10);
  EXPECT_FLOAT_EQ(g->fMeltTimer, 3.0f);  // no change, no restart
  // Emptied just before the change, so that the count below comes from this loss alone.
  lost->Clear();
  // From 10 to 7 takes three halves, which touch two hearts, hence two bursts. A real change also
  // restarts the melt timer, unlike the repeated 10 above.
  g->AddHearts(-3);
  EXPECT_EQ(g->nHearts, 7);
  EXPECT_FLOAT_EQ(g->fMeltTimer, 0.0f);
  EXPECT_EQ(lost->GetLiveCount(), 2 * 2);  // one burst per heart started, two hearts each
  gained->Clear();
  g->AddHearts(3);
  EXPECT_EQ(gained->GetLiveCount(), 2);
  g->SetHearts(-4);
  EXPECT_EQ(g->nHearts, 0);
}

// Two neighbours, a and b, each with a type and its half hearts, then what each should come to:
// the hearts after the effect and its direction, -1 worse, 0 none, 1 better.
struct SMoodCase {
  int ta, ha, tb, hb;
  int moodA, dirA, moodB, dirB;
};

void PrintTo(const SMoodCase& c, std::ostream* os) { *os << c.ta << "+" << c.tb; }

class NeighbourMood : public Customers, public testing::WithParamInterface<SMoodCase> {};

TEST_P(NeighbourMood, Table) {
  const SMoodCase& c = GetParam();
  auto a = Make(c.ta);
  auto b = Make(c.tb);
  // The same high limit for both keeps the types' own limits out of the table, so only the row
  // starting at 9 meets it.
  a->nHeartMax = b->nHeartMax = 10;
  a->nHearts = c.ha;
  b->nHearts = c.hb;
  // The effect is first worked out into the mood fields, which can be shown as a preview;
  // ApplyNeighbourHearts then makes it the real heart count.
  CGroupBuyer::ApplyNeighbourMood(a.get(), b.get());
  EXPECT_EQ(a->nMoodHearts, c.moodA);
  EXPECT_EQ(a->nMoodDir, c.dirA);
  EXPECT_EQ(b->nMoodHearts, c.moodB);
  EXPECT_EQ(b->nMoodDir, c.dirB);
  a->bMoodPreview = 1;
  a->ApplyNeighbourHearts();
  EXPECT_EQ(a->nHearts, c.moodA);
  a->ClearNeighbourMood();
  EXPECT_EQ(a->nMoodDir, 0);
  EXPECT_FALSE(a->bMoodPreview);
}

// Two of type 2 halve each other's hearts, 4 to 2 and 2 to 1. The effect need not be equal on both
// sides: beside each other, type 0 gains 2 and type 5 gains 4. In the last row type 1 gains from
// type 0 but gives nothing back, and its 9 stops at 10.
INSTANTIATE_TEST_SUITE_P(Cases, NeighbourMood,
                         testing::Values(SMoodCase{2, 4, 2, 2, 2, -1, 1, -1},  // two of a kind, at least a half
                                         SMoodCase{4, 2, 7, 2, 4, 1, 4, 1},    // the two children
                                         SMoodCase{8, 2, 1, 2, 4, 1, 4, 1}, SMoodCase{0, 2, 5, 2, 4, 1, 6, 1},
                                         SMoodCase{6, 2, 3, 2, 4, 1, 6, 1},
                                         SMoodCase{1, 2, 9, 2, 2, 0, 2, 0},     // nothing to say
                                         SMoodCase{0, 2, 1, 9, 2, 0, 10, 1}));  // at most the limit

TEST_F(Customers, NoMoodWithSomeoneLeaving) {
  auto a = Make(0);
  auto b = Make(5);
  // Types 0 and 5 do cheer each other in the table, so the paying state is what stops it. It is
  // written directly to avoid the accounts that SetState does for paying.
  b->nState = CGroupBuyer::kPay;
  CGroupBuyer::ApplyNeighbourMood(a.get(), b.get());
  EXPECT_EQ(a->nMoodDir, 0);
  EXPECT_EQ(b->nMoodHearts, b->nHearts);
  // No neighbour at all: the call just has to come back.
  CGroupBuyer::ApplyNeighbourMood(a.get(), nullptr);
}

TEST_F(Customers, StateRequests) {
  auto g = Make();
  Seat(*g);
  ASSERT_TRUE(g->mAnimal.LeaveOwner());
  g->SetState(CGroupBuyer::kPlay);
  EXPECT_EQ(g->nState, CGroupBuyer::kSit);  // no playing without the pet

  auto rich = Make(9);
  Seat(*rich);
  gRichSeated.push_back(rich.get());
  // A request rather than a state to stay in: the customer ends up in kLeaveAngry. Unlike asking
  // for kLeaveAngry directly, it leaves the list of seated customers alone, and LeaveSeatedList
  // then tells by its result whether there was an entry to remove.
  rich->SetState(CGroupBuyer::kLeaveNow);
  EXPECT_EQ(rich->nState, CGroupBuyer::kLeaveAngry);
  EXPECT_EQ(gRichSeated.size(), 1u);  // sent away at once, still listed
  EXPECT_TRUE(rich->LeaveSeatedList());
  EXPECT_FALSE(rich->LeaveSeatedList());
  auto other = Make(9);
  Seat(*other);
  gRichSeated.push_back(other.get());
  other->SetState(CGroupBuyer::kLeaveAngry);
  EXPECT_TRUE(gRichSeated.empty());
}

TEST_F(Customers, AfterTheLevelEveryoneLeavesPayingUncounted) {
  auto g = Make();
  Seat(*g);
  gLevelEnded = 1;
  // The angry request is turned into paying, but with none of the accounts: neither a paid nor a
  // lost customer, no goal progress and no trophy.
  g->SetState(CGroupBuyer::kLeaveAngry);
  EXPECT_EQ(g->nState, CGroupBuyer::kPay);
  EXPECT_EQ(gBuyerTypes[kYoungMan].paid + gBuyerTypes[kYoungMan].lost, 0);
  EXPECT_TRUE(hud.progress.empty());
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[6], 0);
  gLevelEnded = 0;
}

TEST_F(Customers, LeafletWishWhileReadingReplacesTheFirst) {
  // The first wish could only have been 1, so a 4 below must come from AddWish and not from a
  // lucky draw.
  SetOnlyProcedure(gBuyerTypes[kYoungMan], 0, 1);
  auto g = Make();
  Seat(*g);
  g->mBubble.Reset();
  g->SetState(CGroupBuyer::kRead);
  // A quarter of the 2 s of reading, so no wish has been shown yet. The added wish takes the first
  // place without raising the count, and ends the reading at once.
  Run(*g, 0.5f);
  g->AddWish(4);
  EXPECT_EQ(g->nWishCount, 1);
  EXPECT_EQ(g->vWishes[0], 4);
  EXPECT_EQ(g->mBubble.nKind, kThinkProcedure);
  EXPECT_EQ(g->mBubble.nIcon, 4);
  EXPECT_FALSE(g->bReadingMenu);
}

// A fourth wish: the goods on show give way and come back later; the new wish is shown.
TEST_F(Customers, LeafletWishAfterTheThirdIsAdded) {
  SBuyerType& type = gBuyerTypes[kYoungMan];
  type.WishCount = 3;
  auto g = Make();
  Seat(*g);
  g->nWishDone = 3;
  g->bReadingMenu = 0;
  const int goods[2] = {kThinkGoods, 7};
  g->mBubble.Set(goods, 0.0f, 0.0f);
  // Starts at -1, as for goods that are over. AddWish must turn it into 1, a goods wish put off,
  // and keep item 7 so that it can come back.
  g->nGoodsKind = -1;
  g->AddWish(3);
  EXPECT_EQ(g->nWishCount, 4);
  EXPECT_EQ(g->vWishes[3], 3);
  EXPECT_EQ(g->mBubble.nKind, kThinkProcedure);
  EXPECT_EQ(g->mBubble.nIcon, 3);
  EXPECT_EQ(g->nGoodsKind, 1);
  EXPECT_EQ(g->nGoodsItem, 7);
}

// With no procedure to choose, the wish is skipped instead of shown as an empty bubble.
TEST_F(Customers, UnchoosableWishIsSkipped) {
  SBuyerType& type = gBuyerTypes[kYoungMan];
  type.WishCount = 1;
  // The defaults are cleared along with the type's own weights, so no source of procedures is left
  // to draw from.
  for (int p = 0; p < kProcedureCount; ++p) type.procedureWeights[0][p] = gProcedureDefaults[p] = 0;
  auto g = Make();
  Seat(*g);
  g->nBill = 0;
  g->mBubble.Reset();
  g->SetState(CGroupBuyer::kRead);
  LogRecorder log;
  Run(*g, 2.1f);
  EXPECT_TRUE(log.Has("Cant get buyer order"));
  EXPECT_NE(g->mBubble.nKind, kThinkProcedure);
  // The wish still counts as done, so the visit can go on.
  EXPECT_EQ(g->nWishDone, 1);
}

TEST_F(Customers, GoodsWishGoesWhenTooUnhappyAndComesBack) {
  SBuyerType& type = gBuyerTypes[kYoungMan];
  type.goodsWeights[3] = 5;
  type.goodsTotal = 5;
  type.HeartMax = 4;
  // Tier 6 and a heart limit of 4 put the threshold at 4: the goods show at 4 hearts, give way at
  // 3 and return at 4, even in place of the bill.
  auto g = Make(kYoungMan, 6);
  Seat(*g);
  g->mBubble.Reset();
  g->bReadingMenu = 0;
  g->nWishDone = g->nWishCount;
  g->nBill = 50;
  g->SetHearts(4);
  Run(*g, 0.1f);
  ASSERT_EQ(g->mBubble.nKind, kThinkGoods);
  g->SetHearts(3);
  Run(*g, 0.1f);
  EXPECT_EQ(g->mBubble.nKind, kThinkPayment);  // the bill meanwhile
  EXPECT_EQ(g->nGoodsKind, 1);
  g->SetHearts(4);
  Run(*g, 0.1f);
  EXPECT_EQ(g->mBubble.nKind, kThinkGoods);
}

// A customer who would buy nothing on sale shows no empty goods bubble: the bill comes next.
TEST_F(Customers, NothingToBuyGoesStraightToTheBill) {
  gBuyerTypes[kYoungMan].goodsTotal = 0;
  // Tier 2 puts the threshold at the 2 hearts a customer starts with, so mood is no obstacle and
  // only the empty choice of goods decides.
  auto g = Make(kYoungMan, 2);
  Seat(*g);
  g->mBubble.Reset();
  g->bReadingMenu = 0;
  g->nWishDone = g->nWishCount;
  g->nBill = 40;
  Run(*g, 0.1f);
  // The first run just closes the goods wish; the bill follows in the next.
  EXPECT_EQ(g->nGoodsKind, -1);
  Run(*g, 0.1f);
  EXPECT_EQ(g->mBubble.nKind, kThinkPayment);
}

TEST_F(Customers, PetLeavesAndReturns) {
  auto g = Make();
  Seat(*g);
  CGroupAnimal& pet = g->mAnimal;
  EXPECT_FALSE(pet.ReturnToOwner());  // it is with its owner
  EXPECT_TRUE(pet.LeaveOwner());
  EXPECT_FALSE(pet.bWithOwner);
  EXPECT_EQ(pet.nState, CGroupAnimal::kCarried);
  EXPECT_EQ(g->nState, CGroupBuyer::kSit);
  EXPECT_FALSE(pet.LeaveOwner());
  EXPECT_TRUE(pet.ReturnToOwner());
  // The pet takes its owner's state at once, while bWithOwner waits for the walk: still false at
  // 0.4 s of 0.8, true at 0.9.
  EXPECT_EQ(pet.nState, CGroupBuyer::kSit);
  EXPECT_FALSE(pet.bWithOwner);  // until its walk home ends
  const kyrmath::Vec3 station(-4, 11, 0);
  ASSERT_TRUE(pet.mJump.Start(CTrajectory::kWalk, 0.8f, &station, &g->mPos, &station, nullptr));
  pet.Update(0.4f, nullptr);
  EXPECT_FALSE(pet.bWithOwner);
  pet.Update(0.5f, nullptr);
  EXPECT_TRUE(pet.bWithOwner);
}

TEST_F(Customers, PetAtTheBowlOrHeldStandsStill) {
  auto g = Make();
  CGroupAnimal& pet = g->mAnimal;
  for (int state : {static_cast<int>(CGroupAnimal::kEat), 1}) {
    pet.SetState(state);
    // With 0.01 s left on the frame, an update of a whole second would surely move a running
    // animation on.
    pet.mAnimState.timeLeft = 0.01f;
    const SAnimState before = pet.mAnimState;
    pet.Update(1.0f, nullptr);
    EXPECT_EQ(pet.mAnimState.frame, before.frame);
    EXPECT_FLOAT_EQ(pet.mAnimState.timeLeft, before.timeLeft);
  }
}

// The pet's pick meshes are made once; a reset only empties them.
TEST_F(Customers, PetResetKeepsItsPickMeshes) {
  auto g = Make();
  CGroupAnimal& pet = g->mAnimal;
  EXPECT_FALSE(pet.pClickService->GetMesh().IsEmpty());
  const kyrgame::CTriangleObject3D* service = pet.pClickService.get();
  const kyrgame::CTriangleObject3D* eat = pet.pClickEat.get();
  for (int i = 0; i < 3; ++i) pet.Reset();
  EXPECT_EQ(pet.pClickService.get(), service);
  EXPECT_EQ(pet.pClickEat.get(), eat);
  EXPECT_TRUE(pet.pClickService->GetMesh().IsEmpty());
}

TEST_F(Customers, PickedInTheQueueByItsMeshAndOnAChairByItsRectangle) {
  auto g = Make();
  Queue(*g);
  float depth = 0.0f;
  // The height of the point does not matter: it is given at y 0 while the customer stands at y 11.
  // On the chair the depth reported is the customer's own height.
  EXPECT_TRUE(g->HitTest(kyrmath::Vec3(-10, 0, 4), depth));
  EXPECT_FALSE(g->HitTest(kyrmath::Vec3(0, 0, 4), depth));
  Seat(*g);
  EXPECT_TRUE(g->HitTest(kyrmath::Vec3(5, 0, 7), depth));
  EXPECT_FLOAT_EQ(depth, g->mPos.y);
  g->bVisible = 0;
  EXPECT_FALSE(g->HitTestPoint(kyrmath::Vec3(5, 0, 7)));
}

}  // namespace
