#pragma once
// CGroupBuyer: a customer group, the person (the buyer) with the pet held inside it. It runs the visit:
// the wait queue, the chair, reading the menu, one to three procedure wishes and perhaps a goods wish
// shown in its think bubble, paying, and leaving content or angry. Its patience is a row of hearts
// (counted in halves) that melts while it waits; neighbours on paired chairs change each other's mood.
// The level creates it, moves it between places and turns clicks on it into the heroine's tasks.
#include "characters/GroupAnimal.h"
#include "characters/GroupMember.h"
#include "characters/Trajectory.h"
#include "scene/ThinkBubble.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

struct SGroupComingEntry;
namespace kyrgame {
class CTriangleObject3D;
}

struct SGroupBuyerInfo : SGroupMemberInfo {
  SGroupBuyerInfo() { SGroupBuyerInfo::Clear(); }
  void Clear() override;

  SGroupAnimalInfo animalInfo;
  int ID;
  int ID_type;
  SGroupComingEntry* pEntry;
  int nGoodsTier;  // hearts (in halves) a customer needs to want goods: 6, 8 or 10 by the salon
};

class CGroupBuyer : public CGroupMember {
public:
  // The customer's states; kLeaveNow is only asked for and is kept as kLeaveAngry.
  enum EState {
    kQueue = 0,
    kHeld = 1,
    kSit = 2,
    kLeaveAngry = 3,
    kPay = 4,
    kPlay = 5,
    kDrink = 6,
    kTalk = 7,
    kRead = 8,
    kLeaveNow = 9
  };

  CGroupBuyer();
  ~CGroupBuyer() override;
  CGroupBuyer(const CGroupBuyer&) = delete;
  CGroupBuyer& operator=(const CGroupBuyer&) = delete;

  void Release() override;
  void Render() override;
  // held: the point a held customer follows (the mouse plus the grab offset).
  void Update(float dt, const kyrmath::Vec3* held) override;
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  // Needs an SGroupBuyerInfo.
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  void SetState(int state) override;
  void Reset() override;

  bool IsSeated() const;
  // The heart row shows the half heart about to melt as going (it blinks) in this moment.
  bool IsMeltBlinkOn() const;
  void SetHearts(int halves);
  void AddHearts(int delta) { SetHearts(nHearts + delta); }
  // Shows the current wish, choosing its procedure first when it has none.
  void NextWish(float timeout);
  // Replaces the procedure of the wish on show.
  void ChangeWish(int procedure);
  // An extra procedure wish (the leaflet's reward).
  void AddWish(int procedure);
  // The pet is handed back by a station or the bowl; false when it was with its owner.
  bool ReturnAnimal();
  void RenderShadow();
  // The pending hearts of two customers on paired chairs.
  static void ApplyNeighbourMood(CGroupBuyer* a, CGroupBuyer* b);
  void ApplyNeighbourHearts();
  void ClearNeighbourMood();
  // Leaves the list of rich customers waiting to be served first; true when it was in it.
  bool LeaveSeatedList();

  SGroupComingEntry* pEntry = nullptr;  // the arrival entry it came from; not owned
  int ID = -1;
  int ID_type = -1;
  int nHearts = 0;  // half hearts
  int nHeartMax = 0;
  int nGoodsThreshold = 0;
  float fMeltTimer = 0.0f;
  float fMeltPeriod = 0.0f;  // seconds per half heart
  int nMoodDir = 0;
  uint8_t bBillShown = 0;
  int nBill = 0;
  uint8_t bMoodPreview = 0;
  int nMoodHearts = 0;
  kyrmath::Vec3 vHeartsPos{0, 0, 0};
  uint8_t bReadingMenu = 1;
  float fReadTimer = 0.0f;
  float fReadTime = 2.0f;
  CThinkBubble mBubble;  // kinds: 17 the order, 6 a procedure, 1 goods, 12 the bill
  int nWishCount = 0;
  int nWishDone = 0;         // wishes fulfilled, also the index of the current one
  std::vector<int> vWishes;  // the procedure of each wish; -1 not yet chosen
  int nGoodsKind = -1;       // 1 while a goods wish is to come, -1 once shown
  int nGoodsItem = -1;
  uint8_t bResumeWish = 0;
  float fSavedWishTime = 0.0f;
  float fStateTime = 0.0f;
  int nNextPose = -1;     // 2 sit, 5 play, 7 talk
  uint8_t bMirrored = 0;  // on the mirrored side of a chair
  CGroupAnimal mAnimal;
  CGroupBuyer* pNeighbour = nullptr;  // on the paired chair; set by the level
  CTrajectory mJump;
  int nLastPrice = 0;
  uint8_t bMelting = 1;
  uint8_t bMeltingSaved = 0;
  uint8_t bLastHeart = 0;
  uint8_t bRichWaiting = 0;
  uint8_t bGoodsOrdered = 0;
  std::unique_ptr<kyrgame::CTriangleObject3D> pClick;  // pick mesh in the wait queue

private:
  // The seated or the standing marker offset and pick rectangle, re-placed.
  void TakePose(bool seated);
  // The seated pose unless coming from one of the poses given; the pet sits too.
  void SitDown(int previous, std::initializer_list<int> keepPoseFrom);
  void StandUpToLeave(int petState);
  void LeavePaying();
  void LeaveAngry();
  // The entry actions of a new state; returns the state actually taken.
  int EnterState(int state);
  // Chooses wish i when it has no procedure yet; false when none could be chosen.
  bool ChooseWish(int i);
  void UpdateMelting(float dt);
  // Steps of a frame: reading the menu, the next step of the visit, the pose changes.
  bool UpdateReading(float dt);
  void UpdateVisit();
  void ShowGoodsWish();
  void UpdatePose(float dt);
  void InsertWish(int procedure);
  void RenderHearts();
};

// Rich customers (type 9) seated and waiting to be served first; emptied by the level.
extern std::vector<CGroupBuyer*> gRichSeated;
