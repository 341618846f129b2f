#pragma once
// CMinigameReklama: the leaflet game. Up to three cards, each advertising one of the salon's
// procedures, turn over and over; the player clicks one and the customer who took the leaflet adds that
// procedure to its wishes. No coins are won.
#include "minigames/FormMinigame.h"
#include "render/Mesh.h"
#include "scene/AnimationScenary.h"
#include "scene/SimpleObject.h"

#include <memory>
#include <vector>

namespace kyrgame {
class CTriangleObject3D;
}

class CMinigameReklama : public CFormMinigame {
public:
  static constexpr int kPetTypes = 10;
  static constexpr int kProcedures = 6;  // haircut, massage, wash, vet, style, feeding bowl
  static constexpr int kMaxCards = 3;
  static constexpr int kFaceFrame = 7;  // the frame of a card's strip that shows its face
  // 0 the cards turn, 1 one is chosen and turns to its face, 2 over.
  enum { STATE_TURNING = 0, STATE_CHOSEN = 1, STATE_END = 2 };

  explicit CMinigameReklama(kyrcore::CCore* core);
  ~CMinigameReklama() override;

  // The customer's pet and the procedure it already wishes (-1 none).
  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mState == STATE_END; }
  // The chosen card's procedure.
  SMinigameOutcome Outcome() const override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int) override;
  long AfterLoad(TiXmlElement* form) override;
  void RenderModels() override;
  int Show() override;
  // The offered procedures, shuffled, onto the cards, and every card starts turning.
  void DealCards();
  // The two groups of procedures, from the stations the level's salon has.
  void TakeSalonProcedures();
  // The card whose click shape lies under the world point, -1 for none.
  int CardAt(const kyrmath::Vec3& point) const;

  int mState = STATE_END;
  float mStateTime = 0.0f;
  std::vector<int> mOffered;
  std::vector<int> mGroupA;
  std::vector<int> mGroupB;
  int mWishedProcedure = -1;
  int mCardCount = 0;
  int mCardProcedure[kMaxCards] = {};
  CSimpleObject mCards[kMaxCards];
  std::unique_ptr<kyrgame::CTriangleObject3D> objClick[kMaxCards];
  kyrcore::CMesh mIcons[kProcedures];
  CAnimationScenary scRotate;
  CAnimationScenary scForward;
  CAnimationScenary scBack;
  SAnimState mCardAnim[kMaxCards];
  int mChosen = -1;
  CSimpleObject mPet;
  kyrcore::CMesh mPetMeshes[kPetTypes];
  int ID_type = -1;

private:
  void OfferProcedures();
  void UpdateTurning(float dt);
  void TurnToFace(float dt);
  void ShowFrame(int card);
};

extern CMinigameReklama* gMinigameReklama;
