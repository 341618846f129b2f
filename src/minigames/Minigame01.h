#pragma once
// CMinigame01: find the goods. A customer wants an item from the shelf, and the player must find its
// picture among up to twenty pictures scattered over the window, each on its own backing sheet. A find
// earns the item's price (the level then sends the heroine with it); "Ok" gives up. A player who needs
// too long, or who is new to the game, is shown the picture by a sparkle.
#include "minigames/FormMinigame.h"
#include "render/Mesh.h"
#include "scene/RenderObject.h"

#include <cstdint>
#include <memory>

namespace kyrgame {
class CStaticObject3D;
class CTriangleObject3D;
}  // namespace kyrgame

// One picture of the game: a goods or distractor mesh on a backing sheet, picked by its click shape.
// The meshes are the game's, shared into the picture's own objects.
class CGoodsPicture : public CRenderObject {
public:
  CGoodsPicture() = default;
  ~CGoodsPicture() override;
  CGoodsPicture(const CGoodsPicture&) = delete;
  CGoodsPicture& operator=(const CGoodsPicture&) = delete;

  void Release() override;
  float GetDepth() const override { return mPos.y; }
  void Render() override;
  // The picture's click shape under the point (seen from above), with its depth.
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;

  bool Init(kyrcore::CCore* core);
  // Shows the picture with these meshes; false (logged) without a goods mesh.
  bool Set(const kyrcore::CMesh& picture, const kyrcore::CMesh& back, const kyrgame::CTriangleObject3D* click);
  // The sheet and the click shape at the point, the goods mesh just above them.
  void Place(const kyrmath::Vec3& at);

  kyrmath::Vec3 mPos{0.0f, 0.0f, 0.0f};
  std::unique_ptr<kyrgame::CStaticObject3D> pMesh;
  std::unique_ptr<kyrgame::CStaticObject3D> pBack;
  std::unique_ptr<kyrgame::CTriangleObject3D> pClick;
};

class CMinigame01 : public CFormMinigame {
public:
  static constexpr int kGoodsPictures = 12;
  static constexpr int kPictureMeshes = 25;  // the goods, then 13 distractors
  static constexpr int kSheets = 6;
  static constexpr int kMaxPictures = 20;
  enum EState { STATE_SEARCH, STATE_FOUND, STATE_GAVE_UP, STATE_SOLD };

  explicit CMinigame01(kyrcore::CCore* core);
  ~CMinigame01() override;

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  int Show() override;
  long InitModel() override;
  long InitClick() override;

  // The pet type and the goods it wants.
  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mState == STATE_GAVE_UP || mState == STATE_SOLD; }
  // 1 when the goods were found.
  SMinigameOutcome Outcome() const override;

  kyrcore::CMesh objPicture[kPictureMeshes];
  kyrcore::CMesh objPodlozhka[kSheets];
  std::unique_ptr<kyrgame::CTriangleObject3D> objClickPodlozhka[kSheets];
  kyrcore::CMeshPoint ptPos[kSheets];
  int32_t mTargetSlot = 0;
  int32_t mWishGoods = 0;
  int32_t mPictureCount = 0;
  CGoodsPicture mPictures[kMaxPictures];
  int32_t mState = STATE_SEARCH;
  float mVanishTime = 0.0f;
  int32_t mVanishIndex = 0;
  uint8_t bHelp = 0;
  int32_t ID_type = -1;
  float mSearchTime = 0.0f;
  uint8_t bFirstTry = 0;

private:
  void DealPictures(const kyrcore::CMeshPoint& layout);
  void SetPicture(int slot, int mesh);
  void Search(float dt);
  void PickAtMouse();
  void Vanish(float dt);
  void SetSparkle(bool on);
};

extern CMinigame01* gMinigame01;
