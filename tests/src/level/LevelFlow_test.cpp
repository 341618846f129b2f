// Customers coming and going: a group drawn from the arrival episodes, the report when none can be
// drawn, and a group's departure with its statistics, its seat and the station its pet was left on.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupComing.h"
#include "characters/Station.h"
#include "core/Rand.h"
#include "scene/ParticleEffect.h"
#include "src/characters/CharactersKit.h"
#include "src/scene/LogRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Drives a CLevel step by step without its frame loop. Each test feeds it episodes parsed from
// inline XML, or bare objects, then calls the step under test: drawing a group, letting it leave,
// freeing a station or flying a talisman heart. Results come partly from the level and partly from
// globals such as gCurrentPlayer, gLevelEnded and the gGroupsLeft counters, so set-up restores
// shared state and seeds the random generator with a fixed value before each test.
class LevelFlow : public testing::Test {
protected:
  void SetUp() override {
    charkit::ResetBuyerTypes();
    charkit::ShippedType(0);
    gCurrentPlayer = SPlayerInfo();
    gLevelEnded = 0;
    mLevel.ResetResults();
    kyrcore::SRand(5);
  }
  void TearDown() override {
    mLevel.ClearDynamic();
    charkit::ResetBuyerTypes();
  }
  // One episode, as a level file gives it.
  void Episode(const char* xml) {
    charkit::SXml doc(xml);
    auto* episode = new CGroupComing();
    ASSERT_TRUE(episode->Load(doc.root));
    // The level holds the raw pointer from here on; the test never deletes the episode itself.
    mLevel.vEpisodes.push_back(episode);
  }
  // Counts entries whose whole text equals the given one; a message that merely contains it is not
  // counted.
  int Reports(const LogRecorder& log, const char* text) const {
    return static_cast<int>(std::count_if(log.entries.begin(), log.entries.end(),
                                          [&](const kyrcore::LogEntry& e) { return e.text == text; }));
  }

  CLevel mLevel;
};

TEST_F(LevelFlow, AGroupComesByTheEpisodeWithItsIdAndTheSalonsGoodsThreshold) {
  Episode("<Episode><Group Type='7' ComeStart='0' ComeDiv='1'/></Episode>");
  struct SCase {
    int level, threshold;
  };
  // The three cases share one level, so groups pile up and the expected IDs run 0, 1, 2 while the
  // threshold follows nLevel alone.
  for (SCase c : {SCase{1, 6}, {17, 8}, {48, 10}}) {
    mLevel.nLevel = c.level;
    CGroupBuyer* group = mLevel.CreateBuyerGroup();
    ASSERT_NE(group, nullptr) << c.level;
    EXPECT_EQ(group->ID_type, 7);
    EXPECT_EQ(group->ID, static_cast<int>(mLevel.vGroups.size()) - 1);
    EXPECT_EQ(group->nGoodsThreshold, c.threshold);
  }
}

// The episodes stand as the level file's load leaves them: the latest first, the empty one last.
TEST_F(LevelFlow, TheLatestStartedEpisodeChoosesTheType) {
  // StartID is compared with the number of groups already made: groups 0 and 1 still fall to the
  // episode without a StartID, and from group 2 on this one takes over.
  Episode("<Episode StartID='2'><Group Type='3' ComeStart='0' ComeDiv='1'/></Episode>");
  Episode("<Episode><Group Type='7' ComeStart='0' ComeDiv='1'/></Episode>");
  Episode("<Episode/>");
  for (int want : {7, 7, 3, 3, 3, 3})
    EXPECT_EQ(mLevel.CreateBuyerGroup()->ID_type, want) << mLevel.vGroups.size();
}

TEST_F(LevelFlow, TheWomansTalentGivesWomenOneMoreHeartAndNotMen) {
  Episode(
      "<Episode><Group Type='7' ComeStart='0' ComeDiv='2'/><Group Type='1' ComeStart='1' "
      "ComeDiv='2'/></Episode>");
  // With ComeDiv 2 the two types alternate: draws 0 and 2 give type 7, the woman, draws 1 and 3
  // give type 1, the man. The order of the four calls therefore matters.
  const int womanBefore = mLevel.CreateBuyerGroup()->nHearts;
  const int manBefore = mLevel.CreateBuyerGroup()->nHearts;
  gCurrentPlayer.mTalentOwned[18] = 1;
  // Hearts are counted in halves, so one more heart is 2 here.
  EXPECT_EQ(mLevel.CreateBuyerGroup()->nHearts, womanBefore + 2);
  EXPECT_EQ(mLevel.CreateBuyerGroup()->nHearts, manBefore);
}

TEST_F(LevelFlow, NoEnabledTypeIsReportedOncePerLevel) {
  // The group names no Type, so the level has to pick one from the type table, which the next line
  // empties.
  Episode("<Episode><Group ComeStart='0' ComeDiv='1'/></Episode>");
  gBuyerTypeCount = 0;
  LogRecorder log;
  for (int frame = 0; frame < 50; ++frame) EXPECT_EQ(mLevel.CreateBuyerGroup(), nullptr);
  EXPECT_EQ(Reports(log, "Can't find type index"), 1);
  EXPECT_TRUE(mLevel.vGroups.empty());
  mLevel.ResetResults();  // the next level says it again
  mLevel.CreateBuyerGroup();
  EXPECT_EQ(Reports(log, "Can't find type index"), 2);
}

TEST_F(LevelFlow, DeparturesAreCountedUntilTheLevelHasEnded) {
  Episode("<Episode><Group Type='2' ComeStart='0' ComeDiv='1'/></Episode>");
  LogRecorder log;
  // The state at departure picks the counter: one angry, two paying, and a group still sitting
  // counts only in the total and is reported as strange, hence 4 = 1 + 2 + 1.
  for (int state : {CGroupBuyer::kLeaveAngry, CGroupBuyer::kPay, CGroupBuyer::kPay, CGroupBuyer::kSit}) {
    CGroupBuyer* group = mLevel.CreateBuyerGroup();
    group->nState = state;
    // CreateBuyerGroup does not count the group as being in the salon, while OnGroupLeft takes one
    // off; without this step the final zero would not come out.
    ++mLevel.nGroupsInSalon;
    mLevel.OnGroupLeft(*group, nullptr, nullptr);
    // The departed group's object still exists and is marked by ID -1.
    EXPECT_EQ(group->ID, -1);
  }
  EXPECT_EQ(gGroupsLeft, 4);
  EXPECT_EQ(gGroupsLeftAngry, 1);
  EXPECT_EQ(gGroupsLeftPaying, 2);
  EXPECT_EQ(Reports(log, "Strange buyer leaving"), 1);
  EXPECT_EQ(mLevel.nGroupsInSalon, 0);
  gLevelEnded = 1;
  mLevel.OnGroupLeft(*mLevel.CreateBuyerGroup(), nullptr, nullptr);
  EXPECT_EQ(gGroupsLeft, 4);
}

TEST_F(LevelFlow, ALeavingGroupsNeighbourForgetsIt) {
  Episode("<Episode><Group Type='2' ComeStart='0' ComeDiv='1'/></Episode>");
  CGroupBuyer* a = mLevel.CreateBuyerGroup();
  CGroupBuyer* b = mLevel.CreateBuyerGroup();
  // The link runs both ways, so the departure has to clear the other side or b would go on
  // pointing at a group that has left.
  a->pNeighbour = b;
  b->pNeighbour = a;
  a->nState = CGroupBuyer::kPay;
  mLevel.OnGroupLeft(*a, nullptr, nullptr);
  EXPECT_EQ(b->pNeighbour, nullptr);
}

TEST_F(LevelFlow, AStationLeftWithAPetIsFreedWhateverEffectSlotsItHas) {
  CStation station;
  CParticleEffect effect;
  effect.bSpawn = 1;
  station.pEffects[3] = &effect;  // the other slots stay empty, as on some kinds
  station.state = 0;
  station.fElapsed = 4.0f;
  station.bFinishReady = 0;
  station.bubbleWish.bVisible = 1;
  // FreeStation is static and works on the station alone, so no level has to list it.
  CLevel::FreeStation(station);
  EXPECT_EQ(station.state, CStation::kFree);
  EXPECT_EQ(station.pGroup, nullptr);
  EXPECT_EQ(station.fElapsed, 0.0f);
  EXPECT_TRUE(station.bFinishReady);
  EXPECT_FALSE(station.bubbleWish.bVisible);
  // The effect is not switched off, it only stops spawning.
  EXPECT_TRUE(effect.bActive);
  EXPECT_FALSE(effect.bSpawn);
}

TEST_F(LevelFlow, TheHeartsTalismanGivesEachSeatedCustomerOneHeart) {
  Episode("<Episode><Group Type='2' ComeStart='0' ComeDiv='1'/></Episode>");
  gCurrentPlayer.mComboChoice = 4;
  gComboBonusOn = 1;
  CGroupBuyer* group = mLevel.CreateBuyerGroup();
  group->nState = CGroupBuyer::kSit;
  group->SetHearts(2);
  group->nHeartMax = 10;
  group->vHeartsPos = kyrmath::Vec3(5.0f, 1.0f, 5.0f);
  // Two flights' worth of frames: the first brings its heart, no second one starts.
  for (int frame = 0; frame < 240; ++frame) {
    mLevel.OfferTalismanHeart(*group);
    mLevel.UpdateHeartFlight(1.0f / 60.0f);
  }
  EXPECT_EQ(group->nHearts, 4);
  EXPECT_EQ(mLevel.objPolochka.nGroup, -1);
  // Set-up does not reset this switch, so the test turns it off itself.
  gComboBonusOn = 0;
}

TEST_F(LevelFlow, TheTalismansHeartIsDroppedWhenItsCustomerLeavesAndOnlyTheHeartsTalismanSendsOne) {
  Episode("<Episode><Group Type='2' ComeStart='0' ComeDiv='1'/></Episode>");
  gComboBonusOn = 1;
  CGroupBuyer* group = mLevel.CreateBuyerGroup();
  group->nState = CGroupBuyer::kSit;
  group->nHeartMax = 10;
  for (int choice : {-1, 0, 7}) {
    gCurrentPlayer.mComboChoice = choice;
    mLevel.OfferTalismanHeart(*group);
    EXPECT_EQ(mLevel.objPolochka.nGroup, -1) << choice;
  }
  gCurrentPlayer.mComboChoice = 3;
  mLevel.OfferTalismanHeart(*group);
  ASSERT_EQ(mLevel.objPolochka.nGroup, group->ID);
  const int hearts = group->nHearts;
  // The flying heart knows its customer by ID, so taking the ID away is enough to imitate a
  // departure in mid-flight.
  group->ID = -1;
  for (int frame = 0; frame < 120; ++frame) mLevel.UpdateHeartFlight(1.0f / 60.0f);
  EXPECT_EQ(group->nHearts, hearts);
  EXPECT_FALSE(mLevel.objPolochka.bVisible);
  gComboBonusOn = 0;
}

}  // namespace
