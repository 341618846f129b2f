#pragma once
// CMinigame02: the price tags. A customer asks for a bag of goods without saying what; two to four
// price tags with goods from the shelves stand around a dial, and an arrow swings over the dial's
// sectors, one sector per tag. A click stops it: the tag under it is what the customer buys, and the
// dearest is the right choice. The level then sends the heroine with the item and takes its price.
#include "minigames/FormMinigame.h"
#include "render/Font.h"
#include "scene/RenderList.h"
#include "scene/SimpleObject.h"

#include <cstdint>

// One price tag: its goods, the price shown under them and where it stands.
struct STsennik {
  int32_t goods = -1;
  int32_t price = 0;
  kyrmath::Vec3 pos{0.0f, 0.0f, 0.0f};
  MString text;
  // The price's box on the screen, in pixels.
  kyrmath::Rect2 textRect;
  kyrgame::SInitInfoText textInfo;
  CSimpleObject model;
};

class CMinigame02 : public CFormMinigame {
public:
  static constexpr int kMaxTags = 4;
  static constexpr int kShopGoods = 15;
  static constexpr int kGoodsModels = 12;
  static constexpr int kDials = 3;    // of 2, 3 and 4 sectors
  static constexpr int kVariants = 4;  // colours A to D
  enum EState { STATE_SWINGING, STATE_CHOSEN, STATE_ENDED };

  explicit CMinigame02(kyrcore::CCore* core);
  ~CMinigame02() override;

  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  long ReInit(const kyrmath::Rect2* rect) override;
  long AfterLoad(TiXmlElement* form) override;
  void RenderModels() override;
  void RenderGUI() override;
  int Show() override;
  long InitInterface(TiXmlElement* form) override;

  void SetCustomer(int buyerType, int param) override;
  bool HasEnded() const override { return mState == STATE_ENDED; }
  // The goods of the chosen tag, -1 none.
  SMinigameOutcome Outcome() const override;
  // The goods on the shelves (ids 0..11), in shelf order.
  void SetShopGoods(const int* goods, int count);

  kyrcore::CFont FontPrice;
  int32_t mTagCount = 2;
  STsennik mTags[kMaxTags];
  float mStateTime = 0.0f;
  int32_t nTovarCurrent = 0;
  int32_t mShopGoods[kShopGoods];
  int32_t mChosen = -1;
  int32_t mState = -1;
  CSimpleObject mGoodsModels[kShopGoods];
  CSimpleObject mArrow;
  float mArrowSpeed = 0.0f;
  float mArrowAngle = 0.0f;
  float mSectorAngle = 0.0f;
  float mSwingLimit = 0.0f;
  CSimpleObject mCorners[kDials];
  // The sectors of the dial of n sectors: mSectors[n - 2][sector][variant].
  CSimpleObject mSectors[kDials][kMaxTags][kVariants];
  CRenderList* pSorter = nullptr;
  CRenderList mDialLists[kDials];
  int32_t ID_type = -1;
  int32_t mMaxPrice = 0;

private:
  int ChooseTagCount() const;
  void ColourSectors();
  void DealGoods();
  void LayoutTag(STsennik& tag);
  int DearestTag() const;
  void StartSparkle();
  void Swing(float dt);
  void Choose(int tag);
  void DrawPrice(const STsennik& tag);
};

extern CMinigame02* gMinigame02;
