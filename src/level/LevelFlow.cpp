// Customers coming and going: a new group is drawn from the level's arrival episodes, and a group whose
// visit is over is counted, gives up its seat and frees the station its pet was left on.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"
#include "characters/ManPlace.h"
#include "characters/Station.h"
#include "core/Log.h"
#include "scene/ParticleEffect.h"
#include "sound/Sound.h"

#include <algorithm>

#include <iterator>
#include <memory>
#include <new>

// UpdateGroups drives arrivals and departures once per frame. Ready rugs first bring in new groups
// through ArriveOnRug and CreateBuyerGroup, then GroupGone tests the groups in the salon and those
// still here are updated. A group's ID is both its index in vGroups and its sign of life:
// OnGroupLeft sets it to -1, and the sweep ending UpdateGroups drops such groups from
// vGroupsInSalon. The object itself stays in vGroups, so ids are not reused after a departure.
int gGroupsLeft = 0;
int gGroupsLeftAngry = 0;
int gGroupsLeftPaying = 0;

namespace {

constexpr const char* kSource = "Source\\Level";

// Half hearts a customer needs before it wishes goods, by salon.
int GoodsThreshold(int level) {
  // One number per room tier. A tier added to kRoomTierCount without a number here would silently
  // get 0.
  constexpr int kBySalon[SPlayerInfo::kRoomTierCount] = {6, 8, 10};
  return kBySalon[SPlayerInfo::RoomTierOf(level)];
}

}  // namespace

CGroupBuyer* CLevel::CreateBuyerGroup() {
  if (vEpisodes.empty()) return nullptr;
  const int n = static_cast<int>(vGroups.size());
  // The last episode is the fallback when none has started. The list runs from latest to earliest,
  // so the first started one wins: with starts at 60 and 0, a TimeGame of 70 gives the episode of
  // 60.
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
  // The id must equal the index that push_back gives the group below, so nothing may be added to
  // vGroups in between. A failed attempt returns before that, and the next one uses the same
  // number again.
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
  // The talent matching the sex of the type gives the newcomer two half hearts, one full heart, at
  // once.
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
      // Such a group still counts in gGroupsLeft, so the total can exceed angry plus paying.
      kyrcore::Report(kSource, __LINE__, "Strange buyer leaving", kyrcore::LogLevel::Warning);
    }
  }
  // The neighbour's link is cleared only if it points back here; it may already be paired with
  // another group.
  if (group.pNeighbour && group.pNeighbour->pNeighbour == &group) group.pNeighbour->pNeighbour = nullptr;
  group.pNeighbour = nullptr;
  if (seat) seat->Release(&group);
  if (petStation) FreeStation(*petStation);
  bListDirty = 1;
  // UpdateHeartFlight also reads this mark, and drops a talisman heart still on its way to the
  // group.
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

namespace {

constexpr int kFirstArrivalSound = 3;  // the first three customers of a level come in quietly
constexpr float kAppearTime = 0.15f;

void PlayTypeSound(int family, int type) {
  if (type < 0 || type >= kGroupTypeCount) return;
  // The sounds lie in blocks of one per type, a block per family: family 1, type 2 is
  // kSoundTypePet1 + kGroupTypeCount + 2. The range check above keeps a bad type from reaching
  // into another block.
  if (kyrsound::CSound* s = gSounds[kSoundTypePet1 + family * kGroupTypeCount + type]) {
    s->Stop(0.0f);
    s->Play(0, 0.0f);
  }
}

bool ShowsIdenticalTutorial(int level, int id) {
  return level == 3 && id == 0 && HintService() && gCurrentPlayer.bShowTips == 1 &&
         !gCurrentPlayer.bHintShown[kHintIdentical];
}

}  // namespace

void CLevel::UpdateGroups(float dt) {
  // No one arrives while the player holds a group or once both goals are met.
  if (nHeldGroup < 0 && !GoalsReached())
    for (int place = 0; place < 3; ++place)
      if (objKovrik[place].bVisible && objKovrik[place].nState == CKovrik::kReady) ArriveOnRug(place);
  kyrmath::Vec3 point = gMouseWorld;
  if (nHeldGroup >= 0) point = point + vGrabOffset;
  for (CGroupBuyer* g : vGroupsInSalon) {
    // GroupGone does the whole departure, so the ID test comes first to keep a group from being
    // counted out twice. Erasing waits until after the loop, which would otherwise lose its place
    // in the vector.
    if (g->ID < 0 || GroupGone(*g)) continue;
    OfferTalismanHeart(*g);
    g->Update(dt, &point);
  }
  vGroupsInSalon.erase(std::remove_if(vGroupsInSalon.begin(), vGroupsInSalon.end(),
                                      [](const CGroupBuyer* g) { return g->ID < 0; }),
                       vGroupsInSalon.end());
}

void CLevel::ArriveOnRug(int place) {
  CGroupBuyer* g = CreateBuyerGroup();
  if (!g) return;
  // Called only once the group has a place, so a refused group enters neither the lists nor
  // nGroupsInSalon, which OnGroupLeft counts down again.
  auto enter = [this](CGroupBuyer& group) {
    mRenderList.Add(&group);
    mRenderList.Add(&group.mAnimal);
    vGroupsInSalon.push_back(&group);
    ++nGroupsInSalon;
  };
  // The third salon's tutorial seats its first customer itself, so that the next one can be compared.
  if (ShowsIdenticalTutorial(nLevel, g->ID) && !vChairs.empty() && vChairs[0]->TakeSeat(g)) {
    g->SetState(CGroupBuyer::kSit);
    const int order[2] = {kThinkOrder, -1};
    g->mBubble.Set(order, 0.0f, 0.0f);
    enter(*g);
    return;
  }
  CManPlace* queue = vQueuePlaces[place];
  if (!queue || !queue->TakeSeat(g)) {
    // The group already belongs to vGroups, so it is marked as gone instead of deleted, and its
    // number is used up.
    g->ID = -1;
    return;
  }
  ShowArrivalHints(*g);
  g->SetState(CGroupBuyer::kQueue);
  enter(*g);
  objKovrik[place].nState = CKovrik::kOccupied;
  g->mJump.Start(CTrajectory::kAppear, kAppearTime, nullptr, &g->mPos, nullptr, nullptr);
  if (g->ID >= kFirstArrivalSound) PlayTypeSound(0, g->ID_type);
}

void CLevel::ShowArrivalHints(const CGroupBuyer& g) {
  IHintService* hints = HintService();
  if (!hints) return;
  // Id 1 is the second group, the one to compare with the first that ArriveOnRug may have seated.
  if (g.ID == 1 && nLevel == 3) hints->ShowHint(kHintIdentical);
  if (g.ID == 1 && nLevel == 4 && gCurrentPlayer.mTalentOwned[kTalentComboSpeedwalk1])
    hints->ShowHint(kHintBuyerComeCombo);
  if (g.ID == 0) hints->ShowLevelHint(kLevelHintBuyerCome1);
  const kyrmath::Vec3 at = g.mPos + kyrmath::Vec3(0.5f, 0.0f, 2.0f);
  if (g.ID_type == kBuyerTypeSxW) hints->ShowLevelHintAt(kLevelHintBuyerComeFifa, at.x, at.y, at.z);
  if (g.ID_type == kBuyerTypeSxM && nLevel < 14) hints->ShowHintAt(kHintBuyerComeNig, at.x, at.y, at.z);
}

// A customer whose walk out has ended leaves the salon: true when it has gone this frame.
bool CLevel::GroupGone(CGroupBuyer& g) {
  if (g.bAlive) return false;
  CManPlace* seat = nullptr;
  // A queue place is found by its number, a chair by searching its seats for the group, since
  // vChairs is ordered by when chairs were taken.
  if (g.nPlaceKind == CManPlace::kQueue && g.nPlaceId >= 0 && g.nPlaceId < 3) seat = vQueuePlaces[g.nPlaceId];
  else if (g.nPlaceKind == CManPlace::kChair)
    for (CManPlace* chair : vChairs)
      if (std::find(std::begin(chair->pSeat), std::end(chair->pSeat), &g) != std::end(chair->pSeat)) seat = chair;
  CStation* petStation = nullptr;
  if (g.mAnimal.nPlaceKind == 4) petStation = StationAt(g.mAnimal.nPlaceId);
  // The station may have passed to another group by now; freeing it then would stop that group's
  // work.
  if (petStation && petStation->pGroup != &g) petStation = nullptr;
  OnGroupLeft(g, seat, petStation);
  return true;
}
