// The upgrade catalogue: reading the records, the states a shop shows, buying, and the level files'
// required upgrades.
#include "scene/UpgradeInfo.h"

#include "core/FileSystem.h"
#include "src/scene/LogRecorder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tinyxml.h>
#include <unistd.h>
#include <vector>

namespace {

using Row = std::array<uint8_t, UPGRADE_COUNT>;

Row Owned(const std::vector<int>& ids) {
  Row row{};
  for (int id : ids) row[static_cast<size_t>(id)] = 1;
  return row;
}

// What each id needs owned before it can be bought, in id order.
// clang-format off
const std::vector<int> kPrerequisites[] = {
    {}, {0}, {}, {2}, {2, 3}, {2}, {5}, {5, 6},                      // workers, haircut
    {}, {8}, {8, 9}, {8}, {11}, {11, 12},                            // wash
    {}, {14}, {14, 15}, {14}, {17}, {17, 18},                        // massage
    {}, {20}, {20}, {22}, {}, {24}, {}, {26}, {26, 27},              // bowls, vet, style
    {}, {}, {}, {}, {}, {20}, {}, {}, {}, {}, {20},                  // the cabinet, goods 30..39
    {29}, {29}, {29}, {29}, {20, 29}, {}, {45},                      // goods 40..44, shops
    {}, {47}, {}, {49}, {49, 50}, {}, {52}, {52, 53}, {}, {},        // coffee, leaflets, TV, comb, dryer
    {}, {57}, {57, 58}, {57, 58, 59}, {}, {}, {}, {63}, {63}, {65},  // seats, rugs
};
// clang-format on
static_assert(std::size(kPrerequisites) == UPGRADE_COUNT);

// A catalogue whose records are all offered from level 1 at a price of 100, but id 48 from level 5.
CUpgradeInfo MakeCatalogue() {
  CUpgradeInfo info;
  for (SUpgradeInfo& r : info.records) {
    r.LevelShow = 1;
    r.Price = 100;
  }
  info.records[48].LevelShow = 5;
  return info;
}

}  // namespace

TEST(UpgradeInfo, StatesByOwnershipAndLevel) {
  const CUpgradeInfo info = MakeCatalogue();
  struct Case {
    int id;
    std::initializer_list<int> owned;
    int level;
    int state;
  } cases[] = {
      {-1, {}, 10, UPGRADE_NOT_OFFERED},
      {67, {}, 10, UPGRADE_NOT_OFFERED},
      {8, {}, 10, UPGRADE_OFFERED},     // no prerequisites
      {8, {}, 0, UPGRADE_NOT_OFFERED},  // below LevelShow
      {8, {8}, 10, UPGRADE_BOUGHT},
      {4, {2}, 10, UPGRADE_NOT_OFFERED},  // the speed step needs the repair first
      {4, {2, 3}, 10, UPGRADE_OFFERED},
      {4, {2, 3, 4}, 10, UPGRADE_NOT_OFFERED},  // an owned step shows as done, not bought
      {47, {47}, 10, UPGRADE_BOUGHT},
      {47, {47, 48}, 10, UPGRADE_NOT_OFFERED},  // the coffee machine gave way to the espresso one
      {48, {47, 48}, 10, UPGRADE_BOUGHT},
      {48, {47}, 10, UPGRADE_OFFERED},
      {48, {47}, 4, UPGRADE_NOT_OFFERED},
      {62, {}, 10, UPGRADE_OFFERED},
      {63, {}, 10, UPGRADE_OFFERED},
      {44, {20}, 10, UPGRADE_NOT_OFFERED},  // needs the bowl and the big cabinet
      {44, {20, 29}, 10, UPGRADE_OFFERED},
      {60, {57, 58}, 10, UPGRADE_NOT_OFFERED},
      {60, {57, 58, 59}, 10, UPGRADE_OFFERED},
      {59, {57, 58, 59, 60}, 10, UPGRADE_NOT_OFFERED},
      {51, {49}, 10, UPGRADE_NOT_OFFERED},
  };
  for (const Case& c : cases) {
    const Row row = Owned(c.owned);
    EXPECT_EQ(info.GetState(c.id, row.data(), c.level), c.state) << "id " << c.id << " level " << c.level;
  }
  EXPECT_EQ(info.GetState(8, nullptr, 10), UPGRADE_NOT_OFFERED);
}

// Owning exactly its prerequisites is enough for every id, and lacking any one of them is not.
TEST(UpgradeInfo, EveryIdNeedsExactlyItsPrerequisites) {
  for (int id = 0; id < UPGRADE_COUNT; ++id) {
    const std::vector<int>& needs = kPrerequisites[id];
    EXPECT_TRUE(CUpgradeInfo::HasPrerequisites(id, Owned(needs).data())) << "id " << id;
    for (int need : needs) {
      Row row;
      row.fill(1);
      row[static_cast<size_t>(need)] = 0;
      EXPECT_FALSE(CUpgradeInfo::HasPrerequisites(id, row.data())) << "id " << id << " without " << need;
    }
  }
}

TEST(UpgradeInfo, NoUpgradeIdsAreRefusedEverywhere) {
  CUpgradeInfo info = MakeCatalogue();
  Row row{};
  row.fill(1);
  int money = 1000;
  for (int id : {-1, 67}) {
    EXPECT_FALSE(info.IsShownAtLevel(id, 48));
    EXPECT_FALSE(CUpgradeInfo::IsBought(id, row.data()));
    EXPECT_FALSE(CUpgradeInfo::HasPrerequisites(id, row.data()));
    EXPECT_FALSE(info.CanBuy(id, row.data(), money));
    EXPECT_FALSE(info.Buy(id, row.data(), &money));
  }
  EXPECT_EQ(money, 1000);
}

TEST(UpgradeInfo, BuyTakesThePriceAndGrantsTheFreeSecondRows) {
  const CUpgradeInfo info = MakeCatalogue();
  struct Case {
    int id;
    std::initializer_list<int> owned;
    int money;
    bool bought;
    int moneyAfter;
    std::initializer_list<int> ownedAfter;
  } cases[] = {
      {8, {}, 100, true, 0, {8}},         // money equal to the price buys
      {8, {}, 99, false, 99, {}},         // one less does not
      {20, {}, 150, true, 50, {20, 34}},  // the bowl brings its grain food
      {29, {}, 100, true, 0, {29, 40}},   // the big cabinet brings its first collar
      {34, {}, 500, false, 500, {}},      // the grain food needs the bowl
      {9, {}, 500, false, 500, {}},      {9, {8}, 500, true, 400, {8, 9}},
      {-1, {}, 500, false, 500, {}},     {67, {}, 500, false, 500, {}},
  };
  for (const Case& c : cases) {
    Row row = Owned(c.owned);
    int money = c.money;
    EXPECT_EQ(info.Buy(c.id, row.data(), &money), c.bought) << "id " << c.id;
    EXPECT_EQ(money, c.moneyAfter) << "id " << c.id;
    EXPECT_EQ(row, Owned(c.ownedAfter)) << "id " << c.id;
  }
}

TEST(UpgradeInfo, RecordReadsTextsPriceAndArrow) {
  TiXmlDocument doc;
  doc.Parse(
      "<Upgrade><UPGRADE_MOIKA_1 Name='Bath' Description='Foam' Price='250' LevelShow='3' x='10' y='20'>"
      "<strelka x='512' y='99' z='384' LeftStrelka='1'/></UPGRADE_MOIKA_1>"
      "<upgrade_fen Name='Dryer' Button='Buy dryer'/></Upgrade>");
  LogRecorder log;
  CUpgradeInfo info;
  ASSERT_TRUE(info.Load(doc.RootElement()));
  const SUpgradeInfo& bath = info.records[8];
  EXPECT_EQ(bath.Name, "Bath");
  EXPECT_EQ(bath.Button, "Bath");
  EXPECT_EQ(bath.Description, "Foam");
  EXPECT_EQ(bath.Price, 250);
  EXPECT_EQ(bath.LevelShow, 3);
  EXPECT_FLOAT_EQ(bath.x, 10);
  EXPECT_FLOAT_EQ(bath.y, 20);
  EXPECT_FLOAT_EQ(bath.Strelka.x, 0);   // the screen's centre
  EXPECT_FLOAT_EQ(bath.Strelka.y, 45);  // always the workshop's height
  EXPECT_FLOAT_EQ(bath.Strelka.z, 0);
  EXPECT_TRUE(bath.LeftStrelka);
  EXPECT_EQ(info.records[56].Button, "Buy dryer");
  EXPECT_FLOAT_EQ(info.records[56].Strelka.y, 45);
  // A missing element: warned by its tag, the record stays cleared and is offered from the start.
  EXPECT_TRUE(log.Has("upgrade_worker_2"));
  EXPECT_EQ(info.records[0].Price, 0);
  EXPECT_TRUE(info.IsShownAtLevel(0, 1));
  EXPECT_FALSE(info.Load(nullptr));
  EXPECT_TRUE(log.Has("Null pointer RootTeg"));
}

TEST(UpgradeInfo, LevelFilesGiveTheRequiredUpgradeUpToTheFirstGap) {
  namespace fs = std::filesystem;
  const std::string saved = kyrcore::GetStartDir();
  const fs::path dir = fs::temp_directory_path() / ("quorvale-upgrade-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Data" / "Levels");
  const char* files[][2] = {{"01", "<L><UpgradeNeed Value='8'/></L>"},
                            {"02", "<L/>"},
                            {"03", "<L><upgradeneed value='14'/></L>"},
                            {"04", "<L><UpgradeNeed/></L>"},
                            {"06", "<L><UpgradeNeed Value='20'/></L>"}};
  for (const auto& f : files) std::ofstream(dir / "Data" / "Levels" / (std::string(f[0]) + ".xml")) << f[1];
  kyrcore::SetStartDir(dir.string());
  TiXmlDocument doc;
  doc.Parse("<Upgrade/>");
  CUpgradeInfo info;
  LogRecorder log;
  info.Load(doc.RootElement());
  kyrcore::SetStartDir(saved);
  fs::remove_all(dir);
  EXPECT_EQ(info.nLevels, 4);
  EXPECT_EQ(info.vUpgradeNeed, (std::vector<int>{8, -1, 14, -1}));
  EXPECT_EQ(info.GetUpgradeNeed(3), 14);
  EXPECT_EQ(info.GetUpgradeNeed(6), -1);  // beyond the gap nothing is required
  EXPECT_EQ(info.GetUpgradeNeed(0), -1);
  info.ClearLevels();
  EXPECT_EQ(info.nLevels, 0);
  EXPECT_TRUE(info.vUpgradeNeed.empty());
}
