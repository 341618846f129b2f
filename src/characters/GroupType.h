#pragma once
// CGroupType: one of the ten looks a customer group can have, a kind of person with a kind of pet. It
// holds what every group of the kind shares: the buyer's and the pet's animations per state with their
// mirrored variants for the left side of a chair, still models, shadows, pick meshes, the layout of the
// markers and pick rectangles, and a few gameplay numbers. Groups keep a pointer to it and draw
// through it. SGroupTypeInfo is the record it is made from: names from the type code, numbers from
// the fixed table below.
#include "base/BuyerTypeIds.h"
#include "core/MString.h"
#include "math/KyrMath.h"
#include "scene/AnimationScenary.h"

#include <cstdint>
#include <memory>

class CObjAnim_Scenary;
class TiXmlElement;
namespace kyrgame {
class CStaticObject3D;
}
namespace kyrcore {
class CMeshTri;
}

constexpr int kGroupTypeCount = kBuyerTypeCount;
constexpr int kBuyerStateCount = 9;    // 0 queue .. 8 read; 9 (leave at once) has no look
constexpr int kAnimalStateCount = 14;  // 0 with owner .. 13
constexpr int kBuyerShadowCount = 5;
constexpr int kAnimalShadowCount = 6;
constexpr int kGoodsKinds = 15;

// The type code of a type index ("SX_W" ...), "" outside 0..9.
const char* GroupTypeCode(int typeIndex);
// 1 for a man, 0 for a woman (0 outside 0..9).
int GroupTypeSex(int typeIndex);

struct SGroupTypeInfo {
  SGroupTypeInfo() { SGroupTypeInfo::Clear(); }
  virtual ~SGroupTypeInfo() = default;
  virtual void Clear();
  // Only clears: the names come from MakeNames and the numbers from the level.
  virtual bool Load(TiXmlElement* e);
  // Every model, shadow and pick-mesh name from the type code; the element is not used.
  void MakeNames(TiXmlElement* e, int typeIndex);
  // The numbers of the fixed per-type table.
  void SetTypeNumbers(int typeIndex);

  MString buyerFile;
  MString buyerStatic[kBuyerStateCount];
  MString buyerAnim[kBuyerStateCount];
  MString buyerSpare[kBuyerStateCount];
  MString buyerShadow[kBuyerShadowCount];
  MString animalFile;
  MString animalStatic[kAnimalStateCount];
  MString animalAnim[kAnimalStateCount];
  MString animalSpare[kAnimalStateCount];
  MString animalExtra[2];
  MString animalShadow[kAnimalShadowCount];
  MString pickFile;
  MString pickNames[3];  // buyer in the queue, pet on a station, pet at the bowl

  float standMarker = 0.0f;
  float sitMarker = 0.0f;
  float animalMarker = 0.0f;
  kyrmath::Rect2 standRect;
  kyrmath::Rect2 sitRect;
  kyrmath::Rect2 animalRect;
  float wishTimeout = 0.0f;  // seconds; 0 = no limit
  float goodsTimeout = 0.0f;
  float meltFactor = 0.0f;  // seconds per half heart at SpeedMelt 1
  float shampooChance = 0.0f;
  float litterChance = 0.0f;
  int workersNeeded = 1;
  int goodsWeights[kGoodsKinds] = {};
  uint8_t specialFood = 0;
};

class CGroupType {
public:
  CGroupType();
  ~CGroupType();
  CGroupType(const CGroupType&) = delete;
  CGroupType& operator=(const CGroupType&) = delete;

  // Loads what it can; parts that fail are logged and left out. Returns true.
  bool Init(const SGroupTypeInfo* info, TiXmlElement* root);
  void Release();
  void LoadTextures();
  void UnloadTextures();
  // True when the state's scenario has ended this call.
  bool UpdateBuyerAnim(float dt, int state, SAnimState* s);
  bool UpdateAnimalAnim(float dt, int state, SAnimState* s);
  void RenderBuyer(const kyrmath::Vec3* pos, int state, const SAnimState* s, bool mirrored, float alpha);
  void RenderAnimal(const kyrmath::Vec3* pos, int state, const SAnimState* s, bool mirrored, float alpha);
  // The pet state whose models draw a pet in `state`: its own, or the one it borrows when it has none;
  // -1 when nothing draws it.
  int AnimalLook(int state) const;
  // The model RenderAnimal draws for a pet in `state` at its animation point s; null when none.
  kyrgame::CStaticObject3D* AnimalFigure(int state, const SAnimState* s, bool mirrored) const;
  void RenderBuyerShadow(const kyrmath::Vec3* pos, int state, bool mirrored);
  void RenderAnimalShadow(const kyrmath::Vec3* pos, int state, bool mirrored, bool useHeight);

  // The animation a state is drawn with (mirrored when asked and present), null when none.
  CObjAnim_Scenary* BuyerAnim(int state, bool mirrored = false) const;
  CObjAnim_Scenary* AnimalAnim(int state, bool mirrored = false) const;

  std::unique_ptr<CAnimationScenary> vBuyerScenario[kBuyerStateCount];
  std::unique_ptr<CObjAnim_Scenary> vBuyerAnim[kBuyerStateCount];    // the "R_" ones where mirrored
  std::unique_ptr<CObjAnim_Scenary> vBuyerAnim_Z[kBuyerStateCount];  // the "L_" ones
  std::unique_ptr<kyrgame::CStaticObject3D> vBuyerStatic[kBuyerStateCount];
  std::unique_ptr<kyrgame::CStaticObject3D> vBuyerShadow[kBuyerShadowCount];
  float fStandMarker = 0.0f;
  float fSitMarker = 0.0f;
  std::unique_ptr<CAnimationScenary> vAnimalScenario[kAnimalStateCount];
  std::unique_ptr<CObjAnim_Scenary> vAnimalAnim[kAnimalStateCount];
  std::unique_ptr<CObjAnim_Scenary> vAnimalAnim_Z[kAnimalStateCount];
  std::unique_ptr<kyrgame::CStaticObject3D> vAnimalStatic[kAnimalStateCount];
  std::unique_ptr<kyrgame::CStaticObject3D> vAnimalShadow[kAnimalShadowCount];
  std::unique_ptr<kyrcore::CMeshTri> pClickBuyer;
  std::unique_ptr<kyrcore::CMeshTri> pClickService;
  std::unique_ptr<kyrcore::CMeshTri> pClickEat;
  float fShampooChance = 0.0f;
  float fLitterChance = 0.0f;
  float fAnimalMarker = 0.0f;
  int nWorkersNeeded = 1;
  float fWishTimeout = 0.0f;
  float fGoodsTimeout = 0.0f;
  float fMeltFactor = 0.0f;
  kyrmath::Rect2 rStand;
  kyrmath::Rect2 rSit;
  kyrmath::Rect2 rAnimal;
  int nGoodsWeights[kGoodsKinds] = {};
  uint8_t bSpecialFood = 0;
};

// The ten types, index = type index; created by the level when it initialises, null where one failed.
extern CGroupType* gGroupTypes[kGroupTypeCount];
