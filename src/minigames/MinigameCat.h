#pragma once
// CMinigameCat: the client's-pet game of grandma's cats. Seventeen cats hide around the room; a cat
// clicked blinks, then walks to grandma, seen only by its paw prints, faster with every step. Now and
// then the cat at grandma's feet turns its head toward the newcomer.
#include "minigames/ClientPetGame.h"
#include "render/Mesh.h"

#include <cstdint>
#include <vector>

// A cat on its way to grandma.
struct SCatWalker {
  float fProgress = 0.0f;  // seconds into the blink, then the share of the current stretch walked
  float fTrail = 0.0f;     // since the last paw print
  int nCat = 0;
  int nSegment = 1;  // the path point walked to
  float fSpeed = 0.0f;
  kyrmath::Vec3 vLast{0.0f, 0.0f, 0.0f};  // the last paw print
  uint8_t bWalking = 0;
  uint8_t bBlink = 0;
};

class CMinigameCat : public CClientPetGame {
public:
  static constexpr float kBlinkSeconds = 0.8f;
  static constexpr float kFeetTurnSeconds = 1.3f;

  explicit CMinigameCat(kyrcore::CCore* core);
  ~CMinigameCat() override;

  long AfterLoad(TiXmlElement* form) override;
  long Release(int flag) override;
  // The room, the cats, the blinking ones, the pieces, the prints, grandma's cat and plate, the panel.
  void RenderModels() override;
  void LoadTextures() override;
  void UnloadTextures() override;

  // Each cat's way to grandma's feet.
  kyrcore::CMeshPoint ptCat[kTargetCount];
  CSimpleObject objPlate;
  CSimpleObject objCatAtFeet;
  kyrmath::Vec3 vFeetPos{0.0f, 0.0f, 0.0f};
  float fFeetTime = 0.0f;
  uint8_t bFeetTurn = 0;
  std::vector<SCatWalker> vWalkers;
  float fFeetAngle = 0.0f;  // radians of the next turn

protected:
  bool IsTakeable(int index) const override { return objTarget[index].bVisible != 0; }
  bool TakeTarget(int index, kyrmath::Vec3& coinFrom) override;
  bool HintPosition(int index, kyrmath::Vec3& at) const override;
  void ResetTargets() override;
  void UpdateAnimations(float dt) override;

private:
  // One walker's frame; false once it has arrived.
  bool Walk(SCatWalker& walker, float dt);
  void LeavePrint(SCatWalker& walker);
  void TurnFeetCat(float dt);
  static float NewFeetAngle();
};

extern CMinigameCat* gMinigameCat;
