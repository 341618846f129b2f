// Reading a level file into the level object: the settings, goals, customer types and episodes, and
// what the salon's bought upgrades make of them.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "characters/BuyerType.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"
#include "scene/Shop.h"
#include "src/scene/LogRecorder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test writes a small XML file, has the real loader read it, and then checks both mLevel and
// the globals that the loader fills. Those globals outlive a test, so anything SetUp doesn't reset
// has to be put back by the test that changed it.
class LevelLoad : public testing::Test {
protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    mDir = fs::temp_directory_path() / ("quorvale-level-" + std::to_string(::getpid()));
    fs::create_directories(mDir);
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.bShowTips = 0;
    // Stand-ins for the customer types: only the numbers the level reads.
    for (int i = 0; i < kGroupTypeCount; ++i) {
      gGroupTypes[i] = new CGroupType();
      SGroupTypeInfo numbers;
      numbers.SetTypeNumbers(i);
      gGroupTypes[i]->nWorkersNeeded = numbers.workersNeeded;
      gGroupTypes[i]->bSpecialFood = numbers.specialFood;
    }
    gGroupTypes[1]->nGoodsWeights[2] = 20;
  }
  void TearDown() override {
    mLevel.ReleaseObjects();
    fs::remove_all(mDir);
  }

  // The salon of the current level owns exactly these upgrades.
  static void Own(std::initializer_list<int> ids) {
    const int level = gCurrentPlayer.mCurLevel;
    // Levels 1 to 16 use row 0, 17 to 32 row 1 and later ones row 2, so mCurLevel must be set
    // before Own is called.
    uint8_t* row = gCurrentPlayer.mUpgradeOwned[level <= 16 ? 0 : level <= 32 ? 1 : 2];
    // Clearing the row first makes the list exact; without it, a test calling Own in a loop would
    // pile up the upgrades of its earlier cases.
    std::fill(row, row + SPlayerInfo::kUpgradeCount, 0);
    for (int id : ids) row[id] = 1;
  }

  // A true result does not mean the text was accepted: a refused file gives way to level 1 and
  // Load still returns true. Tests of refusal therefore look at mCurLevel and the log.
  bool LoadText(const std::string& xml) {
    const fs::path file = mDir / "level.xml";
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << xml;
    return mLevel.Load(file.string().c_str());
  }

  // Keeps the order in which the level stores its episodes, as pairs of time and group number, so
  // one comparison checks both the contents and the sorting.
  std::vector<std::pair<float, int>> EpisodeOrder() const {
    std::vector<std::pair<float, int>> order;
    for (const CGroupComing* e : mLevel.vEpisodes) order.emplace_back(e->StartTime, e->StartID);
    return order;
  }

  fs::path mDir;
  LogRecorder mLog;
  CLevel mLevel;
};

}  // namespace

TEST_F(LevelLoad, AFileWithOnlyTheGoldTimeAndAnEmptyEpisodeKeepsEveryDefault) {
  Own({2, 61});
  ASSERT_TRUE(LoadText("<Level><TimeGold Value='90'/><Episode/></Level>"));
  EXPECT_FLOAT_EQ(mLevel.TimeGold, 90);
  EXPECT_FLOAT_EQ(mLevel.TimeSilver, 0);
  EXPECT_FLOAT_EQ(LevelSpeed, 1);
  EXPECT_FLOAT_EQ(SpeedMelt, 1);
  EXPECT_FLOAT_EQ(FenSpeed, 1);
  EXPECT_EQ(PricheskaCount, 4);
  EXPECT_TRUE(PaketEnable && Paket2 && Paket3);
  EXPECT_FALSE(Paket4);
  EXPECT_FLOAT_EQ(mLevel.ComboKoef_Money, 1);
  // With no ProcMax element the caps stay 0. Once the element is present, a procedure it gives no
  // usable cap for gets 10 instead, as the tests below show.
  for (int p = 0; p < kProcedureCount; ++p) EXPECT_EQ(gProcMax[p], 0) << p;
  for (const SLevelGoal& goal : mLevel.mGoal) EXPECT_EQ(goal.nKind, -1);
  EXPECT_EQ(gBuyerTypeCount, 0);
  // The episode is there but has no Group, and no BuyerType is given, so no customer type is
  // enabled and the warning is logged.
  EXPECT_TRUE(mLog.Has("Nobody will come in your salon!"));
  // The file's empty episode and the level's own, which no time starts.
  ASSERT_EQ(mLevel.vEpisodes.size(), 2u);
  // 100000 is the start time of an episode whose file entry gives none.
  for (const CGroupComing* episode : mLevel.vEpisodes) EXPECT_FLOAT_EQ(episode->StartTime, 100000);
}

TEST_F(LevelLoad, ASampleLevelGivesItsSettingsGoalsTypesAndEpisodes) {
  Own({2, 8, 30, 32, 61});  // haircut and bath, one worker
  ASSERT_TRUE(
      LoadText("<Level><speedmelt value='1.5'/><TimeGold Value='100'/><TimeSilver Value='140'/>"
               "<BonusGold_Money Value='30'/><BonusSilver_Heart Value='1'/><PricheskaCount Value='5'/>"
               "<PaketEnable Value='0'/><Paket4 Value='true'/><ComboKoef_Money Value='1.5'/>"
               "<ProcMax str='2' moi='3' mas='1'/>"
               "<Goal1 Goal='0' ValueGoal='300'/><Goal2 Goal='1' ValueGoal='8'/>"
               "<BuyerType00 HeartStart='6' HeartMax='8' WishCount='2'><Procedure0 str='1'/></BuyerType00>"
               "<BuyerType03 WishCount='3'/>"
               "<Episode StartTime='10' StartID='1'><Group Type='1'/></Episode>"
               "<Episode StartTime='20' StartID='2'><Group Type='0'/></Episode>"
               "<Episode StartTime='0' StartID='0'><Group Type='3'/></Episode></Level>"));
  // The file spells this attribute "value" and the others "Value": its case makes no difference.
  EXPECT_FLOAT_EQ(SpeedMelt, 1.5f);
  EXPECT_FLOAT_EQ(mLevel.TimeSilver, 140);
  EXPECT_EQ(mLevel.BonusGold_Money, 30);
  EXPECT_EQ(mLevel.BonusSilver_Heart, 1);
  EXPECT_EQ(PricheskaCount, 5);
  EXPECT_FALSE(PaketEnable);
  // A flag may be written as a word as well as a number: "true" here, "0" for PaketEnable above.
  EXPECT_TRUE(Paket4);
  EXPECT_FLOAT_EQ(mLevel.ComboKoef_Money, 1.5f);
  // Massage has no station here: its cap is not read.
  const int procMax[kProcedureCount] = {2, 10, 3, 10, 10, 10};
  // The element names str, moi and mas. The first two give 2 and 3, while mas='1' is dropped and
  // keeps the 10 of the procedures not named.
  for (int p = 0; p < kProcedureCount; ++p) EXPECT_EQ(gProcMax[p], procMax[p]) << kProcedureNames[p];
  EXPECT_EQ(mLevel.mGoal[0].nKind, 0);
  EXPECT_EQ(mLevel.mGoal[0].nTarget, 300);
  EXPECT_EQ(mLevel.mGoal[1].nKind, 1);
  // Goal2 has no Type attribute, which leaves -1.
  EXPECT_EQ(mLevel.mGoal[1].nType, -1);
  EXPECT_EQ(mLevel.nWorkerCount, 1);
  // Types 0 and 1 come; type 3's big dog needs two girls and this salon has one.
  EXPECT_TRUE(gBuyerTypes[0].enabled);
  // Type 1 has no BuyerType element; being named in an episode's Group is enough to enable it.
  EXPECT_TRUE(gBuyerTypes[1].enabled);
  EXPECT_FALSE(gBuyerTypes[3].enabled);
  // The file asks for 3 wishes, but a type that cannot come does not take its settings from there.
  EXPECT_EQ(gBuyerTypes[3].WishCount, 1);
  EXPECT_EQ(gBuyerTypeCount, 2);
  EXPECT_EQ(gBuyerTypes[0].WishCount, 2);
  EXPECT_EQ(gBuyerTypes[0].HeartStart, 2);  // every customer starts with one heart
  // Like HeartStart, the file's HeartMax of 8 is overridden. As 2 stands for one heart, 10 is five
  // hearts.
  EXPECT_EQ(gBuyerTypes[0].HeartMax, 10);
  // Type 1 likes the rings on sale; type 0 likes none, so it takes both cabinet goods alike.
  EXPECT_EQ(gBuyerTypes[1].goodsTotal, 20);
  // Owned upgrades 30 and 32 put goods 0 and 2 on sale. Without a taste of its own, the type gets
  // weight 1 for each, and 1 + 1 = 2.
  EXPECT_EQ(gBuyerTypes[0].goodsTotal, 2);
  EXPECT_EQ(gBuyerTypes[0].goodsWeights[0], 1);
  EXPECT_EQ(mLevel.nTopGoods, 2);
  // The latest episode comes first. The level's own episode is added behind the sorted ones, so
  // its 100000 stands last rather than at the front.
  EXPECT_EQ(EpisodeOrder(), (std::vector<std::pair<float, int>>{{20, 2}, {10, 1}, {0, 0}, {100000, 0}}));
}

TEST_F(LevelLoad, EpisodesSortByTimeThenGroupNumberEvenWhenTheyDisagree) {
  Own({2, 61});
  ASSERT_TRUE(
      LoadText("<Level><Episode StartTime='10' StartID='5'/><Episode StartTime='20' StartID='1'/>"
               "<Episode StartTime='10' StartID='7'/><Episode StartTime='20' StartID='1'/>"
               "<Episode StartID='3'/></Level>"));
  // Equal times put the higher group number first, so 7 precedes 5 at time 10. The entry without a
  // time sorts as 100000 and leads, while the level's own still closes the list.
  EXPECT_EQ(EpisodeOrder(),
            (std::vector<std::pair<float, int>>{{100000, 3}, {20, 1}, {20, 1}, {10, 7}, {10, 5}, {100000, 0}}));
}

TEST_F(LevelLoad, TheFinishingTouchTakesTheBetterChanceOnlyWithCombAndDryer) {
  struct Case {
    std::initializer_list<int> owned;
    float chance;
  } cases[] = {{{2, 55, 56}, 0.8f}, {{2, 55}, 0.2f}, {{2, 56}, 0.2f}, {{2}, 0.2f}};
  for (const Case& c : cases) {
    Own(c.owned);
    ASSERT_TRUE(LoadText("<L><FenRascheskaProb1 Value='0.8'/><FenRascheskaProb2 Value='0.2'/><Episode/></L>"));
    // Prob1, 0.8, needs both 55 and 56; either one alone gives Prob2, 0.2, the same as having
    // neither.
    EXPECT_FLOAT_EQ(gFenRascheskaProb, c.chance);
  }
}

TEST_F(LevelLoad, AProcedureCapForAMissingStationIsNotRead) {
  Own({2});
  ASSERT_TRUE(LoadText("<L><ProcMax vet='3'/><Episode/></L>"));
  // The 3 in the file shows up nowhere: every procedure has the 10 that applies when its cap is
  // not read.
  for (int p = 0; p < kProcedureCount; ++p) EXPECT_EQ(gProcMax[p], 10) << kProcedureNames[p];
}

TEST_F(LevelLoad, FreshGreensGiveEveryTypeASecondServing) {
  Own({2, 20, 29, 34, 44});
  ASSERT_TRUE(LoadText("<L><BuyerType01/><BuyerType02/></L>"));
  // The loop runs over all types, not just the two in the file, since the second serving does not
  // depend on a type being listed.
  for (int i = 0; i < kBuyerTypeCount; ++i) {
    EXPECT_EQ(gBuyerTypes[i].foodServings, 2) << i;
    EXPECT_TRUE(gBuyerTypes[i].foodWish[2]) << i;
  }
  // Grain is for every pet while the salon sells no meat.
  EXPECT_TRUE(gBuyerTypes[2].foodWish[1]);
}

TEST_F(LevelLoad, HelpAtTheStationsWaitsForTheFirstLevelsTutorial) {
  struct Case {
    int maxLevel, curLevel, tips;
    uint8_t help;
  } cases[] = {{1, 1, 1, 0}, {2, 1, 1, 1}, {1, 1, 0, 1}, {2, 2, 1, 1}};
  for (const Case& c : cases) {
    gCurrentPlayer.mMaxLevel = c.maxLevel;
    gCurrentPlayer.mCurLevel = c.curLevel;
    gCurrentPlayer.bShowTips = c.tips;
    ASSERT_TRUE(LoadText("<L><Episode/></L>"));
    // Help is held back only when all three hold: level 1 is the furthest reached, it is the one
    // being played, and tips are on. Changing any one of them, as the other cases do, allows it.
    EXPECT_EQ(mLevel.bHelpAllowed, c.help) << c.maxLevel << " " << c.curLevel << " " << c.tips;
    EXPECT_EQ(mLevel.nLevel, c.curLevel);
  }
}

TEST_F(LevelLoad, TheRoomFollowsTheLevel) {
  // Both edges of each salon's sixteen levels are tried: 16 is still the first salon and 17
  // already the second.
  for (auto [level, tier] : {std::pair{1, 0}, {16, 0}, {17, 1}, {32, 1}, {33, 2}, {48, 2}}) {
    gCurrentPlayer.mCurLevel = level;
    ASSERT_TRUE(LoadText("<L><Episode/></L>"));
    EXPECT_EQ(gRoomTier, tier) << level;
  }
  gCurrentPlayer = SPlayerInfo();
  // SetUp renews the profile but not gRoomTier, so the 2 left by level 48 would reach the next
  // test.
  gRoomTier = 0;
}

TEST_F(LevelLoad, ABadLevelNumberOrAMissingFilePlaysLevelOne) {
  gCurrentPlayer.mCurLevel = 49;
  // Starting from the third salon shows that the fallback sets the tier again and does not just
  // leave it alone.
  gRoomTier = 2;
  ASSERT_TRUE(mLevel.Load("Data\\Levels\\49.xml"));
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 1);
  EXPECT_EQ(gRoomTier, 0);
  EXPECT_EQ(mLevel.mGoal[0].nKind, 0);  // level 1's goals
  EXPECT_TRUE(mLog.Has("Wrong level number 49: playing Data\\Levels\\01.xml instead of Data\\Levels\\49.xml"));

  // 20 is a valid number, in the second salon, so here only the absent file can cause the
  // fallback.
  gCurrentPlayer.mCurLevel = 20;
  const std::string missing = (mDir / "20.xml").string();
  ASSERT_TRUE(mLevel.Load(missing.c_str()));
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 1);
  EXPECT_EQ(gRoomTier, 0);
  EXPECT_TRUE(mLog.Has("No load xml file " + missing));
  EXPECT_GT(mLevel.mGoal[0].nTarget, 0);
}

// A file the level cannot be played from gives way to level 1, as a missing one does, and says why.
TEST_F(LevelLoad, AnUnplayableFileIsRefusedWithWhereAndWhy) {
  // A target must be above 0 only for goals of kind 0 or 1. With no Goal attribute, or with kind
  // 3, the value is ignored and the file is played. For customers, either a BuyerType00 to 09 or
  // an Episode will do; BuyerType10 does not count.
  struct Case {
    const char* what;
    const char* xml;
    const char* message;  // with %s for the file; null: the file is played
  } cases[] = {
      {"a money goal below 0", "<L><Goal1 Goal='0' ValueGoal='-5'/><Episode/></L>",
       "ValueGoal -5 of element Goal1 (line 1) in %s is not above 0: the level is refused"},
      {"a hearts goal of 0", "<L><BuyerType02/>\n<goal2 Goal='1' ValueGoal='0'/></L>",
       "ValueGoal 0 of element goal2 (line 2) in %s is not above 0: the level is refused"},
      {"a money goal without a target", "<L><Episode/><Goal2 Goal='0'/></L>",
       "ValueGoal 0 of element Goal2 (line 1) in %s is not above 0: the level is refused"},
      {"nobody could come", "<L><Goal1 Goal='0' ValueGoal='100'/><BuyerType10/></L>",
       "Level file %s has no BuyerType00..09 and no Episode: nobody would ever come"},
      {"no goal at all, whatever its target", "<L><Goal1 ValueGoal='-3'/><Episode/></L>", nullptr},
      {"a goal of another kind", "<L><Goal1 Goal='3' Type='2' ValueGoal='0'/><Episode/></L>", nullptr},
      {"customer types alone", "<L><BuyerType09/></L>", nullptr},
  };
  const std::string file = (mDir / "level.xml").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gCurrentPlayer.mCurLevel = 20;
    // Otherwise a refusal logged for an earlier case could satisfy a later one.
    mLog.entries.clear();
    ASSERT_TRUE(LoadText(c.xml));
    const bool refused = c.message != nullptr;
    EXPECT_EQ(gCurrentPlayer.mCurLevel, refused ? 1 : 20);
    EXPECT_EQ(mLog.Has("Playing Data\\Levels\\01.xml instead"), refused);
    if (!refused) continue;
    char message[512];
    std::snprintf(message, sizeof message, c.message, file.c_str());
    EXPECT_TRUE(mLog.Has(message)) << message;
    EXPECT_GT(mLevel.mGoal[0].nTarget, 0);  // level 1's goals
  }
}

TEST_F(LevelLoad, EpisodesPastWhatALevelHoldsAreDropped) {
  const int extra = 3;
  std::string xml = "<L>\n";
  // None of these has a StartTime, so they tie at 100000 and only the group number orders them.
  for (int i = 0; i < CLevel::kMaxEpisodes + extra; ++i)
    xml += "<Episode StartID='" + std::to_string(i) + "'><Group Type='0'/></Episode>\n";
  ASSERT_TRUE(LoadText(xml + "</L>"));
  // The limit counts the file's episodes; the level's own comes on top.
  ASSERT_EQ(mLevel.vEpisodes.size(), CLevel::kMaxEpisodes + 1u);
  EXPECT_EQ(mLevel.vEpisodes.front()->StartID, CLevel::kMaxEpisodes - 1);  // the file's first ones stay
  const std::string line = std::to_string(CLevel::kMaxEpisodes + 2);
  EXPECT_TRUE(mLog.Has(std::to_string(extra) + " episodes from element Episode (line " + line + ") in " +
                       (mDir / "level.xml").string() + " on are past the " +
                       std::to_string(CLevel::kMaxEpisodes) + " a level holds: dropped"));
}
