/*
 * Picks what customers wish for by weighted random draws and keeps the visit counts of each
 * customer type. A type is Reset, then Loaded from its element, and Normalized once its goods
 * weights are in, since ChooseGoods relies on the total summed there. Procedure choice goes
 * through the free ChooseProcedure, which thins out procedures already in demand using the shared
 * counters gProcedureGiven and gProcMax. gProcedureDefaults must be filled before Reset and Load,
 * which copy it as the fallback weights.
 */
#include "characters/BuyerType.h"

#include "base/PlayGlobals.h"
#include "base/Useful.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Xml.h"

#include <algorithm>
#include <cstdio>
#include <string>

const char* const kProcedureNames[kProcedureCount] = {"str", "mas", "moi", "vet", "sty", "mis"};

SBuyerType gBuyerTypes[kBuyerTypeCount];
int gBuyerTypeCount = 0;
int gProcedureDefaults[kProcedureCount] = {};
int gProcMax[kProcedureCount] = {10, 10, 10, 10, 10, 10};
int gProcedureGiven[kProcedureCount] = {};
int gHeartsEarned = 0;
int gHeartsBySex[2] = {};
int gPaidBySex[2] = {};

namespace {

constexpr const char* kSource = "Source\\BuyerType";

// Odd half-heart counts are raised to whole hearts, then clamped.
int EvenClamped(int value, int low, int high) {
  // With bounds 2 and 10, 3 becomes 4, while 11 becomes 12 and is cut to 10. The result is even as
  // long as both bounds are.
  if (value % 2 != 0) ++value;
  return std::max(low, std::min(value, high));
}

bool IsWished(int p, const int wished[], int wishedCount) {
  for (int i = 0; i < wishedCount; ++i)
    if (wished[i] == p) return true;
  return false;
}

// The weight each procedure takes part in a draw with (0: left out), and the total.
struct SDraw {
  float weight[kProcedureCount] = {};
  float total = 0.0f;
};

// Walks the weights, taking each one off the roll until the roll falls inside one. With weights 1,
// 0, 3 and a roll of 2.5, the first leaves 1.5, the second is skipped and the third is chosen. A
// roll that no weight takes gives -1.
int Draw(const SDraw& draw) {
  float r = static_cast<float>(kyrcore::Rand()) * draw.total / static_cast<float>(kyrcore::kRandMax);
  for (int p = 0; p < kProcedureCount; ++p) {
    const float w = draw.weight[p];
    if (w <= 0.0f) continue;
    if (r < w) return p;
    r -= w;
  }
  return -1;
}

}  // namespace

// The procedure weights start as a copy of the defaults, so a type without a level element still
// has something to draw from.
void SBuyerType::Reset() {
  enabled = 0;
  HeartStart = 0;
  HeartMax = 2;
  std::fill(std::begin(goodsWeights), std::end(goodsWeights), 0);
  goodsTotal = 0;
  WishCount = 1;
  for (auto& set : procedureWeights) std::copy(gProcedureDefaults, gProcedureDefaults + kProcedureCount, set);
  lastArrivalTime = lastDepartureTime = 0.0f;
  present = arrived = paid = lost = heartsEarned = 0;
  std::fill(std::begin(foodWish), std::end(foodWish), 0);
  foodServings = 0;
}

// Attributes that are absent keep the values from Reset, except that HeartStart is raised to at
// least 2. A procedure set that is missing or sums to 0 is replaced by the defaults.
bool SBuyerType::Load(TiXmlElement* e, bool noBowlFlag) {
  if (!e) return false;
  noBowl = noBowlFlag ? 1 : 0;
  ReadAttrInt(e, &HeartStart, "HeartStart");
  HeartStart = std::max(HeartStart, 2);
  ReadAttrInt(e, &HeartMax, "HeartMax");
  WishCount = ReadWishCount(e, WishCount);
  for (int i = 0; i < kWishSets; ++i) {
    char name[16];
    std::snprintf(name, sizeof(name), "Procedure%d", i);
    if (!ReadProcedureWeights(kyrcore::FirstChildElementNoCase(e, name), procedureWeights[i], 0, noBowlFlag))
      std::copy(gProcedureDefaults, gProcedureDefaults + kProcedureCount, procedureWeights[i]);
  }
  enabled = 1;
  return true;
}

void SBuyerType::Normalize() {
  if (!enabled) return;
  goodsTotal = 0;
  for (int w : goodsWeights) goodsTotal += w;
  // HeartMax comes first because it is the upper bound for HeartStart and has to be even and in
  // range by then.
  HeartMax = EvenClamped(HeartMax, 2, 10);
  HeartStart = EvenClamped(HeartStart, 0, HeartMax);
  WishCount = std::max(1, std::min(WishCount, kWishSets));
}

// When PaketEnable is set, half the draws give the bag before any weight is looked at, even for a
// type with no goods weights. Otherwise weights 2, 0, 3 with a roll of 3 pass item 0, leaving 1,
// and land on item 2.
int SBuyerType::ChooseGoods() const {
  if (PaketEnable && kyrcore::Rand() % 2 == 0) return kGoodsBag;
  if (goodsTotal < 1) return -1;
  int r = kyrcore::Rand() % goodsTotal;
  for (int g = 0; g < kGoodsWeightCount; ++g) {
    if (r < goodsWeights[g]) return g;
    r -= goodsWeights[g];
  }
  return -1;
}

int SBuyerType::ChooseProcedure(const int wishedSoFar[], int wishIndex) const {
  // Wishes added past the third reuse the last weight set.
  const int set = std::max(0, std::min(wishIndex, kWishSets - 1));
  const int p = ::ChooseProcedure(procedureWeights[set], wishedSoFar, wishIndex, noBowl != 0);
  // The fallback passes a wished count of 0, so nothing is excluded and a wish may repeat rather
  // than be missing.
  return p >= 0 ? p : ::ChooseProcedure(gProcedureDefaults, wishedSoFar, 0, noBowl != 0);
}

void SBuyerType::OnArrive(float time) {
  ++present;
  ++arrived;
  lastArrivalTime = time;
}

// typeIndex serves only to find the sex for the shared statistics; the type's own counts are in
// this object.
void SBuyerType::OnLeaveHappy(int typeIndex, float time, int hearts) {
  const int sex = GroupTypeSex(typeIndex);
  ++paid;
  heartsEarned += hearts;
  --present;
  gHeartsBySex[sex] += hearts;
  ++gPaidBySex[sex];
  lastDepartureTime = time;
  gHeartsEarned += hearts;
}

void SBuyerType::OnLeaveUnhappy(int /*typeIndex*/, float time) {
  --present;
  ++lost;
  lastDepartureTime = time;
}

// Skipped procedures hold def in out but do not count towards the sum. An element that gives
// weight to nothing but skipped procedures therefore returns false, and Load then falls back to
// the defaults.
bool ReadProcedureWeights(TiXmlElement* e, int out[kProcedureCount], int def, bool noBowl) {
  if (!e) return false;
  int sum = 0;
  for (int p = 0; p < kProcedureCount; ++p) {
    out[p] = def;
    if (gProcedureDefaults[p] <= 0 || (noBowl && p == kProcedureBowl)) continue;
    ReadAttrInt(e, &out[p], kProcedureNames[p]);
    sum += out[p];
  }
  return sum > 0;
}

int ReadWishCount(TiXmlElement* e, int value) {
  ReadAttrInt(e, &value, "WishCount");
  const int repaired = std::max(1, std::min(value, kWishSets));
  if (repaired != value)
    kyrcore::Report(kSource, __LINE__,
                    "WishCount " + std::to_string(value) + " of " + kyrcore::DescribeElement(e) +
                        " is outside 1.." + std::to_string(kWishSets) + ": " + std::to_string(repaired) + " used",
                    kyrcore::LogLevel::Warning);
  return repaired;
}

int ChooseProcedure(const int weights[kProcedureCount], const int wished[], int wishedCount, bool noBowl) {
  // Four draws are prepared in one pass: damped by demand or plain, each with and without the
  // bowl. For a weight of 4, a cap of 10 and 5 already given, the damped weight is 5 * 4 / 10 = 2.
  SDraw damped, dampedNB, plain, plainNB;
  for (int p = 0; p < kProcedureCount; ++p) {
    if (IsWished(p, wished, wishedCount)) continue;
    const int w = weights[p];
    const bool bowlOut = noBowl && p == kProcedureBowl;
    plain.weight[p] = static_cast<float>(w);
    plain.total += static_cast<float>(w);
    if (!bowlOut) {
      plainNB.weight[p] = static_cast<float>(w);
      plainNB.total += static_cast<float>(w);
    }
    // A procedure at its cap stays out of the damped draws only. This test also keeps a cap of 0
    // from becoming the divisor below.
    if (w <= 0 || gProcedureGiven[p] >= gProcMax[p]) continue;
    // The more of a procedure is already in demand, the rarer it becomes; none at its cap.
    const float d = static_cast<float>(gProcMax[p] - gProcedureGiven[p]) * static_cast<float>(w) /
                    static_cast<float>(gProcMax[p]);
    damped.weight[p] = d;
    damped.total += d;
    if (!bowlOut) {
      dampedNB.weight[p] = d;
      dampedNB.total += d;
    }
  }
  // The damped draw is preferred; once every remaining procedure is at its cap, the plain weights
  // decide, so the customer still gets a wish. With noBowl the bowl is left out as long as another
  // procedure has weight.
  if (damped.total > 0.0f && (!noBowl || dampedNB.total > 0.0f)) return Draw(noBowl ? dampedNB : damped);
  if (plain.total > 0.0f) return Draw(noBowl && plainNB.total > 0.0f ? plainNB : plain);
  return -1;
}
