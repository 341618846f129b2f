// The shipped level files and the upgrade catalogue, checked together as the player meets them: every
// level readable, its goals and medal times sane, its customers servable by the salon's staff, and every
// required upgrade on offer and affordable from the money the earlier levels pay; the medal times those of
// the last measurement at a person's pace, growing through each salon, with every hearts goal met there.
#include "scene/UpgradeInfo.h"

#include "base/BasePlayers.h"
#include "characters/BuyerType.h"
#include "characters/GroupType.h"
#include "level/Level.h"
#include "scene/Shop.h"

#include "base/PlayerInfo.h"
#include "base/Useful.h"
#include "core/Xml.h"
#include "src/scene/LogRecorder.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tinyxml.h>

namespace {

constexpr int kLevels = 48;
// Workers each customer type's pet needs, from the game's own table of the types (big dogs need two).
int WorkersNeeded(int type) {
  SGroupTypeInfo info;
  info.SetTypeNumbers(type);
  return info.workersNeeded;
}
// The stations of each procedure ("str", "mas", "moi", "vet", "sty", "mis"): either upgrade gives one.
constexpr const char* kProcedures[6] = {"str", "mas", "moi", "vet", "sty", "mis"};
constexpr int kStations[6][2] = {{2, 5}, {14, 17}, {8, 11}, {24, 24}, {26, 26}, {20, 22}};

int Tier(int level) { return level <= 16 ? 0 : level <= 32 ? 1 : 2; }

int IntValue(TiXmlElement* root, const char* name, int fallback) {
  int value = fallback;
  ReadAttrInt(kyrcore::FirstChildElementNoCase(root, name), &value, "Value");
  return value;
}

float FloatValue(TiXmlElement* root, const char* name) {
  float value = 0;
  ReadAttrFloat(kyrcore::FirstChildElementNoCase(root, name), &value, "Value");
  return value;
}

// One salon as the player has it when a level starts: the new profile's upgrades plus every upgrade the
// levels of that salon have required so far.
struct SSalon {
  std::array<uint8_t, UPGRADE_COUNT> row{};
  int Workers() const { return 1 + row[0] + row[1]; }
  bool HasStation(int p) const { return row[kStations[p][0]] || row[kStations[p][1]]; }
};

class LevelData : public testing::Test {
protected:
  void SetUp() override {
    TiXmlDocument doc;
    ASSERT_TRUE(kyrcore::LoadXmlFile(doc, "Data\\Interface\\Upgrade.xml"));
    ASSERT_TRUE(mCatalogue.Load(doc.FirstChildElement()));
    for (const auto& e : mLog.entries) ADD_FAILURE() << "Upgrade.xml: " << e.text;
    const SPlayerInfo fresh;
    for (int t = 0; t < 3; ++t)
      for (int id = 0; id < UPGRADE_COUNT; ++id) mSalons[t].row[id] = fresh.mUpgradeOwned[t][id];
  }

  LogRecorder mLog;
  CUpgradeInfo mCatalogue;
  SSalon mSalons[3];
};

// One level's row of the measurement's table (tools/pacetimes/times.txt).
struct SPaceRow {
  int money = 0, hearts = 0, runs = 0, heartsMet = 0, won = 0, median = 0, gold = 0, silver = 0;
};

std::map<int, SPaceRow> ReadPaceTable() {
  std::map<int, SPaceRow> rows;
  std::ifstream file(QUORVALE_PACE_TABLE);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    int level = 0;
    SPaceRow r;
    if (in >> level >> r.money >> r.hearts >> r.runs >> r.heartsMet >> r.won >> r.median >> r.gold >> r.silver)
      rows[level] = r;
  }
  return rows;
}

// A salon's levels may get quicker than the one before by this share at most; a new salon starts afresh.
constexpr float kShorterAtMost = 0.15f;
bool FirstOfSalon(int level) { return level == 1 || Tier(level) != Tier(level - 1); }

}  // namespace

TEST_F(LevelData, UpgradeFileNamesAndPricesEveryUpgrade) {
  for (int id = 0; id < UPGRADE_COUNT; ++id) {
    const SUpgradeInfo& r = mCatalogue.records[id];
    EXPECT_FALSE(r.Name.IsEmpty()) << gUpgradeTags[id];
    EXPECT_FALSE(r.Description.IsEmpty()) << gUpgradeTags[id];
    // Only the doormat, which every salon has from the start, is free.
    EXPECT_EQ(r.Price > 0, id != 61) << gUpgradeTags[id];
    EXPECT_LE(r.LevelShow, kLevels) << gUpgradeTags[id];
  }
  EXPECT_EQ(mCatalogue.nLevels, kLevels);
}

TEST_F(LevelData, EveryLevelIsAStepOfTheProgression) {
  std::set<int> typesSeen;
  long moneyEarned = 0;
  long moneyRequired = 0;
  for (int level = 1; level <= kLevels + 1; ++level) {
    MString path;
    path.Format("Data\\Levels\\%02d.xml", level);
    TiXmlDocument doc;
    const bool loaded = kyrcore::LoadXmlFile(doc, path.c_str());
    if (level > kLevels) {
      EXPECT_FALSE(loaded) << "levels stop at " << kLevels;
      break;
    }
    ASSERT_TRUE(loaded) << path.c_str();
    TiXmlElement* root = doc.FirstChildElement();
    ASSERT_TRUE(root) << path.c_str();
    SCOPED_TRACE(path.c_str());
    SSalon& salon = mSalons[Tier(level)];

    // A required upgrade: on offer by then, buyable in this salon, paid for by the earlier levels won
    // with silver.
    const int need = IntValue(root, "UpgradeNeed", -1);
    EXPECT_EQ(need, mCatalogue.GetUpgradeNeed(level));
    int newThings = 0;
    if (need >= 0) {
      ASSERT_LT(need, UPGRADE_COUNT);
      EXPECT_FALSE(salon.row[need]) << "already owned: " << gUpgradeTags[need];
      EXPECT_TRUE(CUpgradeInfo::HasPrerequisites(need, salon.row.data())) << gUpgradeTags[need];
      EXPECT_LE(mCatalogue.records[need].LevelShow, level) << gUpgradeTags[need];
      moneyRequired += mCatalogue.records[need].Price;
      EXPECT_LE(moneyRequired, moneyEarned) << gUpgradeTags[need];
      salon.row[need] = 1;
      ++newThings;
    }

    // Goals: money first, hearts second; gold comes before silver.
    for (int g = 1; g <= 2; ++g) {
      TiXmlElement* goal = kyrcore::FirstChildElementNoCase(root, ("Goal" + std::to_string(g)).c_str());
      ASSERT_TRUE(goal);
      int kind = -1, target = 0, type = -1;
      ReadAttrInt(goal, &kind, "Goal");
      ReadAttrInt(goal, &target, "ValueGoal");
      ReadAttrInt(goal, &type, "Type");
      EXPECT_EQ(kind, g - 1);
      EXPECT_GT(target, 0);
      EXPECT_EQ(type, -1);
      if (g == 1) moneyEarned += target + IntValue(root, "BonusSilver_Money", 0);
    }
    EXPECT_GT(FloatValue(root, "TimeGold"), 0);
    EXPECT_LT(FloatValue(root, "TimeGold"), FloatValue(root, "TimeSilver"));
    EXPECT_TRUE(kyrcore::FirstChildElementNoCase(root, "ProcMax"));

    // Customers: only types the salon's girls can serve, wishing only procedures it has; at most one
    // new type, and not on a level that brings a new station.
    std::set<int> types;
    for (int t = 0; t < 10; ++t) {
      MString name;
      name.Format("BuyerType%02d", t);
      TiXmlElement* type = kyrcore::FirstChildElementNoCase(root, name.c_str());
      if (!type) continue;
      types.insert(t);
      for (TiXmlElement* wish = type->FirstChildElement(); wish; wish = wish->NextSiblingElement())
        for (int p = 0; p < 6; ++p)
          if (kyrcore::AttributeNoCase(wish, kProcedures[p])) {
            EXPECT_TRUE(salon.HasStation(p)) << name.c_str() << " wishes " << kProcedures[p];
          }
    }
    float lastTime = -1;
    int lastId = -1;
    for (TiXmlElement* e = kyrcore::FirstChildElementNoCase(root, "Episode"); e;
         e = kyrcore::NextSiblingElementNoCase(e, "Episode")) {
      float time = 100000;
      int id = 0;
      ReadAttrFloat(e, &time, "StartTime");
      ReadAttrInt(e, &id, "StartID");
      EXPECT_TRUE(time > lastTime && id > lastId) << "episodes rise in time and group number";
      lastTime = time;
      lastId = id;
      for (TiXmlElement* g = kyrcore::FirstChildElementNoCase(e, "Group"); g;
           g = kyrcore::NextSiblingElementNoCase(g, "Group")) {
        int type = -1;
        ReadAttrInt(g, &type, "Type");
        if (type >= 0) types.insert(type);
      }
    }
    EXPECT_GE(lastId, 0) << "a level without episodes";
    ASSERT_FALSE(types.empty());
    for (int t : types) {
      ASSERT_LT(t, 10);
      EXPECT_LE(WorkersNeeded(t), salon.Workers()) << "type " << t;
      if (!typesSeen.count(t)) ++newThings;
      typesSeen.insert(t);
    }
    // The first day has two kinds of customer; each later level brings at most one new thing.
    if (level == 1) {
      EXPECT_EQ(types, (std::set<int>{0, 8}));
    } else {
      EXPECT_LE(newThings, 1);
    }
  }
}

TEST_F(LevelData, TheLevelReadsEveryFileCleanlyWithTheSalonThePlayerHasThen) {
  CLevel level;
  for (int i = 0; i < kGroupTypeCount; ++i) {
    gGroupTypes[i] = new CGroupType();
    gGroupTypes[i]->nWorkersNeeded = WorkersNeeded(i);
  }
  gCurrentPlayer = SPlayerInfo();
  for (int n = 1; n <= kLevels; ++n) {
    const int need = mCatalogue.GetUpgradeNeed(n);
    if (need >= 0) gCurrentPlayer.mUpgradeOwned[Tier(n)][need] = 1;
    gCurrentPlayer.mCurLevel = gCurrentPlayer.mMaxLevel = n;
    MString path;
    path.Format("Data\\Levels\\%02d.xml", n);
    mLog.entries.clear();
    ASSERT_TRUE(level.Load(path.c_str())) << n;
    // This level was never initialised: its stations have no shapes, so the walking graph built from
    // them may refuse exclusions; only the file reading is judged here.
    for (const auto& e : mLog.entries)
      if (e.text != "Can't add exclude, it contains path point") ADD_FAILURE() << path.c_str() << ": " << e.text;
    EXPECT_GE(gBuyerTypeCount, 1) << n;
    EXPECT_GE(level.vEpisodes.size(), 3u) << n;  // two episodes at least, and the empty one
    EXPECT_EQ(level.mGoal[0].nKind, 0) << n;
    EXPECT_EQ(level.mGoal[1].nKind, 1) << n;
  }
  gCurrentPlayer = SPlayerInfo();
  gRoomTier = 0;
  level.ReleaseObjects();
}

TEST_F(LevelData, MedalTimesAreThoseMeasuredAtAPersonsPaceAndGrowThroughEachSalon) {
  const std::map<int, SPaceRow> table = ReadPaceTable();
  ASSERT_EQ(table.size(), static_cast<size_t>(kLevels)) << QUORVALE_PACE_TABLE;
  float lastGold = 0;
  for (int level = 1; level <= kLevels; ++level) {
    MString path;
    path.Format("Data\\Levels\\%02d.xml", level);
    TiXmlDocument doc;
    ASSERT_TRUE(kyrcore::LoadXmlFile(doc, path.c_str()));
    TiXmlElement* root = doc.FirstChildElement();
    ASSERT_TRUE(root);
    SCOPED_TRACE(path.c_str());
    ASSERT_TRUE(table.count(level));
    const SPaceRow& row = table.at(level);
    // The table was measured with these goals, and every run met them, the hearts included.
    int money = 0, hearts = 0;
    ReadAttrInt(kyrcore::FirstChildElementNoCase(root, "Goal1"), &money, "ValueGoal");
    ReadAttrInt(kyrcore::FirstChildElementNoCase(root, "Goal2"), &hearts, "ValueGoal");
    EXPECT_EQ(row.money, money);
    EXPECT_EQ(row.hearts, hearts);
    EXPECT_GT(row.runs, 0);
    EXPECT_EQ(row.heartsMet, row.runs);
    EXPECT_EQ(row.won, row.runs);
    const float gold = FloatValue(root, "TimeGold");
    EXPECT_EQ(gold, static_cast<float>(row.gold));
    EXPECT_EQ(FloatValue(root, "TimeSilver"), static_cast<float>(row.silver));
    if (!FirstOfSalon(level)) {
      EXPECT_GE(gold, (1.0f - kShorterAtMost) * lastGold) << "quicker than the level before";
    }
    lastGold = gold;
  }
}
