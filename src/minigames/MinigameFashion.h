#pragma once
// CMinigameFashion: the styling game at the style station. Five outfits hang in a wardrobe; the mouse
// over one dresses the customer's pet in it and shows what it is worth (1 to 5 coins, no two alike), and
// a click chooses it. The coins' money becomes the style station's payment for the pet.
#include "minigames/FormMinigame.h"
#include "render/Mesh.h"
#include "scene/SimpleObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kyrgame {
class CTriangleObject3D;
}

// The ten meshes one pet wears: itself, two accessories, three bottoms and four tops.
struct SOutfitSet {
  kyrcore::CMesh base;
  kyrcore::CMesh accs[2];
  kyrcore::CMesh bottoms[3];
  kyrcore::CMesh tops[4];
};

class CMinigameFashion : public CFormMinigame {
public:
  static constexpr int kPetTypes = 10;
  static constexpr int kOutfits = 5;
  static constexpr int kTopKinds = 4;
  static constexpr int kBottomKinds = 3;
  static constexpr int kCopies = 5;  // of each wardrobe piece, one a slot at most
  static constexpr int kColours = 15;
  // 3 before the first game, 0 choosing, 1 chosen (the result plays), 2 over.
  enum { STATE_CHOOSING = 0, STATE_CHOSEN = 1, STATE_END = 2, STATE_IDLE = 3 };

  explicit CMinigameFashion(kyrcore::CCore* core);
  ~CMinigameFashion() override;

  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mState == STATE_END; }
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int) override;
  long AfterLoad(TiXmlElement* form) override;
  int Show() override;
  // Dresses the pet in outfit i and shows its coins; outside 0..4 the pet is undressed.
  void SelectOutfit(int i);
  // The outfit worth the most coins.
  int BestOutfit() const;
  // The first wardrobe slot under the world point, -1 for none.
  int OutfitAt(const kyrmath::Vec3& point) const;

  int mState = STATE_IDLE;
  CSimpleObject mPet;
  CSimpleObject mPreviewBottom;
  CSimpleObject mPreviewTop;
  CSimpleObject mPreviewAcc;
  CSimpleObject mSlotFrames[kOutfits];
  CSimpleObject mSlotTop[kOutfits];
  CSimpleObject mSlotBottom[kOutfits];
  CSimpleObject mSlotAcc[kOutfits];
  kyrcore::CMesh mAccMeshes[2];
  kyrcore::CMesh mBottomMeshes[kBottomKinds * kCopies];
  kyrcore::CMesh mTopMeshes[kTopKinds * kCopies];
  SOutfitSet mOutfitSets[kPetTypes];
  std::unique_ptr<kyrgame::CTriangleObject3D> objClickDress[kOutfits];
  int ID_type = -1;
  int mPreview = -1;
  std::vector<int> mOutfitScore;
  int mOutfitTop[kOutfits] = {};
  int mOutfitBottom[kOutfits] = {};
  int mOutfitAcc[kOutfits] = {};
  kyrmath::Vec4 mTopColour[kOutfits];
  kyrmath::Vec4 mBottomColour[kOutfits];
  kyrmath::Vec4 mAccColour[kOutfits];
  int mHintOutfit = -1;
  int mBestMoney = 0;

private:
  bool LoadMeshes();
  void DealOutfits();
  void Choose();
  void SparkleAt(int outfit);
};

// The outfits' colours (r, g, b, a).
extern const float gOutfitColours[CMinigameFashion::kColours][4];
extern uint8_t gFashionEnd;

extern CMinigameFashion* gMinigameFashion;
