/*
 * Decides which buyer type arrives next, from entries read out of XML. Load fills the entries,
 * IsStarted opens the schedule and fixes the group number it counts from, and ChooseGroup then
 * makes a weighted draw using GetWeight. The chosen entry can later pick the customer's procedures
 * through ChooseProcedure. The entries read and change the global buyer types: loading one enables
 * its type, and weights depend on that type's presence and last arrival or departure times.
 */
#include "characters/GroupComing.h"

#include "base/Useful.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Xml.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr const char* kSource = "Source\\GroupComing";

// 0 before min, 1 with no rise, else growing linearly from min to max (and on past max).
float PauseWeight(float since, float min, float max) {
  // With min 10 and max 30, 15 s gives 0.25 and 40 s gives 1.5, so a type kept waiting outweighs
  // an ordinary entry of weight 1. At exactly min the weight is still 0 if max is larger.
  if (since < min) return 0.0f;
  if (max <= min) return 1.0f;
  return (since - min) / (max - min);
}

// The r-th enabled buyer type, -1 when there are fewer.
int NthEnabledType(int r) {
  // The countdown moves on enabled types only: with 0, 3 and 5 enabled, r = 1 gives 3.
  for (int i = 0; i < kBuyerTypeCount; ++i)
    if (gBuyerTypes[i].enabled && r-- == 0) return i;
  return -1;
}

}  // namespace

bool SGroupComingEntry::Load(TiXmlElement* e) {
  if (!e) {
    kyrcore::Report(kSource, __LINE__, "Null memory");
    return false;
  }
  ReadAttrInt(e, &Type, "Type");
  if (Type >= kBuyerTypeCount || Type < -1) {
    // Only the ten buyer types exist (and -1 for any of them).
    kyrcore::Report(
        kSource, __LINE__,
        "Type " + std::to_string(Type) + " of " + kyrcore::DescribeElement(e) + " is not a buyer type 0..9");
    return false;
  }
  if (Type >= 0) {
    pType = &gBuyerTypes[Type];
    // Naming a type in an entry is enough to enable it for the random choice too. An entry of type
    // -1 keeps a null pType and reads no limits or pauses.
    pType->enabled = 1;
    ReadAttrInt(e, &SynchroMax, "SynchroMax");
    ReadAttrFloat(e, &PauseLastCome_Min, "PauseLastCome_Min");
    ReadAttrFloat(e, &PauseLastCome_Max, "PauseLastCome_Max");
    ReadAttrFloat(e, &PauseLastLeave_Min, "PauseLastLeave_Min");
    ReadAttrFloat(e, &PauseLastLeave_Max, "PauseLastLeave_Max");
  }
  ReadAttrInt(e, &ComeStart, "ComeStart");
  ReadAttrInt(e, &ComeDiv, "ComeDiv");
  bool special = false;
  ReadAttrBool(e, &special, "SpecialWish");
  SpecialWish = special ? 1 : 0;
  if (SpecialWish) {
    WishCount = ReadWishCount(e, WishCount);
    for (int i = 0; i < kWishSets; ++i) {
      char name[16];
      std::snprintf(name, sizeof(name), "Procedure%d", i);
      if (!ReadProcedureWeights(kyrcore::FirstChildElementNoCase(e, name), procedureWeights[i], 0, false))
        std::copy(gProcedureDefaults, gProcedureDefaults + kProcedureCount, procedureWeights[i]);
    }
  }
  return true;
}

// A scheduled entry answers 1 or 0 and ignores presence and pauses: ComeStart 2 with ComeDiv 3 is
// due for groups 2, 5 and 8, and without ComeDiv for group 2 alone. Otherwise the arrival pause is
// used before the departure pause, and an entry without a type weighs 0.
float SGroupComingEntry::GetWeight(float time, int groupNumber) const {
  if (pType && !pType->enabled) return 0.0f;
  if (ComeStart >= 0) {
    int k = groupNumber - ComeStart;
    if (ComeDiv > 0) k %= ComeDiv;
    return k == 0 ? 1.0f : 0.0f;
  }
  if (!pType) return 0.0f;
  if (SynchroMax >= 0 && pType->present >= SynchroMax) return 0.0f;
  if (PauseLastCome_Min >= 0.0f)
    return PauseWeight(time - pType->lastArrivalTime, PauseLastCome_Min, PauseLastCome_Max);
  if (PauseLastLeave_Min >= 0.0f)
    return PauseWeight(time - pType->lastDepartureTime, PauseLastLeave_Min, PauseLastLeave_Max);
  return 1.0f;
}

// Tries the entry's own weights, then the type's, then the defaults; wishes past the last set
// reuse that set. The last try is made as for a first wish with noBowl off, so the earlier limits
// do not narrow it.
int SGroupComingEntry::ChooseProcedure(const int wishedSoFar[], int wishIndex) const {
  const bool noBowl = pType && pType->noBowl;
  const int set = std::max(0, std::min(wishIndex, kWishSets - 1));
  if (SpecialWish) {
    const int p = ::ChooseProcedure(procedureWeights[set], wishedSoFar, wishIndex, noBowl);
    if (p >= 0) return p;
  }
  if (pType) {
    const int p = ::ChooseProcedure(pType->procedureWeights[set], wishedSoFar, wishIndex, noBowl);
    if (p >= 0) return p;
  }
  return ::ChooseProcedure(gProcedureDefaults, wishedSoFar, 0, false);
}

CGroupComing::~CGroupComing() { Clear(); }

bool CGroupComing::Load(TiXmlElement* e) {
  if (!e) {
    kyrcore::Report(kSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  ReadAttrInt(e, &StartID, "StartID");
  ReadAttrFloat(e, &StartTime, "StartTime");
  for (TiXmlElement* g = kyrcore::FirstChildElementNoCase(e, "Group"); g;
       g = kyrcore::NextSiblingElementNoCase(g, "Group")) {
    auto entry = std::make_unique<SGroupComingEntry>();
    // vEntries takes ownership here and Clear deletes. A rejected entry is freed and reported, and
    // loading goes on with the next.
    if (entry->Load(g)) vEntries.push_back(entry.release());
    else
      kyrcore::Report(kSource, __LINE__, "Cant init group coming");
  }
  return true;
}

void CGroupComing::Clear() {
  for (SGroupComingEntry* entry : vEntries) delete entry;
  vEntries.clear();
}

// Either the time or the group number is enough to start. The first success fixes nStartGroup, so
// call this before ChooseGroup, which counts groups from it.
bool CGroupComing::IsStarted(float time, int groupNumber) {
  if (time < StartTime && groupNumber < StartID) return false;
  if (nStartGroup == -1) nStartGroup = groupNumber;
  return true;
}

bool CGroupComing::ChooseGroup(float time, int groupNumber, int* typeIndex, SGroupComingEntry** entry) const {
  *typeIndex = -1;
  *entry = nullptr;
  if (gBuyerTypeCount < 1) return false;
  const int sinceStart = groupNumber - nStartGroup;
  bool anyConcrete = false;
  float total = 0.0f;
  for (const SGroupComingEntry* e : vEntries) {
    if (e->pType && !e->pType->enabled) continue;
    if (e->GetWeight(time, sinceStart) > 0.0f && e->Type >= 0) anyConcrete = true;
  }
  // A concrete type due now wins over the "anybody" entries.
  auto inDraw = [&](const SGroupComingEntry* e, float w) {
    return w > 0.0f && !(e->pType && !e->pType->enabled) && !(anyConcrete && e->Type < 0);
  };
  // Both passes must use the same test, or the total would not match the weights drawn from. With
  // weights 1 and 0.5, r = 1.2 passes the first, leaves 0.2 and picks the second.
  for (const SGroupComingEntry* e : vEntries) {
    const float w = e->GetWeight(time, sinceStart);
    if (inDraw(e, w)) total += w;
  }
  if (total > 0.0f) {
    float r = static_cast<float>(kyrcore::Rand()) * total / static_cast<float>(kyrcore::kRandMax);
    for (SGroupComingEntry* e : vEntries) {
      const float w = e->GetWeight(time, sinceStart);
      if (!inDraw(e, w)) continue;
      if (r < w) {
        *typeIndex = e->Type;
        *entry = e;
        break;
      }
      r -= w;
    }
  }
  // Reached when nothing was due, and also when an "anybody" entry won; in that case the entry
  // stays set and only its type is drawn at random.
  if (*typeIndex == -1) *typeIndex = NthEnabledType(kyrcore::Rand() % gBuyerTypeCount);
  return true;
}
