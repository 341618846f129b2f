#pragma once
// The three salon rooms: the fixed set of each salon (floor, walls, door, wall panels, curtains, plant,
// window, the waiting area's sofas and armchairs, the goods cabinet with the goods on sale, the table
// under the coffee machine) and what lies outside its window. Most parts come in three design variants;
// the room reads the salon's design record from the profile whenever it draws, so the design screen
// changes a part by changing the record. CShop1 looks onto a still street, CShop2 onto a street with
// traffic, CShop3 onto a canal with boats.
#include "math/KyrMath.h"
#include "scene/RenderList.h"
#include "scene/SimpleObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kyrcore {
class CMeshPoint;
}
namespace kyrgame {
class CStaticObject3D;
class CTriangleObject3D;
}  // namespace kyrgame
struct SRoomState;

using ShopModel = std::unique_ptr<kyrgame::CStaticObject3D>;
using ShopClick = std::unique_ptr<kyrgame::CTriangleObject3D>;

// The names a room loads its parts by; "%d" is the variant counter 1..3, null for a part it lacks.
struct SShopFiles {
  const char* room;  // "Back_0N.KYRM"
  const char* window;
  const char* floor;
  const char* walls;
  const char* door;  // variants 1 and 2 only; variant 0 has no door
  const char* panels;
  const char* curtains;
  const char* plant;
  const char* furniture;  // "Kresla_divany_0N.KYRM"
  const char* sofa;
  const char* armchair;
  const char* table;
  const char* cabinetFile;
  const char* cabinetSmall;
  const char* cabinetBig;
  const char* pointFile;
  const char* clickFile;      // "Back_0N_T.kyrt"
  const char* overlayFile;    // "Back_0N_T.kyrm"
  const char* clickNames[5];  // door, floor, walls, panels, curtains (null: none)
  const char* plantClick;     // "%d" pattern, null without a plant
  const char* sofaClick;
  const char* armchairClick;
};

class CShop {
public:
  static constexpr int kVariants = 3;
  static constexpr int kGoodsCount = 15;

  explicit CShop(const SShopFiles& files);
  virtual ~CShop();
  CShop(const CShop&) = delete;
  CShop& operator=(const CShop&) = delete;

  virtual bool InitClicks();
  virtual void InitRenderSettings();
  virtual void Release();
  virtual bool Init();
  virtual void Render();
  virtual void Update(float dt, const kyrmath::Vec3* mouse);
  virtual bool SetGoods(const int goods[kGoodsCount]);
  virtual void ClearGoods();
  virtual void LoadTextures();
  virtual void UnloadTextures();
  virtual void LoadDesignTextures();
  virtual void UnloadUnusedDesigns();
  virtual void SetDesign(SRoomState* state);
  virtual void ResetExtras();
  virtual void RenderDesignParts();
  virtual void RenderExtras();
  virtual bool LoadGoods();
  virtual void OnClick(float dt, const kyrmath::Vec3* mouse);

  ShopModel objDveri[kVariants];
  ShopModel objPol[kVariants];
  ShopModel objStena[kVariants];
  ShopModel objPaneli[kVariants];
  ShopModel objShtora[kVariants];
  ShopModel objPlant[kVariants];
  ShopModel objDivan[kVariants];
  ShopModel objKreslo[kVariants];
  ShopModel objWindow;
  CSimpleObject objShkafSmall;
  CSimpleObject objShkafBig;
  CSimpleObject objStol;
  int nTovar[kGoodsCount];
  SRoomState* pRoomState = nullptr;  // the profile's design record of this salon, not owned
  // The three furniture places: [1] always a sofa, [0] the second place, [2] the third.
  kyrmath::Vec3 vSeatPos[3];
  uint8_t bFurniture = 1;
  // The big cabinet is drawn though the salon has the small one: the workshop's preview of it.
  uint8_t bBigCabinetPreview = 0;
  CSimpleObject objPolochka;
  CSimpleObject objDveriSel;
  CSimpleObject objPolSel;
  CSimpleObject objStenaSel;
  CSimpleObject objPaneliSel;
  CSimpleObject objKresloPlace[kVariants][2];
  CSimpleObject objDivanPlace[kVariants][3];
  uint8_t bPlaceShown[5] = {};  // sofa places 0..2, armchair places 0..1
  ShopClick objDveri_Click;
  ShopClick objPol_Click;
  ShopClick objStena_Click;
  ShopClick objPaneli_Click;
  ShopClick objShtora_Click;
  ShopClick objPlant_Click[kVariants];
  ShopClick objDivan_Click[3];
  ShopClick objKreslo_Click[2];
  std::unique_ptr<kyrcore::CMeshPoint> ptShkafSmall;
  std::unique_ptr<kyrcore::CMeshPoint> ptShkafBig;
  CRenderList listTovar;
  CSimpleObject objGoods[kGoodsCount];

protected:
  // The design indexes and the seat count as the room may use them: out-of-range values of a damaged
  // profile are brought into range here.
  struct SDesign {
    int floor = 0, walls = 0, door = 0, panels = 0, curtains = 0, furniture = 0, plant = 0, seats = 2;
    bool bigCabinet = false;
  };
  SDesign Design() const;
  // Every variant model of a room part, in one list for the texture calls.
  std::vector<kyrgame::CStaticObject3D*> AllParts() const;
  std::vector<kyrgame::CStaticObject3D*> ShownParts() const;
  void RenderFurniture(const SDesign& d);
  // The room's models, cabinets, click meshes, render settings and goods, after its outside.
  bool InitRoom();

  const SShopFiles& mFiles;
  // Room 1's big cabinet is a plain cupboard with no shelves, so it has no shelf points to look for.
  bool mBigCabinetShelves = true;

private:
  bool LoadParts();
  bool LoadFurniture();
  void LoadCabinets();
};

// Room 1: a still street behind the window.
class CShop1 : public CShop {
public:
  CShop1();
  ~CShop1() override;
  bool Init() override;
  void Release() override;
  void LoadTextures() override;
  void UnloadTextures() override;
  void LoadDesignTextures() override;
  void RenderExtras() override;

  ShopModel objStreet;
};

// Room 2: a street in three layers with one car on each lane.
class CShop2 : public CShop {
public:
  static constexpr int kCars = 9;

  CShop2();
  ~CShop2() override;
  bool Init() override;
  void Release() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  void LoadTextures() override;
  void UnloadTextures() override;
  void LoadDesignTextures() override;
  void ResetExtras() override;
  void RenderExtras() override;

  ShopModel objStreet[3];
  CSimpleObject objCarLR[kCars];
  CSimpleObject objCarRL[kCars];
  int nCarLR = -1;
  int nCarRL = -1;
  kyrmath::Vec3 vCarLR{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 vCarRL{0.0f, 0.0f, 0.0f};

private:
  void ExtraTextures(bool load);
};

// Room 3: a canal in two layers with five boats.
class CShop3 : public CShop {
public:
  static constexpr int kBoats = 5;

  CShop3();
  ~CShop3() override;
  bool Init() override;
  void Release() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  void LoadTextures() override;
  void UnloadTextures() override;
  void LoadDesignTextures() override;
  void ResetExtras() override;
  void RenderExtras() override;

  std::vector<int> vBoatOrder;
  CSimpleObject objBack[2];
  CSimpleObject objBoatLR[kBoats];
  CSimpleObject objBoatRL[kBoats];
  kyrmath::Vec3 vBoatStart[kBoats];
  kyrmath::Vec3 vBoatEnd[kBoats];
  float fBoatProgress[kBoats] = {};
  float fBoatWait[kBoats] = {};
  uint8_t bBoatDir[kBoats] = {};

private:
  void ExtraTextures(bool load);
  void DrawWaits();
};

// The rooms of tiers 0, 1 and 2; created by the game at start-up.
extern CShop* gShops[3];
// The salon tier: 0 for levels 1-16, 1 for 17-32, 2 for 33-48.
extern int gRoomTier;
// Always gShops[gRoomTier].
extern CShop* gCurrentShop;
