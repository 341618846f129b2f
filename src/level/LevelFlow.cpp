// Customers coming and going: a new group is drawn from the level's arrival episodes, and a group whose
// visit is over is counted, gives up its seat and frees the station its pet was left on.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"
#include "characters/ManPlace.h"
#include "characters/Station.h"
#include "core/Log.h"
#include "scene/ParticleEffect.h"

#include <memory>
#include <new>

int gGroupsLeft = 0;
int gGroupsLeftAngry = 0;
int gGroupsLeftPaying = 0;

namespace {

constexpr const char* kSource = "Source\\Level";
constexpr int kTalentMan = 17, kTalentWoman = 18;

// Half hearts a customer needs before it wishes goods, by salon.
int GoodsThreshold(int level) { return level <= 16 ? 6 : level <= 32 ? 8 : 10; }

}  // namespace

CGroupBuyer* CLevel::CreateBuyerGroup() {
  if (vEpisodes.empty()) return nullptr;
  const int n = static_cast<int>(vGroups.size());
  CGroupComing* episode = vEpisodes.back();
  for (CGroupComing* candidate : vEpisodes) {
    if (candidate && candidate->IsStarted(TimeGame, n)) {
      episode = candidate;
      break;
    }
  }
  SGroupBuyerInfo info;
  int type = -1;
  if (episode) episode->ChooseGroup(TimeGame, n, &type, &info.pEntry);
  if (type < 0 || type >= kGroupTypeCount) {
    // A level without an enabled type would say so on every frame for every ready rug.
    if (!bTypeIndexReported) kyrcore::Report(kSource, __LINE__, "Can't find type index");
    bTypeIndexReported = 1;
    return nullptr;
  }
  info.ID_type = type;
  info.ptrType = gGroupTypes[type];
  info.ID = n;
  info.nGoodsTier = GoodsThreshold(nLevel);
  std::unique_ptr<CGroupBuyer> group(new (std::nothrow) CGroupBuyer());
  if (!group) {
    kyrcore::Report(kSource, __LINE__, "Memory error while creating new buyer group");
    return nullptr;
  }
  if (!group->Init(&info)) {
    kyrcore::Report(kSource, __LINE__, "Can't create buyergroup");
    return nullptr;
  }
  const int talent = GroupTypeSex(type) == 1 ? kTalentMan : kTalentWoman;
  if (gCurrentPlayer.mTalentOwned[talent]) group->AddHearts(2);
  vGroups.push_back(group.release());
  gBuyerTypes[type].OnArrive(TimeGame);
  return vGroups.back();
}

void CLevel::OnGroupLeft(CGroupBuyer& group, CManPlace* seat, CStation* petStation) {
  if (!gLevelEnded) {
    ++gGroupsLeft;
    if (group.nState == CGroupBuyer::kLeaveAngry) {
      ++gGroupsLeftAngry;
    } else if (group.nState == CGroupBuyer::kPay) {
      ++gGroupsLeftPaying;
    } else {
      kyrcore::Report(kSource, __LINE__, "Strange buyer leaving", kyrcore::LogLevel::Warning);
    }
  }
  if (group.pNeighbour && group.pNeighbour->pNeighbour == &group) group.pNeighbour->pNeighbour = nullptr;
  group.pNeighbour = nullptr;
  if (seat) seat->Release(&group);
  if (petStation) FreeStation(*petStation);
  bListDirty = 1;
  group.ID = -1;
  --nGroupsInSalon;
}

void CLevel::FreeStation(CStation& station) {
  station.StopForsage();
  station.bFinishReady = 1;
  station.CheckBreak();
  station.state = CStation::kFree;
  station.fElapsed = 0.0f;
  station.pGroup = nullptr;
  station.ReleaseWorkers();
  station.bubbleWish.bVisible = 0;
  // Not every kind of station fills all five effect slots.
  for (CParticleEffect* effect : station.pEffects) {
    if (!effect) continue;
    effect->Stop();
    effect->bActive = 1;
    effect->bSpawn = 0;
  }
}
