#pragma once
// A place where customers wait: one of the three places of the wait queue by the door, or a chair or
// sofa in the salon. It has a drop rectangle, up to two seats with their facings and walking waypoints,
// and the customers sitting on them. The level holds three queue places and five chairs, reads their
// layout once from "Data\Info\GameObjects.xml" and "Data\Info\Chairs.xml" (the two readers below) and
// moves customers between them.
#include "math/KyrMath.h"

#include <cstdint>

class CGroupBuyer;
class TiXmlElement;

class CManPlace {
public:
  // The place kinds a seated customer carries.
  static constexpr int kQueue = 2;
  static constexpr int kChair = 3;
  static constexpr int kMaxSeats = 2;

  CManPlace();

  // One "Place" element of the wait-queue file or of the chairs file; kind is written into the customers
  // seated here. A failed place keeps what was read so far.
  bool LoadWaitQueue(int kind, TiXmlElement* place);
  bool LoadChair(int kind, TiXmlElement* place);

  int GetFreeCount() const;
  // A new arrival, who must not hold another place yet.
  bool TakeSeat(CGroupBuyer* group);
  // A dragged customer dropped here; with checkRect the customer must lie over the place. The customer
  // leaves its previous place first.
  bool TakeSeatAt(CGroupBuyer* group, CManPlace* previous, bool checkRect);
  // Whether a dragged customer may be dropped here; sets bHighlight.
  bool HitTestGroup(CGroupBuyer* group);
  bool Release(CGroupBuyer* group);
  void ClearOccupants();
  void SetPosition(const kyrmath::Vec3* p);

  int nId = -1;
  int nValue = -1;
  kyrmath::Vec3 vPos{0, 0, 0};
  uint8_t bHighlight = 0;
  kyrmath::Vec3 vPosObject{0, 0, 0};
  kyrmath::Rect2 mRect;
  kyrmath::Rect2 mRectWide;  // chairs only; the level reads it
  int nPlaceCount = 0;
  int nMaxBuyer = 0;
  CGroupBuyer* pSeat[kMaxSeats] = {nullptr, nullptr};  // not owned
  uint8_t bFacing[kMaxSeats] = {0, 0};
  kyrmath::Vec3 vSeat[kMaxSeats];
  kyrmath::Vec3 vGroup{0, 0, 0};
  kyrmath::Vec3 vChild{0, 0, 0};
  int nSeatPathPoint[kMaxSeats] = {-1, -1};

private:
  bool ReadId(int kind, TiXmlElement* place);
  int FreeSeat() const;
  void Seat(CGroupBuyer* group, int seat);
};

// The readers that the level's start-up calls, with its three queue places and its five chairs. Each
// logs what it cannot read and goes on with the next place; false only when the file is not there or
// has the wrong root.
bool LoadWaitQueueFile(const char* file, CManPlace (&places)[3]);
bool ReadWaitQueue(TiXmlElement* root, CManPlace (&places)[3]);
bool LoadChairsFile(const char* file, CManPlace (&chairs)[5]);
bool ReadChairs(TiXmlElement* root, CManPlace (&chairs)[5]);
