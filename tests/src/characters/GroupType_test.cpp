// The ten group types: the fixed table, the names made from the codes, the shipped files loading in
// full, and what a type does with a missing scenario or model.
#include "characters/GroupType.h"

#include "scene/AnimationScenary.h"
#include "scene/ObjAnim_Scenary.h"
#include "src/characters/CharactersKit.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The numbers expected of one type, in the order of the fixed table. `weightedGoods` names one
// weighted item, even where a type has two.
struct STypeRow {
  int index;
  const char* code;
  int sex;
  float standMarker;
  float animalMarker;
  float melt;
  int workers;
  float shampoo;
  float litter;
  int weightedGoods;  // one goods item weighted 20, -1 none
  bool specialFood;
};

const STypeRow kTypes[] = {
    {0, "SX_W", 0, 7.25f, 5.1f, 20, 1, 0.3f, 0.6f, 9, true},
    {1, "TO_M", 1, 7.25f, 5.1f, 20, 1, 0, 0, 11, false},
    {2, "YA_M", 1, 7.25f, 5.1f, 20, 1, 0.6f, 0.3f, 1, true},
    {3, "YA_W", 0, 7.25f, 6.1f, 20, 2, 0.3f, 0.6f, 3, true},
    {4, "CH_M", 1, 5.3f, 5.1f, 15, 1, 0.6f, 0.6f, -1, false},
    {5, "BI_M", 1, 7.25f, 5.1f, 15, 2, 0.3f, 0.6f, 6, true},
    {6, "SX_M", 1, 7.25f, 5.3f, 20, 2, 0.6f, 0.6f, -1, false},
    {7, "CH_W", 0, 5.3f, 5.1f, 15, 1, 0.3f, 0.3f, -1, false},
    {8, "GR_W", 0, 7.25f, 5.1f, 20, 1, 0.6f, 0.3f, -1, true},
    {9, "BI_W", 0, 7.25f, 5.1f, 20, 2, 0.9f, 0.9f, -1, false},
};

void PrintTo(const STypeRow& row, std::ostream* os) { *os << row.code; }

class TypeTable : public testing::TestWithParam<STypeRow> {};

TEST_P(TypeTable, CodeSexAndNumbers) {
  const STypeRow& row = GetParam();
  EXPECT_STREQ(GroupTypeCode(row.index), row.code);
  EXPECT_EQ(GroupTypeSex(row.index), row.sex);
  SGroupTypeInfo info;
  // Fills in the numbers alone; no names or files are needed for this test.
  info.SetTypeNumbers(row.index);
  EXPECT_FLOAT_EQ(info.standMarker, row.standMarker);
  EXPECT_FLOAT_EQ(info.animalMarker, row.animalMarker);
  EXPECT_FLOAT_EQ(info.meltFactor, row.melt);
  EXPECT_EQ(info.workersNeeded, row.workers);
  EXPECT_FLOAT_EQ(info.shampooChance, row.shampoo);
  EXPECT_FLOAT_EQ(info.litterChance, row.litter);
  EXPECT_EQ(info.specialFood != 0, row.specialFood);
  int total = 0;
  for (int w : info.goodsWeights) total += w;
  // Types 0 and 5 have a second item of weight 20 that the row does not name, so their sum is 40.
  // A row with -1 expects no weight at all.
  EXPECT_EQ(total, row.weightedGoods < 0 ? 0 : (row.index == 0 || row.index == 5 ? 40 : 20));
  if (row.weightedGoods >= 0) {
    EXPECT_EQ(info.goodsWeights[row.weightedGoods], 20);
  }
  // The rectangles are expected to be the same in all ten rows.
  EXPECT_FLOAT_EQ(info.standRect.left, -1.7f);
  EXPECT_FLOAT_EQ(info.sitRect.top, -2.0f);
  EXPECT_FLOAT_EQ(info.animalRect.width, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Types, TypeTable, testing::ValuesIn(kTypes),
                         [](const testing::TestParamInfo<STypeRow>& p) { return std::string(p.param.code); });

// An index outside the table gives an empty string and not null, so the result can be used as text
// directly. The sex comes back as 0, which is also a proper value, so it does not tell a wrong
// index.
TEST(GroupTypeCode, OutsideTheTableIsEmpty) {
  EXPECT_STREQ(GroupTypeCode(-1), "");
  EXPECT_STREQ(GroupTypeCode(10), "");
  EXPECT_EQ(GroupTypeSex(10), 0);
}

TEST(GroupTypeNames, MadeFromTheCode) {
  SGroupTypeInfo info;
  info.MakeNames(nullptr, 3);
  // The pet's names use the code with a Z added, models end in .kyrm and pick meshes in .kyrt. The
  // pairs hold pointers into `info`, which has to live as long as the list.
  const std::pair<const MString*, const char*> names[] = {{&info.buyerFile, "YA_W.kyrm"},
                                                          {&info.buyerAnim[0], "YA_W_01"},
                                                          {&info.buyerStatic[1], "YA_W_01_01"},
                                                          {&info.buyerAnim[2], "YA_W_02_sit"},
                                                          {&info.buyerAnim[3], "YA_W_03_no"},
                                                          {&info.buyerAnim[4], "YA_W_03_yes"},
                                                          {&info.buyerAnim[5], "YA_W_02_play"},
                                                          {&info.buyerAnim[6], "YA_W_02_drink"},
                                                          {&info.buyerAnim[7], "YA_W_02_say"},
                                                          {&info.buyerAnim[8], "YA_W_02_read"},
                                                          {&info.buyerShadow[0], "YA_W_shadow_stay"},
                                                          {&info.buyerShadow[4], "L_YA_W_02_shadow2"},
                                                          {&info.animalFile, "YA_WZ.kyrm"},
                                                          {&info.animalAnim[5], "YA_WZ_02_play"},
                                                          {&info.animalAnim[6], "YA_WZ_03"},
                                                          {&info.animalAnim[12], "YA_WZ_02_servis"},
                                                          {&info.animalAnim[13], "YA_WZ_02_astil"},
                                                          {&info.animalStatic[4], "YA_WZ_01_01"},
                                                          {&info.animalStatic[8], "YA_WZ_02_stil_01"},
                                                          {&info.animalStatic[10], "L_YA_WZ_04_p_01"},
                                                          {&info.animalStatic[11], "R_YA_WZ_04_p_01"},
                                                          {&info.animalExtra[1], "YA_WZ_O_02"},
                                                          {&info.animalShadow[1], "R_YA_WZ_shadow_sit"},
                                                          {&info.animalShadow[4], "YA_WZ_shadow_est"},
                                                          {&info.pickFile, "YA_W.kyrt"},
                                                          {&info.pickNames[0], "T_YA_W_och"},
                                                          {&info.pickNames[1], "T_YA_WZ_servis"},
                                                          {&info.pickNames[2], "T_YA_WZ_miska"}};
  for (const auto& [name, expected] : names) EXPECT_STREQ(name->c_str(), expected);
  // Slot 1, held, has a still model instead of an animation, so its animation name stays empty.
  EXPECT_TRUE(info.buyerAnim[1].IsEmpty());
  EXPECT_TRUE(info.animalAnim[9].IsEmpty());
}

TEST(GroupTypeNames, OnlySomePetsPlay) {
  for (int i = 0; i < kGroupTypeCount; ++i) {
    SGroupTypeInfo info;
    info.MakeNames(nullptr, i);
    EXPECT_EQ(info.animalAnim[5].IsEmpty(), i == 0 || i == 1 || i == 4) << i;
  }
}

class ShippedTypes : public testing::TestWithParam<int> {};

// Every model, scenario, shadow and pick mesh of the shipped art loads, with no report.
TEST_P(ShippedTypes, LoadInFull) {
  LogRecorder log;
  std::unique_ptr<CGroupType> type = charkit::LoadShippedType(GetParam());
  // Turns each logged message into a failure of its own, so one run names everything that did not
  // load.
  for (const auto& entry : log.entries) ADD_FAILURE() << entry.text;
  const bool plays = GetParam() != 0 && GetParam() != 1 && GetParam() != 4;
  // State 1 is left out because a held customer is drawn from a still model, which is checked
  // after the loop.
  for (int s : {0, 2, 3, 4, 5, 6, 7, 8}) {
    // Fatal, as the next line reads the frame count through this pointer.
    ASSERT_TRUE(type->vBuyerAnim[s]) << s;
    EXPECT_EQ(type->vBuyerScenario[s]->frames, type->vBuyerAnim[s]->nFrameCount) << s;
    EXPECT_FALSE(type->vBuyerScenario[s]->items.empty()) << s;
    // The mirrored model exists for the states on a chair, 2 and 5 to 8. Queueing, refusing and
    // paying have just the one.
    EXPECT_EQ(type->vBuyerAnim_Z[s] != nullptr, s == 2 || s >= 5) << s;
  }
  EXPECT_TRUE(type->vBuyerStatic[1]);
  for (int s : {0, 2, 6, 7, 12, 13}) EXPECT_TRUE(type->vAnimalAnim[s]) << s;
  EXPECT_EQ(type->vAnimalAnim[5] != nullptr, plays);
  EXPECT_EQ(type->vAnimalAnim_Z[5] != nullptr, plays);
  EXPECT_TRUE(type->vAnimalAnim_Z[2]);
  for (int s : {1, 3, 4, 8, 9, 10, 11}) EXPECT_TRUE(type->vAnimalStatic[s]) << s;
  for (const auto& shadow : type->vBuyerShadow) EXPECT_TRUE(shadow);
  for (const auto& shadow : type->vAnimalShadow) EXPECT_TRUE(shadow);
  EXPECT_TRUE(type->pClickBuyer && type->pClickService && type->pClickEat);
  // Waiting in the queue repeats for as long as it lasts, while paying plays once and has to come
  // to an end.
  EXPECT_TRUE(type->vBuyerScenario[0]->cycle);
  EXPECT_FALSE(type->vBuyerScenario[4]->cycle);
}

INSTANTIATE_TEST_SUITE_P(AllTen, ShippedTypes, testing::Range(0, kGroupTypeCount));

// A type file without "BuyerPay": a scenario with no runs, so the pay animation ends at once.
TEST(GroupTypeLoad, MissingScenarioHasNoRuns) {
  charkit::SXml xml("<T><BuyerQueue cycle='1' frames='4'><AnimItem first='0' last='3'/></BuyerQueue></T>");
  LogRecorder log;
  std::unique_ptr<CGroupType> type = charkit::MakeType(0, xml.root);
  // The element is absent from the file, yet the scenario object is made, so callers need not test
  // for null.
  EXPECT_TRUE(type->vBuyerScenario[4]->items.empty());
  // The 100 frames of a scenario without an element come down to the models that exist.
  EXPECT_EQ(type->vBuyerScenario[4]->frames, 4);
  SAnimState s;
  // The result true says that the animation is over; with no runs that is so on the first update.
  EXPECT_TRUE(type->UpdateBuyerAnim(0.01f, 4, &s));
  EXPECT_FALSE(type->vBuyerScenario[0]->items.empty());
}

TEST(GroupTypeLoad, NoFileAtAllGivesHundredFrameScenarios) {
  // Declared outside the block so that it outlives `info`. The drawing calls at the end therefore
  // run after the names it was made from are gone.
  std::unique_ptr<CGroupType> type;
  {
    LogRecorder log;
    auto info = std::make_unique<SGroupTypeInfo>();
    info->MakeNames(nullptr, 0);
    info->buyerFile = "NoSuchCustomer.kyrm";
    // An empty name means there is nothing to load and is passed over in silence, unlike the wrong
    // customer name above, which is reported for each model.
    info->animalFile = "";
    info->pickFile = "";
    // Called for its effect, before the type is made.
    charkit::Core();
    type = std::make_unique<CGroupType>();
    // Missing models are reported, but they do not make Init fail.
    EXPECT_TRUE(type->Init(info.get(), nullptr));
    EXPECT_TRUE(log.Has("Init vBuyerAnim 0"));
    EXPECT_TRUE(log.Has("Init vBuyerAnim_Z 2"));
    EXPECT_TRUE(log.Has("Init vBuyerStatic 1"));
    EXPECT_TRUE(log.Has("Init vBuyerShadow 4"));
    EXPECT_FALSE(log.Has("Init vAnimalAnim 0"));
  }
  // With no model to shorten it, the scenario keeps its 100 frames. For the pet, whose file name
  // is empty, not even a scenario is made.
  EXPECT_EQ(type->vBuyerScenario[2]->frames, 100);
  EXPECT_FALSE(type->vBuyerAnim[2]);
  EXPECT_FALSE(type->vAnimalScenario[0]);
  // Nothing loaded draws nothing and animates as far as the scenario goes.
  const kyrmath::Vec3 at(0, 11, 0);
  SAnimState s;
  // There is nothing to compare here: the calls only have to come back without a model to draw.
  type->RenderBuyer(&at, 2, &s, true, 1.0f);
  type->RenderAnimal(&at, 12, &s, false, 1.0f);
  type->RenderBuyerShadow(&at, 2, false);
}

// The pets of types 0, 1 and 4 have no play pose: it is not looked up (no report for it).
TEST(GroupTypeLoad, EmptyPetModelNameIsNotLookedUp) {
  LogRecorder log;
  std::unique_ptr<CGroupType> type = charkit::LoadShippedType(4);
  EXPECT_FALSE(log.Has("Init vAnimalAnim 5"));
  EXPECT_FALSE(type->vAnimalAnim[5]);
  // The scenario is still there, so the state can be played even though it shows nothing.
  EXPECT_TRUE(type->vAnimalScenario[5]);
}

TEST(GroupTypeDraw, MirroredFallsBackAndStatesOutsideTheTablesAreSkipped) {
  CGroupType* type = charkit::ShippedType(1);
  // State 2 has a mirrored model of its own. State 0 has none and gives the plain one, so asking
  // for the mirrored look never loses the customer.
  EXPECT_EQ(type->BuyerAnim(2, true), type->vBuyerAnim_Z[2].get());
  EXPECT_EQ(type->BuyerAnim(0, true), type->vBuyerAnim[0].get());
  EXPECT_EQ(type->BuyerAnim(9), nullptr);
  EXPECT_EQ(type->BuyerAnim(-1), nullptr);
  SAnimState s;
  // Customers have states 0 to 8 and pets 0 to 13, so 9 and 14 are the first ones outside.
  EXPECT_FALSE(type->UpdateBuyerAnim(0.1f, 9, &s));
  EXPECT_FALSE(type->UpdateBuyerAnim(0.1f, -1, &s));
  EXPECT_FALSE(type->UpdateAnimalAnim(0.1f, 14, &s));
  const kyrmath::Vec3 at(0, 11, 0);
  // State 9 is past the customers' table but inside the pets', while -1, 14 and 40 are outside
  // both.
  for (int state : {-1, 9, 14, 40}) {
    type->RenderBuyer(&at, state, &s, false, 1.0f);
    type->RenderBuyerShadow(&at, state, true);
    type->RenderAnimal(&at, state, &s, true, 1.0f);
    type->RenderAnimalShadow(&at, state, true, true);
  }
}

// A pet in state 12 without a look of its own plays and shows the state-7 service pose.
TEST(GroupTypeDraw, SecondServicePoseBorrowsTheFirst) {
  // A copy of its own, because the test takes a model out of it and other tests use the type from
  // ShippedType.
  std::unique_ptr<CGroupType> type = charkit::LoadShippedType(2);
  type->vAnimalAnim[12].reset();
  // Both start alike and get the same 20 steps of 0.1 s, one through state 12 and one directly
  // through the scenario of state 7. Ending on the same item shows that the borrowed scenario was
  // the one played.
  SAnimState a, b;
  type->vAnimalScenario[7]->Start(&a, 0);
  type->vAnimalScenario[7]->Start(&b, 0);
  for (int i = 0; i < 20; ++i) {
    type->UpdateAnimalAnim(0.1f, 12, &a);
    type->vAnimalScenario[7]->Update(0.1f, &b);
  }
  EXPECT_EQ(a.item, b.item);
  const kyrmath::Vec3 at(0, 11, 0);
  type->RenderAnimal(&at, 12, &a, false, 0.5f);
}

}  // namespace
