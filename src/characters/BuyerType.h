#pragma once
// SBuyerType: how the customers of one group type behave on the current level: their hearts, how many
// procedures they wish and which, the goods they like, and the running counts of their visits, which
// the arrival schedule weighs. Rebuilt from the level file on every level load. Also the procedure
// choice shared with the arrival entries and the level's demand counters it is damped by.
#include "base/BuyerTypeIds.h"

#include <cstdint>

class TiXmlElement;

constexpr int kProcedureCount = 6;  // str, mas, moi, vet, sty, mis
constexpr int kProcedureBowl = 5;
constexpr int kWishSets = 3;
constexpr int kGoodsWeightCount = 15;  // goods items 0..14; 15, the bag, has no weight
constexpr int kGoodsBag = 15;

// Attribute names of the procedures, in procedure order.
extern const char* const kProcedureNames[kProcedureCount];

struct SBuyerType {
  void Reset();
  // Reads a "BuyerTypeNN" element; false for a null element.
  bool Load(TiXmlElement* e, bool noBowl);
  void Normalize();
  // A goods item 0..15, or -1 when this type wants none.
  int ChooseGoods() const;
  // The procedure of wish wishIndex avoiding the wishes so far, or -1.
  int ChooseProcedure(const int wishedSoFar[], int wishIndex) const;
  void OnArrive(float time);
  void OnLeaveHappy(int typeIndex, float time, int hearts);
  void OnLeaveUnhappy(int typeIndex, float time);

  uint8_t enabled = 0;
  int HeartStart = 0;  // half hearts
  int HeartMax = 2;
  int goodsWeights[kGoodsWeightCount] = {};
  int goodsTotal = 0;
  int WishCount = 1;
  int procedureWeights[kWishSets][kProcedureCount] = {};
  float lastArrivalTime = 0.0f;
  float lastDepartureTime = 0.0f;
  int present = 0;
  int arrived = 0;
  int paid = 0;
  int lost = 0;
  int heartsEarned = 0;      // half hearts
  uint8_t foodWish[3] = {};  // the pet eats bowl food 12, 13, 14
  int foodServings = 0;
  uint8_t noBowl = 0;  // never wishes the bowl
};

extern SBuyerType gBuyerTypes[kBuyerTypeCount];
extern int gBuyerTypeCount;  // enabled types, counted by the level after loading

// 1 for each procedure whose station the salon has; also the fallback weight set.
extern int gProcedureDefaults[kProcedureCount];
// The most wishes of each procedure the level lets stand at once.
extern int gProcMax[kProcedureCount];
// Pets on stations plus shown wishes, per procedure; recounted by the level every frame.
extern int gProcedureGiven[kProcedureCount];
// Statistics of paid departures: half hearts in all, and hearts and payers by sex (0 woman, 1 man).
extern int gHeartsEarned;
extern int gHeartsBySex[2];
extern int gPaidBySex[2];

// Reads the six procedure attributes into out (each defaulting to def); procedures without a station,
// and the bowl with noBowl, are not read. True when the weights read sum above 0; false for a null
// element.
bool ReadProcedureWeights(TiXmlElement* e, int out[kProcedureCount], int def, bool noBowl);
// The "WishCount" attribute of e (value when absent), brought into 1..kWishSets: a customer holds one
// to three wishes from the file, more come only from the leaflet. A count outside is logged.
int ReadWishCount(TiXmlElement* e, int value);
// A weighted choice among the procedures not in wished[0..wishedCount), damped by how much of each is
// already in demand; -1 when nothing can be chosen.
int ChooseProcedure(const int weights[kProcedureCount], const int wished[], int wishedCount, bool noBowl);
