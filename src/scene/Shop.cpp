/*
 * Loads all variants of a salon room's parts, draws the ones the current room state picks and lets
 * clicks step through them. Design turns that state into clamped indices, and drawing, clicking,
 * goods and texture loading all go through it. The three rooms at the end supply a table of names
 * and their own view outside; their Init runs the base Init, loads that view and then calls
 * InitRoom. Models that a room lacks stay null and are skipped wherever they are used.
 */
#include "scene/Shop.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "base/Sounds.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "game/MouseCursor.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "render/Mesh.h"
#include "render/RenderSystem.h"
#include "scene/PositionObject.h"
#include "sound/Sound.h"

#include <algorithm>
#include <string>

CShop* gShops[3] = {};
int gRoomTier = 0;
CShop* gCurrentShop = nullptr;

namespace {

constexpr const char* kSource = "Source\\Shop";
constexpr int kCursorHand = 9;
// Added to the height of a cabinet point: a point at height 0 puts its item at 6.55, just above
// the cabinet's 6.4, so the item covers it.
constexpr float kGoodsRaise = 6.55f;
// Room part heights: the order in which the parts cover each other.
constexpr float kFloorY = 3.5f, kWallsY = 4.0f, kDoorY = 4.2f, kPanelsY = 4.5f, kWindowY = 5.0f;
constexpr float kCurtainsY = 5.5f, kShelfY = 5.7f, kPlantY = 5.9f, kCabinetY = 6.4f;

// The goods item of each slot's model in "Tovary.KYRM".
const char* const kGoodsModels[CShop::kGoodsCount] = {
    "Bantik",      "Myshka",      "Tor",    "Kostochka", "Myachik_1",  "Myachik_2",  "Osheinik_B1", "Osheinik_B2",
    "Osheinik_A1", "Osheinik_A2", "Svinka", "Utochka",   "Meal_myaso", "Meal_zerno", "Meal_trava"};

// The pattern needs exactly one %d: "Pol_01_%d" with 2 gives "Pol_01_2". Callers test for a null
// pattern first.
std::string Variant(const char* pattern, int counter) {
  MString name;
  name.Format(pattern, counter);
  return name.c_str();
}

// A room model on the global core at the part's height, keeping the file's X and Z.
ShopModel LoadPart(const char* file, const std::string& name, float y, int a = 1, int b = 0) {
  ShopModel model = std::make_unique<kyrgame::CStaticObject3D>(gCore);
  // A failure is not reported here; the caller gets null and reports it under the part's own text.
  if (model->LoadModel(file, name.c_str(), a, b, 0, 0) < 0) return nullptr;
  model->SetRender2D(1);
  kyrmath::Vec3 p = model->GetPosition();
  // A negative y means that the height from the file is kept, as the furniture asks for.
  if (y >= 0.0f) p.y = y;
  model->SetPosition(p);
  return model;
}

// Unlike LoadPart it reports a failure itself, because a missing click mesh does not stop the room
// from loading: Hit counts null as a miss.
ShopClick LoadClick(const char* file, const char* name, const char* error) {
  ShopClick click = std::make_unique<kyrgame::CTriangleObject3D>(gCore);
  if (click->LoadModel(file, name, 1, 2) >= 0) return click;
  kyrcore::Report(kSource, __LINE__, error);
  return nullptr;
}

void RenderModel(kyrgame::CStaticObject3D* model) {
  if (model) model->Render();
}

// The soft, light-adding look of curtains, plants and the design screen's furniture. The sub-meshes
// keep their colours: an unlit mesh is drawn in its own colour, and black would hide it.
void SetMeshRenderSetting(kyrgame::CStaticObject3D* model, int id) {
  if (!model || id < 0) return;
  kyrcore::CMesh& mesh = model->GetMesh();
  for (int i = 0; i < mesh.GetSubMeshCount(); ++i) {
    kyrcore::CSubMesh sub;
    if (mesh.GetSubMesh(i, sub) < 0) continue;
    // sub is a local copy, so the change takes effect only when it is written back with
    // SetSubMesh.
    sub.RenderSetingID = id;
    mesh.SetSubMesh(i, sub);
  }
}

bool Hit(const kyrgame::CTriangleObject3D* click, const kyrmath::Vec3& mouse) {
  float depth = 0.0f;
  return click && click->PickOrthoPointY(mouse, depth) != 0;
}

// Null entries are allowed, so callers can pass whole arrays without checking which variants the
// room has.
void Textures(const std::vector<kyrgame::CStaticObject3D*>& models, bool load) {
  for (kyrgame::CStaticObject3D* m : models) {
    if (!m) continue;
    if (load) {
      m->LoadTextureMesh();
    } else {
      m->UnLoadTextureMesh();
    }
  }
}

}  // namespace

CShop::CShop(const SShopFiles& files) : mFiles(files) {
  // -1 marks an empty slot; SetGoods skips it.
  std::fill(std::begin(nTovar), std::end(nTovar), -1);
  for (kyrmath::Vec3& p : vSeatPos) p = kyrmath::Vec3(0.0f, 0.0f, 0.0f);
}

// By the time this runs the derived room is already destroyed, so each class releases its own
// models in its own destructor and this call covers the shared part.
CShop::~CShop() { CShop::Release(); }

// Loads only the shelf, which every room shares, and succeeds even without it. The rooms ignore
// the result and go on with their outside view.
bool CShop::Init() {
  objPolochka.LoadModel2D(gCore, "Polochka_01.KYRM", "Polochka_01");
  if (objPolochka.pModel) {
    const kyrmath::Vec3 p = objPolochka.GetPosition();
    objPolochka.SetPosition(p.x, kShelfY, p.z);
  }
  return true;
}

// The room's own models, after the shelf and the outside.
bool CShop::LoadParts() {
  const char* file = mFiles.room;
  objWindow = LoadPart(file, mFiles.window, kWindowY);
  if (!objWindow) {
    kyrcore::Report(kSource, __LINE__, "Init objWindow");
    return false;
  }
  struct SPart {
    ShopModel* models;
    const char* pattern;
    float y;
    const char* error;
  } parts[] = {{objPol, mFiles.floor, kFloorY, "Init objPol"},
               {objStena, mFiles.walls, kWallsY, "Init objStena"},
               {objDveri, mFiles.door, kDoorY, "Init objDveri"},
               {objPaneli, mFiles.panels, kPanelsY, "Init objPaneli"},
               {objShtora, mFiles.curtains, kCurtainsY, "Init objShtora"},
               {objPlant, mFiles.plant, kPlantY, "Init objPlant"}};
  for (const SPart& part : parts) {
    // A null pattern leaves all variants of the part null. Rooms 2 and 3 have no separate door
    // models, and only room 3 has plants.
    if (!part.pattern) continue;
    // The door's variant 0 is the room without a door.
    for (int i = part.models == objDveri ? 2 : 1; i <= kVariants; ++i) {
      // Mesh names count from 1 and the arrays from 0, so index 0 holds "Pol_01_1". For the door
      // the loop starts at 2 and index 0 stays null, which draws nothing.
      part.models[i - 1] = LoadPart(file, Variant(part.pattern, i), part.y);
      if (!part.models[i - 1]) {
        kyrcore::Report(kSource, __LINE__, part.error);
        // The first failure ends the loading; parts loaded so far stay owned until Release.
        return false;
      }
    }
  }
  return LoadFurniture();
}

bool CShop::LoadFurniture() {
  for (int i = 1; i <= kVariants; ++i) {
    const std::string sofa = Variant(mFiles.sofa, i);
    // The height is left as it is in the file because RenderFurniture positions the model before
    // each drawing.
    objDivan[i - 1] = LoadPart(mFiles.furniture, sofa, -1.0f, 0, 1);
    if (!objDivan[i - 1]) {
      kyrcore::Report(kSource, __LINE__, "Init objDivan");
      return false;
    }
    // The design screen needs each seat as an object of its own, since several show at once at
    // their own places. They use the same mesh as the room's sofa above.
    for (CSimpleObject& place : objDivanPlace[i - 1]) place.LoadModel2D(gCore, mFiles.furniture, sofa.c_str());
    const std::string armchair = Variant(mFiles.armchair, i);
    objKreslo[i - 1] = LoadPart(mFiles.furniture, armchair, -1.0f, 0, 1);
    if (!objKreslo[i - 1]) {
      kyrcore::Report(kSource, __LINE__, "Init objKreslo");
      return false;
    }
    for (CSimpleObject& place : objKresloPlace[i - 1])
      place.LoadModel2D(gCore, mFiles.furniture, armchair.c_str());
  }
  return true;
}

// The order matters: InitRenderSettings works on the models of LoadParts and asks whether
// InitClicks has loaded an overlay, so it comes after both. ClearGoods comes last to hide the
// goods just loaded. Only a failure in LoadParts makes the room fail; the later steps report and
// carry on.
bool CShop::InitRoom() {
  if (!LoadParts()) return false;
  LoadCabinets();
  InitClicks();
  InitRenderSettings();
  LoadGoods();
  ClearGoods();
  return true;
}

void CShop::LoadCabinets() {
  objStol.LoadModel(gCore, "kofe.KYRM", mFiles.table, 0, 0, 0, 0, 1);
  // The table stands on the floor; its depth follows from where it stands.
  constexpr float kTableX = -5.5f, kTableZ = -1.0f;
  // FloorDepth(-1) is 11.05 + 12 * 0.92115384, about 22.1. Neither Render nor RenderDesignParts
  // draws the table; it is only loaded and placed here.
  objStol.SetPosition(kTableX, FloorDepth(kTableZ), kTableZ);
  struct SCabinet {
    CSimpleObject* object;
    std::unique_ptr<kyrcore::CMeshPoint>* points;
    const char* name;
    const char* error;
  } cabinets[] = {{&objShkafSmall, &ptShkafSmall, mFiles.cabinetSmall, "Init ptShkafSmall"},
                  {&objShkafBig, &ptShkafBig, mFiles.cabinetBig, "Init ptShkafBig"}};
  for (const SCabinet& c : cabinets) {
    // Room 3 names no small cabinet, so its model and its points both stay empty.
    if (!c.name) continue;
    c.object->LoadModel(gCore, mFiles.cabinetFile, c.name, 1, 0, 0, 0, 1);
    const kyrmath::Vec3 p = c.object->GetPosition();
    c.object->SetPosition(p.x, kCabinetY, p.z);
    // Room 1 has a big cabinet without shelf points. With ptShkafBig null, SetGoods records the
    // goods but shows none of them.
    if (c.points == &ptShkafBig && !mBigCabinetShelves) continue;
    *c.points = std::make_unique<kyrcore::CMeshPoint>();
    if (gCore->GetRender()->LoadMesh(mFiles.pointFile, **c.points, c.name) < 0) {
      kyrcore::Report(kSource, __LINE__, c.error);
      // An unloaded point mesh is dropped, so SetGoods sees null instead of reading points from
      // it.
      c.points->reset();
    }
  }
}

// Gives true whatever was loaded; a part whose mesh is missing simply cannot be clicked.
bool CShop::InitClicks() {
  const char* file = mFiles.clickFile;
  // The order has to match errors below and clickNames in the room tables: door, floor, walls,
  // panels, curtains. All three are read with the same index.
  ShopClick* clicks[5] = {&objDveri_Click, &objPol_Click, &objStena_Click, &objPaneli_Click, &objShtora_Click};
  const char* errors[5] = {"Init objDveri_Click", "Init objPol_Click", "Init objStena_Click",
                           "Init objPaneli_Click", "Init objShtora_Click"};
  for (int i = 0; i < 5; ++i)
    if (mFiles.clickNames[i]) *clicks[i] = LoadClick(file, mFiles.clickNames[i], errors[i]);
  if (mFiles.plantClick)
    for (int i = 0; i < kVariants; ++i)
      objPlant_Click[i] = LoadClick(file, Variant(mFiles.plantClick, i + 1).c_str(), "Init objPlant_Click");
  // All sofa places load the same mesh but get separate objects, so that each place is tested by
  // itself; the armchairs do the same.
  for (ShopClick& click : objDivan_Click) click = LoadClick(file, mFiles.sofaClick, "Init objDivan_Click");
  for (ShopClick& click : objKreslo_Click) click = LoadClick(file, mFiles.armchairClick, "Init objKreslo_Click");
  // The overlays of the design screen, by the click meshes' names; the room never draws them.
  CSimpleObject* overlays[4] = {&objDveriSel, &objPolSel, &objStenaSel, &objPaneliSel};
  // Only the first four names are used: the curtains, fifth in the table, have no overlay.
  for (int i = 0; i < 4; ++i)
    if (mFiles.clickNames[i]) overlays[i]->LoadModel2D(gCore, mFiles.overlayFile, mFiles.clickNames[i]);
  return true;
}

void CShop::InitRenderSettings() {
  const int id = gCore->GetRender()->GetRenderSetingID("MT_TEXTURE_ALPHA_ADD_SMOOTH");
  if (id < 0) {
    kyrcore::Report(kSource, __LINE__, "Cant find MT_TEXTURE_ALPHA_ADD_SMOOTH");
    // Without the setting the models keep the look from their files.
    return;
  }
  for (int i = 0; i < kVariants; ++i) {
    SetMeshRenderSetting(objShtora[i].get(), id);
    SetMeshRenderSetting(objPlant[i].get(), id);
    // The place models get the added-light look, while objDivan and objKreslo, which the room
    // itself draws, keep theirs.
    for (CSimpleObject& place : objDivanPlace[i]) SetMeshRenderSetting(place.pModel, id);
    for (CSimpleObject& place : objKresloPlace[i]) SetMeshRenderSetting(place.pModel, id);
  }
  // Parts without an overlay model show their own selection.
  const std::pair<ShopModel*, const CSimpleObject*> parts[] = {
      {objDveri, &objDveriSel}, {objPol, &objPolSel}, {objStena, &objStenaSel}, {objPaneli, &objPaneliSel}};
  for (const auto& [models, overlay] : parts)
    if (!overlay->pModel)
      for (int i = 0; i < kVariants; ++i) SetMeshRenderSetting(models[i].get(), id);
}

// Runs more than once for a room: the derived destructor reaches it through its own Release, and
// the base destructor calls it again. Each step therefore has to bear being repeated.
void CShop::Release() {
  for (ShopModel* part : {objDveri, objPol, objStena, objPaneli, objShtora, objPlant, objDivan, objKreslo})
    for (int i = 0; i < kVariants; ++i) part[i].reset();
  objWindow.reset();
  for (ShopClick* click : {&objDveri_Click, &objPol_Click, &objStena_Click, &objPaneli_Click, &objShtora_Click})
    click->reset();
  for (ShopClick& click : objPlant_Click) click.reset();
  for (ShopClick& click : objDivan_Click) click.reset();
  for (ShopClick& click : objKreslo_Click) click.reset();
  ptShkafSmall.reset();
  ptShkafBig.reset();
  for (CSimpleObject* o : {&objPolochka, &objDveriSel, &objPolSel, &objStenaSel, &objPaneliSel}) o->Release();
  for (int i = 0; i < kVariants; ++i) {
    for (CSimpleObject& place : objDivanPlace[i]) place.Release();
    for (CSimpleObject& place : objKresloPlace[i]) place.Release();
  }
  // The list does not check for doubles, so without this a later LoadGoods would enter each item
  // twice.
  listTovar.Clear();
  for (CSimpleObject& goods : objGoods) goods.Release();
}

// The one place that reads the room state for display. Without a state it gives the defaults of
// SDesign. Indices are clamped, so a stored -1 acts as variant 0 and no array is read outside its
// range.
CShop::SDesign CShop::Design() const {
  SDesign d;
  if (!pRoomState) return d;
  auto variant = [](int index) { return std::clamp(index, 0, kVariants - 1); };
  d.floor = variant(pRoomState->mFloor);
  d.walls = variant(pRoomState->mWalls);
  d.door = variant(pRoomState->mDoor);
  d.panels = variant(pRoomState->mPanels);
  d.curtains = variant(pRoomState->mCurtains);
  d.furniture = variant(pRoomState->mFurniture);
  d.plant = variant(pRoomState->mPlant);
  // RenderFurniture knows layouts for 2 to 6 seats only; a count of 0 is shown as 2 and a count of
  // 9 as 6.
  d.seats = std::clamp(pRoomState->mSeatCount, 2, 6);
  // The preview flag shows the big cabinet without changing the stored state.
  d.bigCabinet = pRoomState->mCabinetKind != 0 || bBigCabinetPreview;
  return d;
}

void CShop::RenderFurniture(const SDesign& d) {
  // Seats: 2 one sofa, 3 a sofa and an armchair, 4 two sofas, 5 two sofas and an armchair, 6 three sofas.
  kyrgame::CStaticObject3D* sofa = objDivan[d.furniture].get();
  kyrgame::CStaticObject3D* armchair = objKreslo[d.furniture].get();
  // One model serves several seats: it is moved and drawn at once, then moved again for the next.
  // Its position afterwards is just that of the last seat drawn.
  auto drawAt = [](kyrgame::CStaticObject3D* model, const kyrmath::Vec3& p) {
    if (!model) return;
    model->SetPosition(p);
    model->Render();
  };
  // Place 1 always holds a sofa. Place 0 has an armchair at 3 seats and a sofa from 4 on; place 2
  // has an armchair at 5 and a sofa at 6. Five seats thus draw sofas at 1 and 0 and an armchair at
  // 2.
  drawAt(sofa, vSeatPos[1]);
  if (d.seats > 3) drawAt(sofa, vSeatPos[0]);
  if (d.seats > 5) drawAt(sofa, vSeatPos[2]);
  if (d.seats == 3) drawAt(armchair, vSeatPos[0]);
  if (d.seats == 5) drawAt(armchair, vSeatPos[2]);
}

void CShop::Render() {
  // The view outside comes first so that the room's parts cover it; what follows goes up through
  // the part heights, from floor to cabinet.
  RenderExtras();
  const SDesign d = Design();
  RenderModel(objPol[d.floor].get());
  RenderModel(objStena[d.walls].get());
  RenderModel(objDveri[d.door].get());
  // Panels with the same index as the walls are left out. ShownParts makes the same test when it
  // picks textures, so the two have to change together.
  if (d.panels != d.walls) RenderModel(objPaneli[d.panels].get());
  RenderModel(objWindow.get());
  RenderModel(objShtora[d.curtains].get());
  objPolochka.Render();
  RenderModel(objPlant[d.plant].get());
  if (bFurniture) RenderFurniture(d);
  if (d.bigCabinet) {
    objShkafBig.Render();
  } else {
    objShkafSmall.Render();
  }
  // In the workshop state the goods are not drawn with the room; the cabinet itself still is.
  if (gCurrentState != kStateWorkshop) listTovar.RenderAll();
}

// Differs from Render in that it leaves out the outside view, shelf, cabinets and goods, draws the
// panels even when they match the walls, and takes the seats from bPlaceShown instead of the seat
// count.
void CShop::RenderDesignParts() {
  const SDesign d = Design();
  RenderModel(objPol[d.floor].get());
  RenderModel(objStena[d.walls].get());
  RenderModel(objDveri[d.door].get());
  RenderModel(objPaneli[d.panels].get());
  RenderModel(objWindow.get());
  RenderModel(objShtora[d.curtains].get());
  RenderModel(objPlant[d.plant].get());
  // bPlaceShown holds the three sofa places first, at 0 to 2, and the two armchair places after
  // them, at 3 and 4. OnClick uses the same numbering.
  for (int p = 0; p < 3; ++p)
    if (bPlaceShown[p]) objDivanPlace[d.furniture][p].Render();
  for (int p = 0; p < 2; ++p)
    if (bPlaceShown[3 + p]) objKresloPlace[d.furniture][p].Render();
}

// The base room has nothing that moves. These three do nothing so that a room overrides only what
// its outside view needs.
void CShop::Update(float, const kyrmath::Vec3*) {}
void CShop::ResetExtras() {}
void CShop::RenderExtras() {}
// Keeps the pointer, not a copy: OnClick writes new choices straight into this state, so it has to
// outlive its use here. Null is allowed and gives the default design.
void CShop::SetDesign(SRoomState* state) { pRoomState = state; }

// Hovering over a part shows the hand cursor; a press also moves that part to its next variant.
// The first part hit wins, so the tests run from the furniture and the plant back to the walls and
// the floor.
void CShop::OnClick(float, const kyrmath::Vec3* mouse) {
  if (!mouse || !pRoomState) return;
  const bool pressed = gInputSys && gInputSys->IsButton(0, 1);
  const SDesign d = Design();
  int32_t* hit = nullptr;
  // All five places point at the same index, so one click changes every sofa and armchair
  // together.
  for (int p = 0; p < 3 && !hit; ++p)
    if (bPlaceShown[p] && Hit(objDivan_Click[p].get(), *mouse)) hit = &pRoomState->mFurniture;
  for (int p = 0; p < 2 && !hit; ++p)
    if (bPlaceShown[3 + p] && Hit(objKreslo_Click[p].get(), *mouse)) hit = &pRoomState->mFurniture;
  // The click mesh is the one of the variant on show, and a variant without a model cannot be hit.
  if (!hit && objPlant[d.plant] && Hit(objPlant_Click[d.plant].get(), *mouse)) hit = &pRoomState->mPlant;
  // The order decides between overlapping meshes: the door, curtains and panels are asked before
  // the walls behind them.
  const std::pair<const ShopClick*, int32_t*> parts[] = {{&objDveri_Click, &pRoomState->mDoor},
                                                         {&objShtora_Click, &pRoomState->mCurtains},
                                                         {&objPaneli_Click, &pRoomState->mPanels},
                                                         {&objStena_Click, &pRoomState->mWalls},
                                                         {&objPol_Click, &pRoomState->mFloor}};
  for (const auto& [click, index] : parts)
    if (!hit && Hit(click->get(), *mouse)) hit = index;
  if (!hit) return;
  if (gMouseCursor) gMouseCursor->SetTexture(kCursorHand);
  // Past this point the variant steps on and the last one wraps to the first. Clamping comes
  // before the step: a stored -1 counts as 0 and becomes 1.
  if (!pressed) return;
  if (kyrsound::CSound* sound = gSounds[kSoundClickPredmet]) {
    // Stopped first so that quick clicks restart the sound.
    sound->Stop(0.0f);
    sound->Play(1, 0.0f);
  }
  *hit = (std::clamp(*hit, 0, kVariants - 1) + 1) % kVariants;
}

bool CShop::LoadGoods() {
  for (int k = 0; k < kGoodsCount; ++k) {
    objGoods[k].LoadModel2D(gCore, "Tovary.KYRM", kGoodsModels[k]);
    // The list holds plain pointers to members of this object. The index in objGoods is the item
    // number used by SetGoods, while sorting changes only the order inside the list.
    listTovar.Add(&objGoods[k]);
  }
  return true;
}

// Empties the slots and hides the items; they remain loaded and stay in the draw list.
void CShop::ClearGoods() {
  std::fill(std::begin(nTovar), std::end(nTovar), -1);
  for (CSimpleObject& goods : objGoods) goods.bVisible = 0;
}

// The index in goods is the shelf slot and the value the item: goods[2] = 5 puts Myachik_2 on
// point 2. Clearing comes first, so a null array leaves an empty cabinet.
bool CShop::SetGoods(const int goods[kGoodsCount]) {
  ClearGoods();
  if (!goods) {
    kyrcore::Report(kSource, __LINE__, "Null pointer tovar");
    return false;
  }
  std::copy(goods, goods + kGoodsCount, nTovar);
  // The points belong to the cabinet shown now. After a change of cabinet SetGoods has to run
  // again, or the items stay at the places of the old one.
  const kyrcore::CMeshPoint* points = Design().bigCabinet ? ptShkafBig.get() : ptShkafSmall.get();
  // A cabinet without points is no error: the slots are recorded and nothing is shown.
  if (!points) return true;
  // Slots beyond the last point of the cabinet are recorded but not shown.
  const int count = std::min(points->GetCountPoint(), static_cast<int>(kGoodsCount));
  for (int k = 0; k < count; ++k) {
    const int item = nTovar[k];
    if (item < 0 || item >= kGoodsCount) continue;
    const kyrmath::Vec3 p = points->GetPoint(k, 1);
    // Each item has a single object, so an item named in two slots ends up at the later one.
    objGoods[item].SetPosition(p.x, p.y + kGoodsRaise, p.z);
    objGoods[item].bVisible = 1;
  }
  // The heights have just changed, and RenderAll draws in list order, so the list is sorted again.
  listTovar.SortByDepth();
  return true;
}

// May contain nulls for parts the room lacks. The shelf, the goods and the design screen's place
// models are not in it, so the texture calls below leave them alone.
std::vector<kyrgame::CStaticObject3D*> CShop::AllParts() const {
  std::vector<kyrgame::CStaticObject3D*> all = {objWindow.get(), objStol.pModel, objShkafSmall.pModel,
                                                objShkafBig.pModel};
  for (const ShopModel* part : {objDveri, objPol, objStena, objPaneli, objShtora, objPlant, objDivan, objKreslo})
    for (int i = 0; i < kVariants; ++i) all.push_back(part[i].get());
  return all;
}

// The parts of the current design, for loading textures without the other variants. Both cabinets
// are included whichever one is chosen, and both kinds of furniture whatever the seat count.
std::vector<kyrgame::CStaticObject3D*> CShop::ShownParts() const {
  const SDesign d = Design();
  std::vector<kyrgame::CStaticObject3D*> shown = {objWindow.get(),
                                                  objPol[d.floor].get(),
                                                  objStena[d.walls].get(),
                                                  objDveri[d.door].get(),
                                                  objShtora[d.curtains].get(),
                                                  objPlant[d.plant].get(),
                                                  objDivan[d.furniture].get(),
                                                  objKreslo[d.furniture].get(),
                                                  objStol.pModel,
                                                  objShkafSmall.pModel,
                                                  objShkafBig.pModel};
  if (d.panels != d.walls) shown.push_back(objPaneli[d.panels].get());
  return shown;
}

void CShop::LoadTextures() { Textures(AllParts(), true); }
void CShop::UnloadTextures() { Textures(AllParts(), false); }
void CShop::LoadDesignTextures() { Textures(ShownParts(), true); }

// Unloads the textures of the variants not chosen at the moment of the call. The window, the table
// and the cabinets have no variants and are not touched. The chosen panels are kept even if Render
// leaves them out.
void CShop::UnloadUnusedDesigns() {
  const SDesign d = Design();
  std::vector<kyrgame::CStaticObject3D*> unused;
  const std::pair<const ShopModel*, int> parts[] = {
      {objPol, d.floor},       {objStena, d.walls}, {objDveri, d.door},      {objPaneli, d.panels},
      {objShtora, d.curtains}, {objPlant, d.plant}, {objDivan, d.furniture}, {objKreslo, d.furniture}};
  for (const auto& [models, shown] : parts)
    for (int i = 0; i < kVariants; ++i)
      if (i != shown) unused.push_back(models[i].get());
  Textures(unused, false);
}

// ---- the three rooms ----

namespace {

// The entries are matched to the fields by position alone, and nearly all are strings, so two
// swapped names would still compile. A null entry means that the room has no such part.
const SShopFiles kRoom1 = {"Back_01.KYRM",
                           "Okna_01",
                           "Pol_01_%d",
                           "Steny_01_%d",
                           "Dveri_01_%d",
                           "Plitki_01_%d",
                           "Shtory_01_%d",
                           nullptr,
                           "Kresla_divany_01.KYRM",
                           "Divan_01_%d",
                           "Kreslo_01_%d",
                           "stol01",
                           "shkaf01.KYRM",
                           "shkaf01A",
                           "shkaf01B",
                           "shkaf01.KYRP",
                           "Back_01_T.kyrt",
                           "Back_01_T.kyrm",
                           {"Dveri_01", "Pol_01", "Steny_01", "Plitki_01", "Shtory_01"},
                           nullptr,
                           "Divan_01",
                           "Kreslo_01"};
// The door's pattern and its click name are both null: the room offers no door to draw or to
// click.
const SShopFiles kRoom2 = {"Back_02.KYRM",
                           "Dveri_Okna_02",
                           "Pol_02_%d",
                           "Steny_02_%d",
                           nullptr,
                           "Plitki_02_%d",
                           "Shtory_02_%d",
                           nullptr,
                           "Kresla_divany_02.KYRM",
                           "Divan_02_%d",
                           "Kreslo_02_%d",
                           "stol02",
                           "shkaf02.KYRM",
                           "shkaf02A",
                           "shkaf02B",
                           "shkaf02.KYRP",
                           "Back_02_T.kyrt",
                           "Back_02_T.kyrm",
                           {nullptr, "Pol_02", "Steny_02", "Plitki_02", "Shtory_02"},
                           nullptr,
                           "Divan_02",
                           "Kreslo_02"};
// The small cabinet is missing here, so while it is the one chosen there are no points and
// SetGoods shows no goods.
const SShopFiles kRoom3 = {"Back_03.KYRM",
                           "Okna_03",
                           "Pol_03_%d",
                           "Steny_03_%d",
                           nullptr,
                           "Plitki_03_%d",
                           "Shtory_03_%d",
                           "Rastenie_03_%d",
                           "Kresla_divany_03.KYRM",
                           "Divan_03_%d",
                           "Kreslo_03_%d",
                           "stol03",
                           "shkaf03.KYRM",
                           nullptr,
                           "shkaf03B",
                           "shkaf03.KYRP",
                           "Back_03_T.kyrt",
                           "Back_03_T.kyrm",
                           {nullptr, "Pol_03", "Steny_03", "Plitki_03", "Shtory_03"},
                           "Rastenie_03_%d",
                           "Divan_03",
                           "Kreslo_03"};

// The speed of each car, in fifteenths of a unit a second.
constexpr float kCarSpeed[CShop2::kCars] = {100, 100, 100, 80, 80, 80, 70, 80, 90};
// Runs parallel to kCarSpeed: the same index gives the name and the speed. Index 0 loads
// AvtoLR_1_A and AvtoRL_1_A.
const char* const kCarNames[CShop2::kCars] = {"1_A", "1_B", "1_C", "2_A", "2_B", "2_C", "3", "4_A", "4_B"};
constexpr float kBoatSpeed[CShop3::kBoats] = {0.6f, 1.0f, 0.9f, 0.7f, 0.4f};

float Random01() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }
// A boat waits 23 to 26 seconds between two crossings.
float BoatPause() { return 23.0f + 3.0f * Random01(); }

// The game's shuffle: driven by the game's own generator so that a seeded run repeats.
void Shuffle(std::vector<int>& order) {
  // Goes from the back and swaps each place with one at or before it. The entries are only
  // rearranged, so every number stays in the list exactly once.
  for (size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<size_t>(kyrcore::Rand()) % i]);
}

}  // namespace

// LoadCabinets reads the flag, so it has to be cleared before Init; the constructor is early
// enough.
CShop1::CShop1() : CShop(kRoom1) { mBigCabinetShelves = false; }
CShop1::~CShop1() { CShop1::Release(); }

bool CShop1::Init() {
  CShop::Init();
  // Height 1 puts the street below the floor's 3.5 and so behind the whole room.
  objStreet = LoadPart("Fon_01.KYRM", "Fon_01", 1.0f);
  if (!objStreet) {
    kyrcore::Report(kSource, __LINE__, "Init objStreet");
    return false;
  }
  return InitRoom();
}

void CShop1::Release() {
  objStreet.reset();
  CShop::Release();
}

// The street is not in AllParts, so each of the texture calls is extended to include it.
void CShop1::LoadTextures() {
  CShop::LoadTextures();
  Textures({objStreet.get()}, true);
}

void CShop1::UnloadTextures() {
  CShop::UnloadTextures();
  Textures({objStreet.get()}, false);
}

void CShop1::LoadDesignTextures() {
  CShop::LoadDesignTextures();
  Textures({objStreet.get()}, true);
}

void CShop1::RenderExtras() { RenderModel(objStreet.get()); }

CShop2::CShop2() : CShop(kRoom2) {}
CShop2::~CShop2() { CShop2::Release(); }

bool CShop2::Init() {
  CShop::Init();
  for (int i = 1; i <= 3; ++i) {
    // The layers lie at heights 1, 2 and 3. The cars run at 1.3 and 1.7, between the first and the
    // second.
    objStreet[i - 1] = LoadPart("Fon_02.KYRM", Variant("Fon_02_%d", i), static_cast<float>(i));
    if (!objStreet[i - 1]) {
      kyrcore::Report(kSource, __LINE__, "Init objStreet");
      return false;
    }
  }
  for (int c = 0; c < kCars; ++c) {
    // Each car has one model for each direction, both with the same index. The results are not
    // checked; a car does not decide whether the room loads.
    objCarLR[c].LoadModel(gCore, "Fon_02.KYRM", (std::string("AvtoLR_") + kCarNames[c]).c_str(), 0, 0, 0, 0, 1);
    objCarRL[c].LoadModel(gCore, "Fon_02.KYRM", (std::string("AvtoRL_") + kCarNames[c]).c_str(), 0, 0, 0, 0, 1);
  }
  return InitRoom();
}

void CShop2::Release() {
  for (ShopModel& layer : objStreet) layer.reset();
  CShop::Release();
  for (int c = 0; c < kCars; ++c) {
    objCarLR[c].Release();
    objCarRL[c].Release();
  }
}

void CShop2::Update(float dt, const kyrmath::Vec3*) {
  // The far lane drives to the right, the near lane to the left at four fifths of the speed; a lane is
  // never empty for longer than a frame.
  if (nCarLR < 0) {
    // A new car is placed at the start of the lane and begins to move with the next call.
    nCarLR = kyrcore::Rand() % kCars;
    vCarLR = kyrmath::Vec3(-27.0f, 1.7f, 10.045f);
  } else {
    // Speed 100 gives about 6.67 units a second, so the 45 units from -27 to 18 take 6.75 s.
    vCarLR.x += dt * kCarSpeed[nCarLR] * 0.06666667f;
  }
  objCarLR[nCarLR].SetPosition(vCarLR.x, vCarLR.y, vCarLR.z);
  // Set only after SetPosition, which still needs the index. RenderExtras skips the lane for this
  // frame, and the next Update draws a new car.
  if (vCarLR.x > 18.0f) nCarLR = -1;
  if (nCarRL < 0) {
    nCarRL = kyrcore::Rand() % kCars;
    vCarRL = kyrmath::Vec3(18.0f, 1.3f, 12.085f);
  } else {
    // Speed 100 gives about 5.33 units a second here; the 43 units from 18 to -25 take about 8 s.
    vCarRL.x -= dt * kCarSpeed[nCarRL] * 0.05333334f;
  }
  objCarRL[nCarRL].SetPosition(vCarRL.x, vCarRL.y, vCarRL.z);
  if (vCarRL.x < -25.0f) nCarRL = -1;
}

// Cars on the way are dropped, and the next Update starts both lanes afresh.
void CShop2::ResetExtras() { nCarLR = nCarRL = -1; }

// Drawn by rising height: the back layer, the cars at 1.3, those at 1.7, then the two front layers
// that cover them.
void CShop2::RenderExtras() {
  RenderModel(objStreet[0].get());
  if (nCarRL >= 0) objCarRL[nCarRL].Render();
  if (nCarLR >= 0) objCarLR[nCarLR].Render();
  RenderModel(objStreet[1].get());
  RenderModel(objStreet[2].get());
}

// One list serves loading and unloading, so the two cannot drift apart.
void CShop2::ExtraTextures(bool load) {
  std::vector<kyrgame::CStaticObject3D*> models = {objStreet[0].get(), objStreet[1].get(), objStreet[2].get()};
  for (int c = 0; c < kCars; ++c) {
    models.push_back(objCarLR[c].pModel);
    models.push_back(objCarRL[c].pModel);
  }
  Textures(models, load);
}

void CShop2::LoadTextures() {
  CShop::LoadTextures();
  ExtraTextures(true);
}

void CShop2::UnloadTextures() {
  CShop::UnloadTextures();
  ExtraTextures(false);
}

void CShop2::LoadDesignTextures() {
  CShop::LoadDesignTextures();
  ExtraTextures(true);
}

// vBoatOrder starts with each number from 0 to 4 once, and Shuffle keeps it so; that is what makes
// exactly one boat start without a wait.
CShop3::CShop3() : CShop(kRoom3), vBoatOrder{0, 1, 2, 3, 4} {
  for (int k = 0; k < kBoats; ++k) vBoatStart[k] = vBoatEnd[k] = kyrmath::Vec3(0.0f, 0.0f, 0.0f);
  // Draws random numbers already in the constructor, so creating the room moves the game's
  // generator on.
  CShop3::ResetExtras();
}

CShop3::~CShop3() { CShop3::Release(); }

bool CShop3::Init() {
  CShop::Init();
  const char* file = "Fon_03.kyrm";
  const char* layers[2] = {"Fon_03_1", "Fon_03_2"};
  for (int i = 0; i < 2; ++i) {
    objBack[i].LoadModel2D(gCore, file, layers[i]);
    const kyrmath::Vec3 p = objBack[i].GetPosition();
    // The back layer lies at 1 and the front one at 3. The boats, from 1.5 to 2.3, sail between
    // them.
    objBack[i].SetPosition(p.x, i == 0 ? 1.0f : 3.0f, p.z);
  }
  for (int k = 0; k < kBoats; ++k) {
    // The names count down while k counts up: k = 0 loads flot5 and k = 4 loads flot1.
    const std::string name = Variant("flot%d", kBoats - k);
    for (CSimpleObject* boat : {&objBoatLR[k], &objBoatRL[k]}) {
      boat->LoadModel2D(gCore, file, name.c_str());
      if (boat->pModel) boat->pModel->SetRender2D(0);
    }
    // The boat sailing back is the mirror image: same heading, upside down seen from above.
    if (objBoatRL[k].pModel)
      objBoatRL[k].pModel->SetOrientation(objBoatRL[k].pModel->GetDirection(), kyrmath::Vec3(0.0f, -1.0f, 0.0f));
    const kyrmath::Vec3 p = objBoatLR[k].GetPosition();
    // Each boat keeps the z from its file. Both ends have the same height, so its place in the
    // drawing order does not change during a crossing.
    vBoatStart[k] = kyrmath::Vec3(-22.7f, 1.5f + 0.2f * static_cast<float>(k), p.z);
    vBoatEnd[k] = kyrmath::Vec3(13.9f, vBoatStart[k].y, p.z);
  }
  return InitRoom();
}

void CShop3::Release() {
  CShop::Release();
  for (CSimpleObject& layer : objBack) layer.Release();
  for (int k = 0; k < kBoats; ++k) {
    objBoatLR[k].Release();
    objBoatRL[k].Release();
  }
}

// The place in the order multiplies the pause, which spreads the departures: place 0 waits 0 s and
// sails at the next Update, place 1 waits 23 to 26 s, place 2 waits 46 to 52 s and place 4 waits
// 92 to 104 s.
void CShop3::DrawWaits() {
  Shuffle(vBoatOrder);
  for (int k = 0; k < kBoats; ++k)
    fBoatWait[k] = BoatPause() * static_cast<float>(vBoatOrder[static_cast<size_t>(k)]);
}

// A boat is in one of two states, told apart by fBoatWait: at or below zero it sails and its
// progress grows from 0 to 1; above zero it is moored, and the wait runs down. Arrival sets a new
// wait, and the end of the wait starts a new crossing.
void CShop3::Update(float dt, const kyrmath::Vec3*) {
  bool sailed = false;
  for (int k = 0; k < kBoats; ++k) {
    if (fBoatWait[k] <= 0.0f) {
      sailed = true;
      fBoatProgress[k] += dt * kBoatSpeed[k] * 0.04f;
      if (fBoatProgress[k] >= 1.0f) {
        fBoatProgress[k] = 1.0f;
        // The progress stays at 1 for this frame; the next call, now on the waiting side, sets it
        // back to 0.
        fBoatWait[k] = BoatPause();
      }
    } else {
      fBoatProgress[k] = 0.0f;
      fBoatWait[k] -= dt;
      // The direction is chosen as the wait runs out, before the boat is placed and shown below. A
      // boat given a wait of 0 by DrawWaits skips this and keeps its last direction.
      if (fBoatWait[k] <= 0.0f) bBoatDir[k] = kyrcore::Rand() % 2 == 0 ? 1 : 0;
    }
    const float p = fBoatProgress[k];
    // Direction 1 swaps the two ends and uses the mirrored model, so the progress still counts
    // from 0 to 1.
    const kyrmath::Vec3& from = bBoatDir[k] ? vBoatEnd[k] : vBoatStart[k];
    const kyrmath::Vec3& to = bBoatDir[k] ? vBoatStart[k] : vBoatEnd[k];
    CSimpleObject& boat = bBoatDir[k] ? objBoatRL[k] : objBoatLR[k];
    boat.SetPosition(from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, from.z + (to.z - from.z) * p);
    // Tested after the step above, so a boat that has just arrived is hidden in the same frame. At
    // most one model of each pair is visible.
    objBoatLR[k].bVisible = fBoatWait[k] <= 0.0f && !bBoatDir[k];
    objBoatRL[k].bVisible = fBoatWait[k] <= 0.0f && bBoatDir[k];
  }
  // With every boat moored, the next crossings are drawn at once: the canal is never empty for long.
  if (!sailed) DrawWaits();
}

// Starts the canal in mid-scene: the boat without a wait appears somewhere along its way. The
// random progress of the others is set to 0 by their first Update while waiting.
void CShop3::ResetExtras() {
  Shuffle(vBoatOrder);
  for (int k = 0; k < kBoats; ++k) {
    fBoatWait[k] = BoatPause() * static_cast<float>(vBoatOrder[static_cast<size_t>(k)]);
    fBoatProgress[k] = Random01();
    bBoatDir[k] = kyrcore::Rand() % 2 == 0 ? 1 : 0;
  }
}

// The index order is also the height order, so a boat with a higher k covers the ones before it,
// and the front layer covers them all.
void CShop3::RenderExtras() {
  objBack[0].Render();
  for (int k = 0; k < kBoats; ++k) {
    objBoatLR[k].Render();
    objBoatRL[k].Render();
  }
  objBack[1].Render();
}

// Covers both models of each boat whether visible or not, since the direction changes during play.
void CShop3::ExtraTextures(bool load) {
  std::vector<kyrgame::CStaticObject3D*> models = {objBack[0].pModel, objBack[1].pModel};
  for (int k = 0; k < kBoats; ++k) {
    models.push_back(objBoatLR[k].pModel);
    models.push_back(objBoatRL[k].pModel);
  }
  Textures(models, load);
}

void CShop3::LoadTextures() {
  CShop::LoadTextures();
  ExtraTextures(true);
}

void CShop3::UnloadTextures() {
  CShop::UnloadTextures();
  ExtraTextures(false);
}

void CShop3::LoadDesignTextures() {
  CShop::LoadDesignTextures();
  ExtraTextures(true);
}
