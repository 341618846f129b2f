// Arrival episodes and their entries: reading "Episode" and "Group", the weight of an entry by group
// number or by the time since its type last came or left, and the choice of the next group.
#include "characters/GroupComing.h"

#include "core/Rand.h"
#include "src/characters/CharactersKit.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Loading a group writes to the global buyer types, for instance enabling its type, so they are
// reset both before and after each test.
class Arrivals : public testing::Test {
protected:
  void SetUp() override {
    charkit::ResetBuyerTypes();
    kyrcore::SRand(11);
  }
  void TearDown() override { charkit::ResetBuyerTypes(); }

  // Wraps the attributes in a one-element document and loads it. The document is gone when the
  // entry is returned. A fatal assertion cannot be used in a function that returns a value, hence
  // EXPECT.
  static SGroupComingEntry Entry(const std::string& attributes) {
    charkit::SXml xml(("<Group " + attributes + "/>").c_str());
    SGroupComingEntry entry;
    EXPECT_TRUE(entry.Load(xml.root));
    return entry;
  }
};

struct SWeightCase {
  const char* name;
  const char* attributes;
  float time;
  int groupNumber;
  int present;  // of type 2
  float lastCome, lastLeave;
  float want;
};

// With ComeStart the group number decides: start 2 and step 3 give 2, 5, 8, and a step of 0 fires
// once. Otherwise the weight rises with the time since the type last came or left: came at 10, now
// 25, makes 15, and (15 - 10) / (20 - 10) = 0.5. It is 0 below the minimum and not capped above
// the maximum, so 25 s give 1.5. A maximum below the minimum gives a plain 1. A type already
// present SynchroMax times weighs 0.
const SWeightCase kWeights[] = {
    {"CountFires", "Type='2' ComeStart='2' ComeDiv='3'", 0, 5, 0, 0, 0, 1.0f},
    {"CountBetween", "Type='2' ComeStart='2' ComeDiv='3'", 0, 6, 0, 0, 0, 0.0f},
    {"CountBefore", "Type='2' ComeStart='2' ComeDiv='3'", 0, 1, 0, 0, 0, 0.0f},
    {"CountOnce", "Type='2' ComeStart='4' ComeDiv='0'", 0, 4, 0, 0, 0, 1.0f},
    {"CountAnyType", "ComeStart='0'", 0, 3, 0, 0, 0, 1.0f},
    {"TimeAnyTypeNever", "", 50, 3, 0, 0, 0, 0.0f},
    {"TimePlain", "Type='2'", 50, 3, 0, 0, 0, 1.0f},
    {"ComeTooSoon", "Type='2' PauseLastCome_Min='10' PauseLastCome_Max='20'", 15, 0, 0, 10, 0, 0.0f},
    {"ComeHalfway", "Type='2' PauseLastCome_Min='10' PauseLastCome_Max='20'", 25, 0, 0, 10, 0, 0.5f},
    {"ComePastMax", "Type='2' PauseLastCome_Min='10' PauseLastCome_Max='20'", 35, 0, 0, 10, 0, 1.5f},
    {"ComeNoRise", "Type='2' PauseLastCome_Min='10' PauseLastCome_Max='5'", 35, 0, 0, 10, 0, 1.0f},
    {"LeaveHalfway", "Type='2' PauseLastLeave_Min='4' PauseLastLeave_Max='8'", 36, 0, 0, 0, 30, 0.5f},
    {"SynchroFull", "Type='2' SynchroMax='2'", 50, 0, 2, 0, 0, 0.0f},
    {"SynchroRoom", "Type='2' SynchroMax='2'", 50, 0, 1, 0, 0, 1.0f},
};

void PrintTo(const SWeightCase& c, std::ostream* os) { *os << c.name; }

class EntryWeight : public Arrivals, public testing::WithParamInterface<SWeightCase> {};

TEST_P(EntryWeight, Table) {
  const SWeightCase& c = GetParam();
  const SGroupComingEntry entry = Entry(c.attributes);
  // Set after the entry is loaded, so nothing that loading does to the type can disturb the row's
  // numbers.
  gBuyerTypes[2].present = c.present;
  gBuyerTypes[2].lastArrivalTime = c.lastCome;
  gBuyerTypes[2].lastDepartureTime = c.lastLeave;
  EXPECT_FLOAT_EQ(entry.GetWeight(c.time, c.groupNumber), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryWeight, testing::ValuesIn(kWeights),
                         [](const testing::TestParamInfo<SWeightCase>& p) { return std::string(p.param.name); });

TEST_F(Arrivals, DisabledTypeWeighsNothing) {
  const SGroupComingEntry entry = Entry("Type='4' ComeStart='0'");
  // Has to follow the loading, which enables the type again. Group 0 with ComeStart 0 would
  // otherwise be due.
  gBuyerTypes[4].enabled = 0;
  EXPECT_FLOAT_EQ(entry.GetWeight(0, 0), 0.0f);
}

TEST_F(Arrivals, GroupOfATypeEnablesIt) {
  gBuyerTypes[3].enabled = 0;
  const SGroupComingEntry entry = Entry("Type='3'");
  EXPECT_TRUE(gBuyerTypes[3].enabled);
  // The entry points into the global table and holds no copy, so later changes to the type reach
  // it.
  EXPECT_EQ(entry.pType, &gBuyerTypes[3]);
}

// Only the ten buyer types exist: a type index past them is refused, naming the element.
TEST_F(Arrivals, TypeOutsideTheBuyerTypesIsRefused) {
  // The value -1 is missing here on purpose: it means any type and is accepted. The refusal starts
  // at -2 below and at 10 above.
  for (const char* type : {"10", "-2", "99"}) {
    charkit::SXml xml((std::string("<Group Type='") + type + "'/>").c_str());
    LogRecorder log;
    SGroupComingEntry entry;
    EXPECT_FALSE(entry.Load(xml.root)) << type;
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].text.find("element Group"), std::string::npos) << log.entries[0].text;
    EXPECT_NE(log.entries[0].text.find("(line 1)"), std::string::npos) << log.entries[0].text;
  }
}

TEST_F(Arrivals, SpecialWishesAreClampedToOneToThreeAndSaySo) {
  // The wish count is read only for a special wish. `True` and `1` switch that on, `yes` does not,
  // so its 9 is ignored without a message and the count stays 1.
  struct Case {
    const char* attributes;
    bool special;
    int wishes;
    const char* message;  // null: nothing to repair
  } cases[] = {
      {"SpecialWish='True' WishCount='7'", true, 3,
       "WishCount 7 of element Group (line 1) is outside 1..3: 3 used"},
      {"SpecialWish='1' WishCount='0'", true, 1, "WishCount 0 of element Group (line 1) is outside 1..3: 1 used"},
      {"SpecialWish='1' WishCount='3'", true, 3, nullptr},
      {"SpecialWish='yes' WishCount='9'", false, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    LogRecorder log;
    const SGroupComingEntry entry = Entry(std::string("Type='1' ") + c.attributes);
    EXPECT_EQ(entry.SpecialWish, c.special);
    EXPECT_EQ(entry.WishCount, c.wishes);
    ASSERT_EQ(log.entries.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(log.entries[0].text, c.message);
    }
  }
}

TEST_F(Arrivals, EntryWishesComeFromItsOwnSetsThenItsTypeThenTheSalon) {
  charkit::SXml xml("<Group Type='1' SpecialWish='1' WishCount='2'><Procedure0 sty='1'/></Group>");
  SGroupComingEntry entry;
  ASSERT_TRUE(entry.Load(xml.root));
  // Filled with -1, as nothing has been wished yet.
  const int none[3] = {-1, -1, -1};
  EXPECT_EQ(entry.ChooseProcedure(none, 0), 4);
  // Sets the file leaves out are the salon's defaults; past the third wish the third set serves.
  const int fiveWished[5] = {0, 1, 3, 4, 5};
  // The five procedures listed are ruled out, which leaves 2.
  EXPECT_EQ(entry.ChooseProcedure(fiveWished, 5), 2);
  // Without special wishes the type's sets decide.
  const SGroupComingEntry plain = Entry("Type='1'");
  // Emptied and given a single weight, the type's first set can only answer 3.
  for (int& w : gBuyerTypes[1].procedureWeights[0]) w = 0;
  gBuyerTypes[1].procedureWeights[0][3] = 1;
  EXPECT_EQ(plain.ChooseProcedure(none, 0), 3);
}

TEST_F(Arrivals, EpisodeStartsByTimeOrGroupNumber) {
  charkit::SXml xml("<Episode StartTime='30' StartID='4'/>");
  CGroupComing episode;
  ASSERT_TRUE(episode.Load(xml.root));
  // Either condition is enough: at time 10 the 30 s are not up, but group 4 is reached. The call
  // is more than a question, since the first time it says yes it records the group number as the
  // start, and later calls keep it: group 9 leaves it at 4.
  EXPECT_FALSE(episode.IsStarted(10, 2));
  EXPECT_TRUE(episode.IsStarted(10, 4));
  EXPECT_EQ(episode.nStartGroup, 4);
  EXPECT_TRUE(episode.IsStarted(40, 9));
  EXPECT_EQ(episode.nStartGroup, 4);
  charkit::SXml bare("<Episode/>");
  CGroupComing first;
  ASSERT_TRUE(first.Load(bare.root));
  EXPECT_TRUE(first.IsStarted(0, 0));
}

TEST_F(Arrivals, BadGroupsAreLeftOutOfTheEpisode) {
  charkit::SXml xml("<Episode><Group Type='1'/><Group Type='12'/><GROUP Type='-1'/></Episode>");
  LogRecorder log;
  CGroupComing episode;
  ASSERT_TRUE(episode.Load(xml.root));
  // Type 12 is dropped with a message and the episode still loads. The element in capitals is read
  // as a group too, and its -1 stands for any type.
  ASSERT_EQ(episode.vEntries.size(), 2u);
  EXPECT_EQ(episode.vEntries[1]->Type, -1);
  EXPECT_TRUE(log.Has("Cant init group coming"));
  EXPECT_FALSE(CGroupComing().Load(nullptr));
}

// Counted from the episode's start: the group numbers 2 and 5 after it bring type 6.
TEST_F(Arrivals, CountModeCountsFromTheEpisodesStart) {
  charkit::SXml xml("<Episode StartID='10'><Group Type='6' ComeStart='2' ComeDiv='3'/></Episode>");
  CGroupComing episode;
  ASSERT_TRUE(episode.Load(xml.root));
  // Must come before ChooseGroup, because it fixes the start at 10. Groups 12 and 15 are then
  // numbers 2 and 5 of the episode.
  ASSERT_TRUE(episode.IsStarted(0, 10));
  int type = -1;
  SGroupComingEntry* entry = nullptr;
  ASSERT_TRUE(episode.ChooseGroup(0, 12, &type, &entry));
  EXPECT_EQ(type, 6);
  EXPECT_EQ(entry, episode.vEntries[0]);
  ASSERT_TRUE(episode.ChooseGroup(0, 15, &type, &entry));
  EXPECT_EQ(type, 6);
}

// A concrete type due now wins over "anybody"; with nothing due a random enabled type comes alone.
TEST_F(Arrivals, ChooseGroupAndItsFallback) {
  charkit::SXml xml("<Episode><Group ComeStart='0' ComeDiv='1'/><Group Type='5' ComeStart='3'/></Episode>");
  CGroupComing episode;
  ASSERT_TRUE(episode.Load(xml.root));
  // Called for its effect of recording the start, not for its answer.
  episode.IsStarted(0, 0);
  int type = -1;
  SGroupComingEntry* entry = nullptr;
  // Draw after draw: the "anybody" entry of equal weight never takes part.
  for (int draw = 0; draw < 16; ++draw) {
    ASSERT_TRUE(episode.ChooseGroup(0, 3, &type, &entry));
    EXPECT_EQ(type, 5) << draw;
    EXPECT_EQ(entry, episode.vEntries[1]) << draw;
  }
  // Only the "anybody" entry is due: the type is drawn among the enabled ones, the entry kept.
  for (int i = 0; i < kBuyerTypeCount; ++i) gBuyerTypes[i].enabled = i == 7 || i == 8;
  // The count of enabled types is kept apart from the flags, so it has to match the two switched
  // on above.
  gBuyerTypeCount = 2;
  // Type 5 was due once, at group 3, so at 4 only the first entry is left.
  ASSERT_TRUE(episode.ChooseGroup(0, 4, &type, &entry));
  EXPECT_TRUE(type == 7 || type == 8);
  EXPECT_EQ(entry, episode.vEntries[0]);
  CGroupComing empty;
  empty.IsStarted(0, 0);
  ASSERT_TRUE(empty.ChooseGroup(0, 4, &type, &entry));
  EXPECT_TRUE(type == 7 || type == 8);
  EXPECT_EQ(entry, nullptr);
  // With no type to draw from, the choice fails and the type is set to -1 instead of keeping the
  // earlier result.
  gBuyerTypeCount = 0;
  EXPECT_FALSE(empty.ChooseGroup(0, 4, &type, &entry));
  EXPECT_EQ(type, -1);
}

}  // namespace
