#pragma once
// CGroupComing: one arrival episode of a level. From its start (a level time or a group number) it
// weighs its entries to choose the type of the next customer, and the entry the customer takes its
// wishes from. SGroupComingEntry is one "Group" element: a type, and when and how often it comes.
#include "characters/BuyerType.h"

#include <cstdint>
#include <vector>

class TiXmlElement;

struct SGroupComingEntry {
  // Reads a "Group" element; a type index outside the buyer types is refused (false).
  bool Load(TiXmlElement* e);
  // The entry's weight at this level time for the group number n counted from the episode's start.
  float GetWeight(float time, int groupNumber) const;
  int ChooseProcedure(const int wishedSoFar[], int wishIndex) const;

  int Type = -1;                // -1: any enabled type
  SBuyerType* pType = nullptr;  // gBuyerTypes[Type]; null for -1
  int SynchroMax = -1;          // at most this many of the type present; -1 no limit
  int ComeStart = -1;           // count mode from this group number; -1 time mode
  int ComeDiv = 1;
  float PauseLastCome_Min = -1.0f;
  float PauseLastCome_Max = -1.0f;
  float PauseLastLeave_Min = -1.0f;
  float PauseLastLeave_Max = -1.0f;
  uint8_t SpecialWish = 0;
  int WishCount = 1;
  int procedureWeights[kWishSets][kProcedureCount] = {};
};

class CGroupComing {
public:
  CGroupComing() = default;
  ~CGroupComing();
  CGroupComing(const CGroupComing&) = delete;
  CGroupComing& operator=(const CGroupComing&) = delete;

  // Reads an "Episode" element; false for a null element.
  bool Load(TiXmlElement* e);
  void Clear();
  // True once the level time reaches StartTime or the group number reaches StartID; the group number
  // at the first true answer is the episode's start.
  bool IsStarted(float time, int groupNumber);
  // The type of the next group (and its entry, null when none was drawn); false when no type is
  // enabled.
  bool ChooseGroup(float time, int groupNumber, int* typeIndex, SGroupComingEntry** entry) const;

  int nStartGroup = -1;
  float StartTime = 100000.0f;
  int StartID = 0;
  std::vector<SGroupComingEntry*> vEntries;  // owned, in file order
};
