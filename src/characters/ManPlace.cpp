/*
 * Reads the layout of the waiting places from XML and keeps track of who sits where. The file
 * readers pick a place by its ID and let LoadWaitQueue or LoadChair fill in its seats and
 * rectangles; from then on TakeSeat, TakeSeatAt and Release move the customers. A seated customer
 * is recorded twice, as a pointer in pSeat and as place ID and kind in the customer itself, so
 * Seat and Release change both sides together. Seats are handed out from the first nPlaceCount
 * entries, at most two.
 */
#include "characters/ManPlace.h"

#include "base/Useful.h"
#include "characters/GroupBuyer.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "scene/LoadProgress.h"
#include "scene/PositionObject.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <strings.h>

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\ManPlace";
constexpr const char* kLevelSource = "Source\\Level";

// A chair's depth is taken 2.4 further back than its position: the customers sit in front of it.
constexpr float kChairDepthShift = 2.4f;
constexpr float kSofaSeatOffset = 1.4f;

TiXmlElement* Child(TiXmlElement* parent, const char* name) {
  return kyrcore::FirstChildElementNoCase(parent, name);
}

// "Value" of a child element; fallback when the child or the attribute is missing.
int ChildValue(TiXmlElement* parent, const char* name, int fallback) {
  int value = fallback;
  if (TiXmlElement* e = Child(parent, name)) ReadAttrInt(e, &value, "Value");
  return value;
}

Vec3 ChildXYZ(TiXmlElement* parent, const char* name) {
  Vec3 v(0, 0, 0);
  ReadAttrXYZ(Child(parent, name), &v);
  return v;
}

// "MaxBuyer" of a place: two seats when absent, at most two. A negative count makes no place, so the
// place is refused (false, logged) and keeps what it held.
bool ReadMaxBuyer(TiXmlElement* place, int* out) {
  TiXmlElement* e = Child(place, "MaxBuyer");
  int value = CManPlace::kMaxSeats;
  ReadAttrInt(e, &value, "Value");
  if (value < 0) {
    kyrcore::Report(kSource, __LINE__,
                    "Value " + std::to_string(value) + " of " + kyrcore::DescribeElement(e) +
                        " is below 0: the place is refused");
    return false;
  }
  *out = std::min(value, CManPlace::kMaxSeats);
  return true;
}

void SetRowX(kyrmath::Rect2& r, float left, float right) {
  r.left = left;
  r.right = right;
}

bool LoadDocument(TiXmlDocument& doc, const char* file) {
  if (kyrcore::LoadXmlFile(doc, file)) return true;
  char text[512];
  std::snprintf(text, sizeof text, "No load xml file %s", file);
  kyrcore::Report(kLevelSource, __LINE__, text);
  return false;
}

void ReportPlace(int line, const char* format, int index) {
  char text[64];
  std::snprintf(text, sizeof text, format, index);
  kyrcore::Report(kLevelSource, line, text);
}

}  // namespace

CManPlace::CManPlace() {
  for (Vec3& seat : vSeat) seat = Vec3(0, 0, 0);
}

bool CManPlace::ReadId(int kind, TiXmlElement* place) {
  if (!place) {
    kyrcore::Report(kSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  // A missing ID leaves nId as it was, so a place that was not loaded before still holds -1 and is
  // refused below.
  ReadAttrInt(place, &nId, "ID");
  if (nId < 0 || kind == -1) {
    kyrcore::Report(kSource, __LINE__, "Wrong parameters");
    return false;
  }
  nValue = kind;
  return true;
}

bool CManPlace::LoadWaitQueue(int kind, TiXmlElement* place) {
  if (!ReadId(kind, place)) return false;
  ReadAttrXYZ(Child(place, "PosObject"), &vPosObject);
  ReadAttrRect(Child(place, "Rect"), &mRect);
  if (!ReadMaxBuyer(place, &nMaxBuyer)) return false;
  nPlaceCount = ChildValue(place, "PlaceCount", 1);
  // The file's PlaceCount is an upper limit: with PlaceCount 5 and a single PosBuyer, wanted is 2,
  // one seat is read and nPlaceCount ends as 1.
  const int wanted = std::min(nPlaceCount, kMaxSeats);
  int read = 0;
  for (TiXmlElement* e = Child(place, "PosBuyer"); e && read < wanted;
       e = kyrcore::NextSiblingElementNoCase(e, "PosBuyer"), ++read) {
    Vec3& seat = vSeat[read];
    ReadAttrXYZ(e, &seat);
    // The depth comes from the seat's z and replaces a y given in the file.
    seat.y = FloorDepth(seat.z);
  }
  nPlaceCount = read;
  vPos = vSeat[0];
  if (read < 1) {
    kyrcore::Report(kSource, __LINE__, "Place Count < 1");
    return false;
  }
  if (TiXmlElement* group = Child(place, "PosGroup")) {
    ReadAttrXYZ(group, &vGroup);
  } else {
    const Vec3& last = vSeat[read - 1];
    // Midway between the first and last seat; with one seat both are the same, so the group stands
    // on the seat itself.
    vGroup = (vSeat[0] + last) * 0.5f;
  }
  vChild = vGroup + ChildXYZ(place, "dPosChild");
  return true;
}

bool CManPlace::LoadChair(int kind, TiXmlElement* place) {
  if (!ReadId(kind, place) || !ReadMaxBuyer(place, &nMaxBuyer)) return false;
  // Starts from the position already held, which stays in force when the file gives no PosObject.
  Vec3 p = vPosObject;
  ReadAttrXYZ(Child(place, "PosObject"), &p);
  p.y = FloorDepth(p.z - kChairDepthShift);
  vPosObject = vPos = p;
  // A chair has as many places as customers, so MaxBuyer 0 gives a chair that takes nobody.
  nPlaceCount = nMaxBuyer;
  const Vec3 offsets[kMaxSeats] = {ChildXYZ(place, "dBuyer1"), ChildXYZ(place, "dBuyer2")};

  vGroup = Vec3(p.x, p.y + 0.05f, p.z);
  // Only the edges are set: the level reads the edges alone.
  mRectWide.top = p.z - 2.6f;
  mRectWide.bottom = p.z + 0.5f;
  mRect.top = p.z - 2.6f;
  mRect.bottom = p.z + 2.8f;
  // With p.x = 10 a sofa seats its customers at x 11.4 and 8.6, before the dBuyer offsets, takes
  // drops from 6.2 to 13.8 and has a wide rectangle from 5 to 15.
  if (nMaxBuyer == 2) {
    vSeat[0] = vGroup + Vec3(kSofaSeatOffset, 0, 0);
    vSeat[1] = vGroup - Vec3(kSofaSeatOffset, 0, 0);
    SetRowX(mRect, p.x - 3.8f, p.x + 3.8f);
    SetRowX(mRectWide, p.x - 5.0f, p.x + 5.0f);
  } else {
    vSeat[0] = vSeat[1] = vGroup;
    SetRowX(mRect, p.x - 2.3f, p.x + 2.3f);
    SetRowX(mRectWide, p.x - 3.6f, p.x + 3.6f);
  }
  const char* const orientations[kMaxSeats] = {"Ori1", "Ori2"};
  for (int s = 0; s < kMaxSeats; ++s) {
    vSeat[s] += offsets[s];
    // The default facing depends on which side of x = 0 the seat lies, so it is worked out after
    // the offset is added; Ori1 or Ori2 overrides it.
    bool facing = vSeat[s].x > 0.0f;
    ReadAttrBool(place, &facing, orientations[s]);
    bFacing[s] = facing ? 1 : 0;
  }
  vChild = vGroup;
  return true;
}

int CManPlace::GetFreeCount() const {
  // Without seats the plain customer limit is returned, so callers must also ask FreeSeat or check
  // nPlaceCount before they seat someone.
  if (nPlaceCount < 1) return nMaxBuyer;
  int taken = 0;
  for (int s = 0; s < std::min(nPlaceCount, kMaxSeats); ++s) taken += pSeat[s] != nullptr;
  return nMaxBuyer - taken;
}

// Can return -1 while GetFreeCount is above 0: a queue place with MaxBuyer 2 but one PosBuyer
// still counts one free when its seat is taken. That is why the callers test both.
int CManPlace::FreeSeat() const {
  for (int s = 0; s < std::min(nPlaceCount, kMaxSeats); ++s)
    if (!pSeat[s]) return s;
  return -1;
}

// The seat index must come from FreeSeat, since the entry is overwritten without a check.
void CManPlace::Seat(CGroupBuyer* group, int seat) {
  pSeat[seat] = group;
  group->nPlaceId = nId;
  group->nPlaceKind = nValue;
  group->bMirrored = bFacing[seat];
  group->SetPosition(&vSeat[seat]);
  group->nPathPoint = nSeatPathPoint[seat];
}

bool CManPlace::TakeSeat(CGroupBuyer* group) {
  if (group->ID < 0 || group->nPlaceId >= 0 || group->nPlaceKind != -1 || GetFreeCount() < 1) return false;
  const int seat = FreeSeat();
  if (seat < 0) return false;
  Seat(group, seat);
  return true;
}

bool CManPlace::TakeSeatAt(CGroupBuyer* group, CManPlace* previous, bool checkRect) {
  if (group->ID < 0 || GetFreeCount() < 1) return false;
  if (checkRect && !HitTestGroup(group)) return false;
  const int seat = FreeSeat();
  if (seat < 0) return false;
  // The old place is left after the last check, so a refused drop keeps the customer where it was.
  // It must also come before Seat: if both places are the same, a later Release would undo the new
  // seat. On a half-empty sofa the customer changes to the other seat.
  if (previous) previous->Release(group);
  Seat(group, seat);
  return true;
}

namespace {

// The dragged rectangle [a0, a1] passes an axis of the place [b0, b1] when it spans the place or its
// centre lies on it.
bool AxisPasses(float a0, float a1, float b0, float b1) {
  // For a place [0, 4], a dragged [1, 5] passes because its centre 3 lies inside, [3, 9] fails
  // with centre 6, and [-1, 9] passes by spanning the place.
  const float centre = (a0 + a1) * 0.5f;
  return (a0 <= b0 && a1 > b1) || (b0 <= centre && centre <= b1);
}

}  // namespace

bool CManPlace::HitTestGroup(CGroupBuyer* group) {
  // Cleared first, so each refusal below leaves the highlight off.
  bHighlight = 0;
  if (group->ID < 0 || GetFreeCount() < 1) return false;
  const kyrmath::Rect2& r = group->mRect;
  if (!AxisPasses(r.left, r.right, mRect.left, mRect.right) ||
      !AxisPasses(r.top, r.bottom, mRect.top, mRect.bottom) || nPlaceCount < 1 || FreeSeat() < 0)
    return false;
  bHighlight = 1;
  return true;
}

bool CManPlace::Release(CGroupBuyer* group) {
  for (CGroupBuyer*& seat : pSeat) {
    // Customers are matched by ID, not by pointer.
    if (!seat || seat->ID != group->ID) continue;
    seat = nullptr;
    // The customer's own record is cleared when it still names this place; one that already names
    // another place is left alone.
    if (group->nPlaceKind == nValue && group->nPlaceId == nId) group->nPlaceKind = group->nPlaceId = -1;
    return true;
  }
  return false;
}

// Empties the seats without touching the customers, whose nPlaceId and nPlaceKind stay as they
// were.
void CManPlace::ClearOccupants() { pSeat[0] = pSeat[1] = nullptr; }

// Puts the seats in use and the group on one point; the drop rectangles, vPos and vChild do not
// move.
void CManPlace::SetPosition(const Vec3* p) {
  vPosObject = *p;
  for (int s = 0; s < std::min(nPlaceCount, kMaxSeats); ++s) vSeat[s] = *p;
  vGroup = *p;
}

bool ReadWaitQueue(TiXmlElement* root, CManPlace (&places)[3]) {
  if (!root || strcasecmp(root->Value(), "GameObjects") != 0) {
    kyrcore::Report(kLevelSource, __LINE__, "InitGameObjects. Null pointer RootTeg");
    return false;
  }
  if (gLoadProgress) gLoadProgress->Step(0, 0);
  TiXmlElement* queue = Child(root, "WaitQueue");
  if (!queue) {
    kyrcore::Report(kLevelSource, __LINE__, "Teg WaitQueue not found", kyrcore::LogLevel::Warning);
    return true;
  }
  for (TiXmlElement* e = Child(queue, "Place"); e; e = kyrcore::NextSiblingElementNoCase(e, "Place")) {
    int id = -1;
    if (!ReadAttrInt(e, &id, "ID")) continue;
    if (id < 0 || id > 2) {
      ReportPlace(__LINE__, "Init WaitQueue %d", id);
      continue;
    }
    CManPlace& place = places[id];
    if (!place.LoadWaitQueue(CManPlace::kQueue, e)) ReportPlace(__LINE__, "Init WaitQueue %d", id);
    // Runs after a failed load too. The first seat takes its depth from the group's z here,
    // replacing the one LoadWaitQueue derived from the seat's own z, so both share one depth.
    place.vGroup.y = place.vSeat[0].y = FloorDepth(place.vGroup.z);
  }
  return true;
}

bool ReadChairs(TiXmlElement* root, CManPlace (&chairs)[5]) {
  if (!root || strcasecmp(root->Value(), "ChairInfo") != 0) {
    kyrcore::Report(kLevelSource, __LINE__, "Null pointer RootTeg");
    return false;
  }
  for (TiXmlElement* e = Child(root, "Place"); e; e = kyrcore::NextSiblingElementNoCase(e, "Place")) {
    int id = 0;
    if (!ReadAttrInt(e, &id, "ID")) continue;
    // Chair IDs in the file run from 1 to 5 and the array from 0 to 4. The place keeps the file's
    // ID in nId, while the log shows the array index: ID 6 is reported as 5.
    const int i = id - 1;
    if (i < 0 || i > 4 || !chairs[i].LoadChair(CManPlace::kChair, e)) ReportPlace(__LINE__, "Init Chair %d", i);
  }
  return true;
}

bool LoadWaitQueueFile(const char* file, CManPlace (&places)[3]) {
  TiXmlDocument doc;
  return LoadDocument(doc, file) && ReadWaitQueue(doc.RootElement(), places);
}

bool LoadChairsFile(const char* file, CManPlace (&chairs)[5]) {
  TiXmlDocument doc;
  return LoadDocument(doc, file) && ReadChairs(doc.RootElement(), chairs);
}
