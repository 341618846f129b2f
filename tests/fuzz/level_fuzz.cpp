// Feeds arbitrary bytes to the level as a level file, in a salon whose bought upgrades come from the
// input's first bytes, and checks what level play relies on: the episodes in order with the empty one
// last and no more than a level holds, the money and hearts goals above 0, the enabled types counted
// and servable, and every customer type's hearts and wishes in range.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "characters/BuyerType.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "core/Rand.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

// Workers each customer type's pet needs, from the game's own table of the types (big dogs need two).
int WorkersNeeded(int type) {
  SGroupTypeInfo info;
  info.SetTypeNumbers(type);
  return info.workersNeeded;
}

CLevel* MakeLevel() {
  kyrcore::SetLogCapture([](const kyrcore::LogEntry&) {});
  auto* level = new CLevel();
  for (int i = 0; i < kGroupTypeCount; ++i) {
    gGroupTypes[i] = new CGroupType();
    gGroupTypes[i]->nWorkersNeeded = WorkersNeeded(i);
    gGroupTypes[i]->bSpecialFood = i % 2;
    gGroupTypes[i]->nGoodsWeights[i] = 20;
  }
  return level;
}

void Check(const CLevel& level) {
  const auto& episodes = level.vEpisodes;
  Require(!episodes.empty());
  const CGroupComing* last = episodes.back();
  Require(last->vEntries.empty() && last->StartTime == 100000.0f && last->StartID == 0);
  for (size_t i = 1; i + 1 < episodes.size(); ++i) Require(!CompareEpisodes(episodes[i], episodes[i - 1]));
  int enabled = 0;
  for (int i = 0; i < kBuyerTypeCount; ++i) {
    const SBuyerType& type = gBuyerTypes[i];
    Require(type.HeartStart == 2 && type.HeartMax == 10);
    if (!type.enabled) continue;
    ++enabled;
    Require(WorkersNeeded(i) <= level.nWorkerCount);
    Require(type.WishCount >= 1 && type.WishCount <= 3);
    Require(type.goodsTotal >= 0);
  }
  Require(enabled == gBuyerTypeCount);
  Require(episodes.size() <= CLevel::kMaxEpisodes + 1u);
  for (const SLevelGoal& goal : level.mGoal)
    Require((goal.nKind != SLevelGoal::kMoney && goal.nKind != SLevelGoal::kHearts) || goal.nTarget > 0);
  Require(level.nWorkerCount >= 1 && level.nWorkerCount <= 3);
  Require(level.nTopGoods >= -1 && level.nTopGoods < 12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CLevel* level = MakeLevel();
  static const std::string path = "/dev/shm/quorvale-level-fuzz-" + std::to_string(::getpid()) + ".xml";
  kyrcore::SRand(static_cast<unsigned>(size));
  // The first 9 bytes choose the salon's upgrades, 8 ids a byte; the rest is the file.
  gCurrentPlayer = SPlayerInfo();
  const size_t rowBytes = size < 9 ? size : 9;
  for (size_t b = 0; b < rowBytes; ++b)
    for (int bit = 0; bit < 8; ++bit) {
      const size_t id = b * 8 + static_cast<size_t>(bit);
      if (id < SPlayerInfo::kUpgradeCount) gCurrentPlayer.mUpgradeOwned[0][id] = (data[b] >> bit) & 1;
    }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data + rowBytes), static_cast<std::streamsize>(size - rowBytes));
  if (level->Load(path.c_str())) Check(*level);
  std::remove(path.c_str());
  return 0;
}
