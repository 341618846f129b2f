// Buyer types: reading and normalising a level file's "BuyerTypeNN", the goods choice and the damped
// procedure choice.
#include "characters/BuyerType.h"

#include "base/PlayGlobals.h"
#include "core/Rand.h"
#include "src/characters/CharactersKit.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Buyer types, salon defaults and demand counters are global, so they are reset before and after
// each test. The fixed seed makes the random choices repeatable, and PaketEnable is put back
// because one test switches it.
class BuyerTypes : public testing::Test {
protected:
  void SetUp() override {
    charkit::ResetBuyerTypes();
    kyrcore::SRand(7);
  }
  void TearDown() override {
    PaketEnable = true;
    charkit::ResetBuyerTypes();
  }
};

struct SHeartCase {
  int start, max;
  int wantStart, wantMax;
};

// The test framework finds this overload by its name and prints a failing case as, for example,
// 4/7.
void PrintTo(const SHeartCase& c, std::ostream* os) { *os << c.start << "/" << c.max; }

class HeartNormalize : public BuyerTypes, public testing::WithParamInterface<SHeartCase> {};

TEST_P(HeartNormalize, Table) {
  const SHeartCase& c = GetParam();
  const std::string text = "<BuyerType00 HeartStart='" + std::to_string(c.start) + "' HeartMax='" +
                           std::to_string(c.max) + "' WishCount='9'/>";
  charkit::SXml xml(text.c_str());
  SBuyerType type;
  type.Reset();
  ASSERT_TRUE(type.Load(xml.root, false));
  type.Normalize();
  EXPECT_EQ(type.HeartStart, c.wantStart);
  EXPECT_EQ(type.HeartMax, c.wantMax);
  EXPECT_EQ(type.WishCount, 3);
}

// The maximum is settled first: 7 goes up to 8, 12 is cut to 10 and 1 is raised to 2. The start is
// then held between 2 and that maximum, so 1 becomes 2, and 9 with a maximum of 6 becomes 6.
INSTANTIATE_TEST_SUITE_P(Cases, HeartNormalize,
                         testing::Values(SHeartCase{1, 8, 2, 8}, SHeartCase{4, 7, 4, 8}, SHeartCase{4, 12, 4, 10},
                                         SHeartCase{9, 6, 6, 6}, SHeartCase{3, 1, 2, 2}));

// A customer holds one to three wishes from the file: a count outside is repaired, and the log says so.
TEST_F(BuyerTypes, WishCountOutsideOneToThreeIsRepairedAndLogged) {
  struct Case {
    const char* xml;
    int wishes;
    const char* message;  // null: nothing to repair
  } cases[] = {
      {"<BuyerType04 WishCount='5'/>", 3, "WishCount 5 of element BuyerType04 (line 1) is outside 1..3: 3 used"},
      {"<BuyerType04 WishCount='-1'/>", 1,
       "WishCount -1 of element BuyerType04 (line 1) is outside 1..3: 1 used"},
      {"<BuyerType04 WishCount='2'/>", 2, nullptr},
      {"<BuyerType04/>", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    // A recorder made for each case counts only the messages of this one load.
    LogRecorder log;
    charkit::SXml xml(c.xml);
    SBuyerType type;
    type.Reset();
    ASSERT_TRUE(type.Load(xml.root, false));
    EXPECT_EQ(type.WishCount, c.wishes);
    // Without a message the log must be empty: a missing WishCount gives 1 and is not reported as
    // a repair. The assertion also keeps the text check below from reading an empty list.
    ASSERT_EQ(log.entries.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(log.entries[0].text, c.message);
    }
  }
}

TEST_F(BuyerTypes, NullElementIsRefused) {
  SBuyerType type;
  EXPECT_FALSE(type.Load(nullptr, false));
  EXPECT_FALSE(type.enabled);
}

// Three wish sets are read. A set that is all zero or absent takes the salon's defaults whole, so
// the bowl keeps its 1 there. A set with weights of its own loses the stations it cannot use: vet
// 9 and bowl 2 become 0 and only the 4 remains.
TEST_F(BuyerTypes, WishSetsFallBackToTheSalonsStations) {
  gProcedureDefaults[3] = 0;  // no vet station
  charkit::SXml xml(
      "<BuyerType02><Procedure0 str='0' mas='0' moi='0' sty='0' mis='0'/>"
      "<procedure2 STR='4' vet='9' mis='2'/></BuyerType02>");
  SBuyerType type;
  type.Reset();
  ASSERT_TRUE(type.Load(xml.root, true));
  EXPECT_TRUE(type.enabled);
  const int defaults[6] = {1, 1, 1, 0, 1, 1};
  const int third[6] = {4, 0, 0, 0, 0, 0};  // no vet in the salon, no bowl for this type
  for (int p = 0; p < kProcedureCount; ++p) {
    EXPECT_EQ(type.procedureWeights[0][p], defaults[p]) << "all zero: " << p;
    EXPECT_EQ(type.procedureWeights[1][p], defaults[p]) << "missing: " << p;
    EXPECT_EQ(type.procedureWeights[2][p], third[p]) << p;
  }
}

// One choice with a single possible answer. Slots of wished past wishedCount hold -1, given is the
// demand so far, and a want of -1 means that nothing can be chosen.
struct SChoiceCase {
  const char* name;
  int weights[6];
  int wished[3];
  int wishedCount;
  int given[6];
  bool noBowl;
  int want;
};

// The cap is 10 for each procedure. With 10 given, weight 9 drops to nothing and the other one,
// weight 1, wins. If this leaves no weight at all, the undamped weights decide. Earlier wishes are
// not brought back that way: when they cover all the weights, the answer is -1.
const SChoiceCase kChoices[] = {
    {"OnlyOne", {0, 0, 3, 0, 0, 0}, {-1, -1, -1}, 0, {}, false, 2},
    {"EarlierWishesAvoided", {2, 0, 3, 0, 0, 0}, {2, -1, -1}, 1, {}, false, 0},
    {"CappedOneLeftOut", {9, 1, 0, 0, 0, 0}, {-1, -1, -1}, 0, {10, 0, 0, 0, 0, 0}, false, 1},
    {"AllCappedPlainWeightsDecide", {0, 0, 0, 5, 0, 0}, {-1, -1, -1}, 0, {0, 0, 0, 10, 0, 0}, false, 3},
    {"NoBowlSkipsTheBowl", {0, 1, 0, 0, 0, 50}, {-1, -1, -1}, 0, {}, true, 1},
    {"AllWishedNothing", {1, 1, 0, 0, 0, 0}, {0, 1, -1}, 2, {}, false, -1},
    {"NoWeightsNothing", {0, 0, 0, 0, 0, 0}, {-1, -1, -1}, 0, {}, false, -1},
};

void PrintTo(const SChoiceCase& c, std::ostream* os) { *os << c.name; }

class ProcedureChoice : public BuyerTypes, public testing::WithParamInterface<SChoiceCase> {};

TEST_P(ProcedureChoice, Table) {
  const SChoiceCase& c = GetParam();
  for (int p = 0; p < kProcedureCount; ++p) gProcedureGiven[p] = c.given[p];
  // Each case allows one answer only, so fifty draws expose a wrong one that would turn up just
  // now and then.
  for (int draw = 0; draw < 50; ++draw)
    EXPECT_EQ(ChooseProcedure(c.weights, c.wished, c.wishedCount, c.noBowl), c.want);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ProcedureChoice, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<SChoiceCase>& p) { return std::string(p.param.name); });

// Half the cap in demand halves a procedure's weight: 1 against 0.5 draws the second a third of the time.
TEST_F(BuyerTypes, DampingByDemand) {
  const int weights[6] = {1, 1, 0, 0, 0, 0};
  gProcedureGiven[1] = 5;
  int second = 0;
  for (int draw = 0; draw < 3000; ++draw) second += ChooseProcedure(weights, nullptr, 0, false) == 1;
  // The damped weight is 1 * (1 - 5 / 10) = 0.5, and 0.5 / 1.5 of 3000 draws is 1000. The random
  // spread is about 26, so 120 leaves ample room.
  EXPECT_NEAR(second, 1000, 120);
}

TEST_F(BuyerTypes, TypeChoiceFallsBackToTheDefaults) {
  SBuyerType& type = gBuyerTypes[0];
  for (int p = 0; p < kProcedureCount; ++p) type.procedureWeights[1][p] = 0;
  // The number of wishes so far also selects the weight set: with one wish made, set 1 is used, so
  // only that one is prepared.
  type.procedureWeights[1][4] = 1;
  const int wished[3] = {4, -1, -1};
  // Style is wished already: the set has nothing left, the defaults (which do not avoid it) decide.
  for (int p = 0; p < kProcedureCount; ++p) gProcedureDefaults[p] = p == 4 ? 1 : 0;
  EXPECT_EQ(type.ChooseProcedure(wished, 1), 4);
}

// A fourth wish (from the leaflet) uses the third weight set instead of reading past the three.
TEST_F(BuyerTypes, WishesPastTheThirdUseTheLastSet) {
  SBuyerType& type = gBuyerTypes[0];
  for (int p = 0; p < kProcedureCount; ++p) type.procedureWeights[2][p] = p == 1 ? 1 : 0;
  // The list holds as many wishes as the index says.
  const int wished[7] = {0, 2, 3, 0, 2, 3, 0};
  // Both counts lead to the set at index 2, where only procedure 1 has weight, and the list of
  // wishes does not contain it.
  EXPECT_EQ(type.ChooseProcedure(wished, 3), 1);
  EXPECT_EQ(type.ChooseProcedure(wished, 7), 1);
}

TEST_F(BuyerTypes, GoodsChoice) {
  SBuyerType& type = gBuyerTypes[0];
  PaketEnable = false;
  type.goodsWeights[6] = 3;
  type.goodsWeights[9] = 1;
  // The total must equal the sum of the weights. It is set by hand here because the weights are
  // written directly: 3 of 4 parts make 300 of 400 draws.
  type.goodsTotal = 4;
  int six = 0;
  for (int draw = 0; draw < 400; ++draw) {
    const int g = type.ChooseGoods();
    ASSERT_TRUE(g == 6 || g == 9);
    six += g == 6;
  }
  EXPECT_NEAR(six, 300, 40);
  type.goodsTotal = 0;
  EXPECT_EQ(type.ChooseGoods(), -1);
  PaketEnable = true;
  int bags = 0;
  // The total is still 0, so no other goods can be drawn, yet the bag comes up in about half the
  // draws. It is decided apart from the weights.
  for (int draw = 0; draw < 400; ++draw) bags += type.ChooseGoods() == kGoodsBag;
  EXPECT_NEAR(bags, 200, 40);
}

// Two arrive, one leaves paying and one leaves unhappy, so nobody is present at the end. Only the
// happy departure adds to the paid count and the hearts, both in the type and in the global
// totals, where this type counts under index 0. The last departure time is updated by either kind
// of leaving.
TEST_F(BuyerTypes, VisitCounters) {
  SBuyerType& type = gBuyerTypes[3];  // a woman
  type.OnArrive(5.0f);
  type.OnArrive(6.0f);
  type.OnLeaveHappy(3, 20.0f, 6);
  type.OnLeaveUnhappy(3, 25.0f);
  EXPECT_EQ(type.arrived, 2);
  EXPECT_EQ(type.present, 0);
  EXPECT_EQ(type.paid, 1);
  EXPECT_EQ(type.lost, 1);
  EXPECT_EQ(type.heartsEarned, 6);
  EXPECT_FLOAT_EQ(type.lastArrivalTime, 6.0f);
  EXPECT_FLOAT_EQ(type.lastDepartureTime, 25.0f);
  EXPECT_EQ(gHeartsEarned, 6);
  EXPECT_EQ(gHeartsBySex[0], 6);
  EXPECT_EQ(gPaidBySex[0], 1);
  EXPECT_EQ(gPaidBySex[1], 0);
}

}  // namespace
