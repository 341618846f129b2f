/*
 * Runs the workshop screen, where the salon's upgrades are shown on the level's own stations,
 * staff and furniture and are picked for buying. The constructor wires each CWorkshopItem to its
 * object through callbacks and sorts the items into mGroups, whose ranks order the update, render
 * and price passes. AfterLoad brings in click meshes, tags and arrows; Show places everything and
 * reads ownership; Update collects the hover and click of the frame and hands a click to the
 * confirm dialog. The level and the shop are borrowed, so Hide puts back positions and colours it
 * changed.
 */
#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Services.h"
#include "base/Trophies.h"
#include "characters/StaffMember.h"
#include "characters/Worker.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "gui/LayoutRead.h"
#include "interface/HintManager.h"
#include "level/Level.h"
#include "menus/ConfirmBuy1.h"
#include "menus/MenuCommon.h"
#include "menus/TovarMenu.h"
#include "render/RenderSystem.h"
#include "scene/DrawLayers.h"
#include "scene/ObjAnim_Scenary.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include <tinyxml.h>

CWorkshopMenu* gWorkshopMenu = nullptr;

namespace {

using kyrmath::Vec3;

constexpr const char* kSource = "Source\\Interface\\Workshop";
constexpr const char* kShopModels = "Magazin.KYRM";
constexpr const char* kShopClicks = "Magazin.KYRT";
constexpr const char* kArrowFile = "up_strelka.KYRM";
constexpr const char* kStationModels = "stanky.KYRM";
// The goods button's call for attention: 15 rows of a 16-row strip, 0.9 s a round.
constexpr int kTovarFrames = 15;
constexpr float kTovarFramesPerSecond = 16.666667f;
constexpr float kTovarRow = 0.0625f;
constexpr float kLit[4] = {1.0f, 1.0f, 1.0f, 1.0f};
// Dimming also halves the alpha, which is what turns an unowned thing into a ghost.
constexpr float kDim[4] = {0.2f, 0.2f, 0.2f, 0.5f};
// Heights of the rows of stations and of their steps' tags.
constexpr float kFrontY = 28.0913f, kBackY = 32.9735f, kVetY = 24.4067f, kBowlY = 20.3997f;
// Added to a station's y for its step items, which lifts their tags above the tag of the station
// itself.
constexpr float kStepRise = 2.0f;
// The render rank at which the goods sign and the staff are drawn among the items.
constexpr int kStaffRank = 3;

// The placeholder models carry their colours in their materials, so a light or a dim is a factor on
// the colours each part had when the workshop first touched it.
struct SPartColour {
  kyrmath::Vec4 Diffuse, Ambient;
};
// Keyed by the model's address, so an entry means something only while that model lives. Release
// empties the map.
std::map<const kyrgame::CStaticObject3D*, std::vector<SPartColour>> sOwnColours;

// Multiplies the remembered colours, not the current ones, so repeated calls do not add up: a
// diffuse of 0.8 dims to 0.16, stays at 0.16 on the next dim and returns to 0.8 when lit. The
// result is written into the model's mesh and lasts until the next Tint, even after the workshop
// is closed, which is why Hide relights borrowed models.
void Tint(kyrgame::CStaticObject3D* model, const float (&rgba)[4]) {
  if (!model) return;
  kyrcore::CMesh& mesh = model->GetMesh();
  std::vector<SPartColour>& own = sOwnColours[model];
  for (int i = 0; i < mesh.GetSubMeshCount(); ++i) {
    kyrcore::CSubMesh sub;
    if (FAILED(mesh.GetSubMesh(i, sub))) continue;
    if (static_cast<int>(own.size()) <= i) own.push_back({sub.Diffuse, sub.Ambient});
    const auto times = [&rgba](const kyrmath::Vec4& c) {
      return kyrmath::Vec4(c.x * rgba[0], c.y * rgba[1], c.z * rgba[2], c.w * rgba[3]);
    };
    sub.Diffuse = times(own[static_cast<size_t>(i)].Diffuse);
    sub.Ambient = times(own[static_cast<size_t>(i)].Ambient);
    mesh.SetSubMesh(i, sub);
  }
}

// The all-or-nothing counterpart of Tint: unlit means invisible, not a ghost. It suits things that
// stand in the same spot as another, such as the second coffee machine, where two ghosts would
// overlap.
void ShowLit(kyrgame::CStaticObject3D* model, bool lit) {
  if (model) model->GetMesh().SetAlphaAll(lit ? 1.0f : 0.0f);
}

// Covers the head and body frames of both sides and the stay animations, whose entries may be
// null. A frame left out would show in full colour in the middle of a ghost.
void TintGirl(CWorker& girl, const float (&rgba)[4]) {
  for (const CObjAnim_Scenary* anim : {&girl.mHeadL, &girl.mHeadR, &girl.mBodyL, &girl.mBodyR})
    for (kyrgame::CStaticObject3D* frame : anim->vFrames) Tint(frame, rgba);
  for (const auto& stay : girl.pStayAnim)
    if (stay)
      for (kyrgame::CStaticObject3D* frame : stay->vFrames) Tint(frame, rgba);
}

// The test for a negative id matters because -1 stands both for "nothing hovered" and for "no such
// step"; without it a missing step would count as hovered whenever the mouse is over nothing.
bool Hovered(int id) { return id >= 0 && gWorkshopHoverUpgrade == id; }
bool Shows(int id) { return WorkshopOwned(id) || Hovered(id); }

bool Pick(const kyrgame::CTriangleObject3D* mesh, const Vec3* point, float* depth) {
  return mesh && point && depth && mesh->PickOrthoPointY(*point, *depth) == 1;
}

// The borders count as inside, and a null point misses.
bool InRect(const Vec3* p, float x0, float x1, float z0, float z1) {
  return p && p->x >= x0 && p->x <= x1 && p->z >= z0 && p->z <= z1;
}

// Takes the real item type so that an array of pairs is walked with the right stride before the
// addresses become base pointers. The pointers aim into the menu's own arrays and hold only as
// long as the menu does.
template <typename Item, size_t N>
std::vector<CWorkshopItem*> Of(Item (&items)[N]) {
  std::vector<CWorkshopItem*> all;
  for (Item& item : items) all.push_back(&item);
  return all;
}

// Gives the key's position in kTutorialHintKeys, or -1 for an unknown key.
int TutorialHint(const char* key) {
  for (int i = 0; i < kTutorialHints; ++i)
    if (std::strcmp(kTutorialHintKeys[i], key) == 0) return i;
  return -1;
}

void ShowTutorialHint(const char* key) {
  if (IHintService* hints = HintService()) hints->ShowHint(TutorialHint(key));
}

// One station of the workshop: the level's station, its repair and speed steps and where it stands.
struct SStationPlace {
  // The ids of the station itself, its repair step and its speed step; -1 marks one that does not
  // exist.
  int upgrade, remont, speed;
  float x, y, z;
};

// The level's things that the workshop shows, by what they are rather than by the level's names for
// them; each is null (or nothing) without a level.
CStation* Station(int row, int k) {
  // Looked up on each call because the callbacks are made once while gLevel can be null or
  // replaced later. The column k names the same kind of station in both rows, and the vet's and
  // the stylist's columns have no back station, so callers must expect null.
  if (!gLevel) return nullptr;
  CLevel& l = *gLevel;
  CStation* front[6] = {&l.mStationStr[0], &l.mStationMas[0], &l.mStationMoi[0],
                        &l.mStationVet,    &l.mStationSty,    &l.mStationMis[0]};
  CStation* back[6] = {&l.mStationStr[1], &l.mStationMas[1], &l.mStationMoi[1],
                       nullptr,           nullptr,           &l.mStationMis[1]};
  return row == 0 ? front[k] : back[k];
}
CStaffMember* Doctor() { return gLevel ? &gLevel->mDoctor : nullptr; }
CStaffMember* Lena() { return gLevel ? &gLevel->mLena : nullptr; }
// The doctor works at the vet's station and Lena at the stylist's.
CStaffMember* StaffAt(const CStation* station) {
  if (!gLevel || !station) return nullptr;
  if (station == &gLevel->mStationVet) return Doctor();
  return station == &gLevel->mStationSty ? Lena() : nullptr;
}
bool IsWashTub(const CStation* station) {
  return gLevel && station && (station == &gLevel->mStationMoi[0] || station == &gLevel->mStationMoi[1]);
}
CWorker* Girl(int k) { return gLevel ? gLevel->pWorkers[k] : nullptr; }
CKovrik* Rug(int k) { return gLevel ? &gLevel->objKovrik[k] : nullptr; }
// The coffee machine of each level of the coffee upgrade, and the one click mesh they share.
kyrgame::CStaticObject3D* CoffeeMachine(int k) { return gLevel ? gLevel->objCoffeePot.objLevel[k] : nullptr; }
const kyrgame::CTriangleObject3D* CoffeeClick() { return gLevel ? gLevel->objCoffeePot.pClick : nullptr; }
CClickGameObj* LeafletStack(int k) { return gLevel ? &gLevel->objReklama.objStack[k] : nullptr; }
CTVset* TV() { return gLevel ? &gLevel->objTV : nullptr; }
// The room's armchair and sofa of its furniture set; null without a room.
int Furniture() {
  // Clamped because the result indexes the three-piece armchair and sofa arrays; without a room
  // state the first set is used.
  return gCurrentShop && gCurrentShop->pRoomState ? std::clamp(gCurrentShop->pRoomState->mFurniture, 0, 2) : 0;
}
kyrgame::CStaticObject3D* Armchair() {
  return gCurrentShop ? gCurrentShop->objKreslo[Furniture()].get() : nullptr;
}
kyrgame::CStaticObject3D* Sofa() { return gCurrentShop ? gCurrentShop->objDivan[Furniture()].get() : nullptr; }

// The rows stand a little higher than in the salon, so that the row nearest the viewer clears the
// workshop's panel.
constexpr float kFrontZ = -5.8f, kBackZ = -10.6f;
// Column order must match the tables in Station(), since one k picks both the place and the
// station. In {8, 9, 10, ...} upgrade 8 is the station, 9 its repair and 10 its speed step; the
// entries with -1 have no repair.
const SStationPlace kFront[6] = {{2, 3, 4, 0.0f, kFrontY, kFrontZ},     {14, 15, 16, -16.0f, kFrontY, kFrontZ},
                                 {8, 9, 10, -8.0f, kFrontY, kFrontZ},   {24, -1, 25, 17.4f, kVetY, -1.8f},
                                 {26, 27, 28, 17.4f, kBackY, kBackZ},   {20, -1, 21, 5.6f, kBowlY, 1.4f}};
const SStationPlace kBack[6] = {{5, 6, 7, 2.0f, kBackY, kBackZ},     {17, 18, 19, -14.0f, kBackY, kBackZ},
                                {11, 12, 13, -6.0f, kBackY, kBackZ},   {-1, -1, -1, 0.0f, 0.0f, 0.0f},
                                {-1, -1, -1, 0.0f, 0.0f, 0.0f},        {22, -1, 23, 10.6f, kBowlY, 1.4f}};
// The back row's steps by their own order: which back station each belongs to.
const int kBackStepStation[4] = {2, 5, 1, 0};
constexpr float kSeatX[2] = {-7.55f, 9.55f};
// x and z of each girl; her y comes from FloorDepth of the z.
constexpr float kGirlPlaces[3][2] = {{7.3f, -11.2f}, {10.05f, -10.8f}, {12.4f, -11.2f}};

Vec3 StationPlace(const SStationPlace& p, float rise) { return Vec3(p.x, p.y + rise, p.z); }
// Each rug lies at its place of the waiting queue.
Vec3 RugPlace(int k) {
  const Vec3 queue = gLevel ? gLevel->mQueue[k].vPos : Vec3(0.0f, 0.0f, 0.0f);
  // A small rise for each rug, 10.936, 10.952 and 10.968, keeps them from lying at the same
  // height.
  return Vec3(queue.x, 10.936f + 0.016f * static_cast<float>(k), queue.z);
}
// The coffee table stands in the middle of the room, with the coffee machine and the leaflet stand on it.
Vec3 TablePlace() { return Vec3(-2.5f, FloorDepth(0.0f), 0.0f); }
// Given relative to the table, so moving TablePlace takes the machine and the stand along.
Vec3 MachinePlace() { return TablePlace() + Vec3(-0.9f, 0.016f, 1.3f); }
Vec3 StandPlace() { return TablePlace() + Vec3(1.6f, 0.016f, 1.8f); }
Vec3 TVPlace() { return Vec3(17.24f, 10.0f, 12.3f); }

// The station drawn with the steps owned, or previewed under the mouse.
void StationLook(CStation* station, const SStationPlace& p) {
  if (!station) return;
  // Previewing works by treating a hovered step as if it were owned. With the repair owned and the
  // speed step hovered, the station takes variant 1, shows its speed parts and is set to level 2;
  // when the mouse leaves, the next frame is back at level 1.
  const bool remont = p.remont >= 0 && Shows(p.remont);
  const bool speed = Shows(p.speed);
  station->nRemontVariant = remont ? 1 : 0;
  station->bubbleWish.bVisible = 0;
  for (CSimpleObject& part : station->objSpeed) part.bVisible = speed ? 1 : 0;
  station->SetLevel((remont ? 1 : 0) + (speed ? 1 : 0));
  station->Render();
}

// Tints all looks of the station and not just the one on display, so a preview that switches the
// look finds the new one already in the right shade.
void StationHighlight(CStation* station, bool lit) {
  if (!station) return;
  const float(&c)[4] = lit ? kLit : kDim;
  for (kyrgame::CStaticObject3D* look : station->objUpgrade) Tint(look, c);
  for (CSimpleObject& part : station->objSpeed) Tint(part.pModel, c);
}

bool StationHit(CStation* station, const Vec3* point, float* depth) {
  return station && point && depth && station->HitTest(*point, *depth);
}

// Also clears what play may have left on the station, since the same object serves the level. The
// shampoo flag is set after Reset and before the effects are stopped. The staff member follows
// last, placed 0.05 lower in y than the station.
void StationMove(CStation* station, const Vec3* pos) {
  if (!station) return;
  station->SetPosition(pos);
  station->Reset();
  // A wash tub on show stands empty: no water, and no idle foam once the effects are stopped.
  if (IsWashTub(station)) station->bNeedShampoo = 1;
  station->StopAllEffects();
  // The doctor and the stylist stand at their stations.
  CStaffMember* staff = StaffAt(station);
  if (!staff) return;
  const Vec3 at(pos->x, pos->y - 0.05f, pos->z);
  staff->SetPosition(&at);
}

}  // namespace

CWorkshopMenu::CWorkshopMenu(kyrcore::CCore* core) : CFormModel(core) {
  // The form info has to be filled before it is applied. The items come last and need no loaded
  // model yet: their callbacks look objects up when they are called.
  FillFormInfo();
  ApplyFormInfo();
  SetUpItems();
}

// Calls its own Release by name, because a virtual call in a destructor would not reach a derived
// class in any case.
CWorkshopMenu::~CWorkshopMenu() { CWorkshopMenu::Release(0); }

void CWorkshopMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Panel_apgreid.KYRM";
  info.ClickMeshFile = "Panel_apgreid.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel_apgreid";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_DESIGN] = "Design";
  info.ButtonModelNames[BUTTON_TOVAR] = "Tovar";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMap;
  info.ButtonModelCallbacks[BUTTON_DESIGN] = OnDesign;
  info.ButtonModelCallbacks[BUTTON_TOVAR] = OnTovar;
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_MONEY] = "Money";
  info.LabelNames[LABEL_MONEY_NAME] = "MoneyName";
}

// SetUpStaffStationItems must follow SetUpStationItems, since it replaces callbacks that the
// latter gives to two of the front stations.
void CWorkshopMenu::SetUpItems() {
  SetUpStationItems();
  SetUpStaffStationItems();
  SetUpRugItems();
  SetUpCoffeeAndStandItems();
  SetUpTVItems();
  SetUpSeatItems();
  SetUpCabinetAndTools();
  SetUpPeopleItems();
  SetUpGroups();
}

void CWorkshopMenu::SetUpStationItems() {
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 6; ++k) {
      const SStationPlace& p = row == 0 ? kFront[k] : kBack[k];
      CWorkshopItem& item = row == 0 ? mStations1[k] : mStations2[k];
      item.nUpgrade = p.upgrade;
      // An empty slot of the back row keeps its place in the array so that columns still match,
      // but gets no callbacks and is not shown.
      if (p.upgrade < 0) {
        item.bShow = 0;
        continue;
      }
      // Row and column are captured instead of a station pointer, so the callback finds the
      // station of whichever level is current.
      item.fnLook = [row, k] { StationLook(Station(row, k), row == 0 ? kFront[k] : kBack[k]); };
      item.fnHighlight = [row, k](bool lit) { StationHighlight(Station(row, k), lit); };
      item.fnMove = [row, k](const Vec3* pos) { StationMove(Station(row, k), pos); };
      // The first grooming table is every salon's from the start: nothing to point at.
      if (p.upgrade != 2)
        item.fnHitTest = [row, k](const Vec3* point, float* depth) {
          return StationHit(Station(row, k), point, depth);
        };
    }
  auto step = [](CWorkshopItemPair& pair, int row, int k) {
    const SStationPlace& p = row == 0 ? kFront[k] : kBack[k];
    // Moves a lone speed step into the first slot: {20, -1, 21} becomes 21 and -1, while {2, 3, 4}
    // becomes 3 and 4. The pair gets only a hit test, because the station's own item already
    // draws, lights and moves the object; the pair adds the tag and the offer.
    pair.nUpgrade = p.remont >= 0 ? p.remont : p.speed;
    pair.nUpgrade2 = p.remont >= 0 ? p.speed : -1;
    pair.fnHitTest = [row, k](const Vec3* point, float* depth) { return StationHit(Station(row, k), point, depth); };
  };
  for (int k = 0; k < 6; ++k) step(mStationSteps1[k], 0, k);
  for (int i = 0; i < 4; ++i) step(mStationSteps2[i], 1, kBackStepStation[i]);
}

// The vet's and the stylist's stations are offered with their people: until the doctor or Lena works
// here, the ghost is the station together with its staff member, and both stand where it is moved.
void CWorkshopMenu::SetUpStaffStationItems() {
  constexpr int kVet = 3, kStyle = 4;
  CWorkshopItem& vet = mStations1[kVet];
  // The staff member's visibility picks the picture: hidden means the combined ghost model,
  // visible means the real station. Update sets the doctor and Lena active according to upgrades
  // 24 and 26.
  vet.fnLook = [this] {
    if (!Doctor()) return;
    if (!Doctor()->bVisible)
      mModelDocStation.Render();
    else
      StationLook(Station(0, kVet), kFront[kVet]);
  };
  // Only the combined model is tinted; the vet's real station keeps its colours.
  vet.fnHighlight = [this](bool lit) { Tint(mModelDocStation.pModel, lit ? kLit : kDim); };
  vet.fnMove = [this](const Vec3* pos) {
    mModelDocStation.SetPosition(pos->x, pos->y, pos->z);
    StationMove(Station(0, kVet), pos);
  };
  CWorkshopItem& style = mStations1[kStyle];
  style.fnLook = [this] {
    CStation* station = Station(0, kStyle);
    if (!station || !Lena()) return;
    if (Lena()->bVisible) {
      StationLook(station, kFront[kStyle]);
      return;
    }
    // Lena and her chair in the look its repair step gives.
    mModelLenaStation.Render();
    // Hovering the repair step switches the chair's variant here too, so the step can be previewed
    // before Lena is there.
    station->nRemontVariant = Shows(kFront[kStyle].remont) ? 1 : 0;
    if (kyrgame::CStaticObject3D* chair = station->objUpgrade[station->nRemontVariant]) chair->Render();
  };
  style.fnHighlight = [this](bool lit) {
    // The chair is a separate model drawn beside the combined one, so both must be tinted or the
    // ghost would be half lit.
    if (CStation* station = Station(0, kStyle))
      for (kyrgame::CStaticObject3D* look : station->objUpgrade) Tint(look, lit ? kLit : kDim);
    Tint(mModelLenaStation.pModel, lit ? kLit : kDim);
  };
  style.fnMove = [this](const Vec3* pos) {
    mModelLenaStation.SetPosition(pos->x, pos->y, pos->z);
    StationMove(Station(0, kStyle), pos);
  };
}

void CWorkshopMenu::SetUpRugItems() {
  // The plain rugs are 61, 63 and 65, and the faster version of each is the next id, so rug 1 is
  // 63 and its speed step 64.
  const int rugs[3] = {61, 63, 65};
  for (int k = 0; k < 3; ++k) {
    // Both versions of a rug share one click mesh, as they lie in the same place.
    auto hit = [k](const Vec3* point, float* depth) { return Rug(k) && Pick(Rug(k)->objClick[0], point, depth); };
    const int speed = rugs[k] + 1;
    mKovrik[k].nUpgrade = rugs[k];
    mKovrik[k].fnHitTest = hit;
    // Draws the plain rug only while the speed step is neither owned nor hovered; the speed item
    // below tests the opposite, so the two do not cover each other.
    mKovrik[k].fnLook = [k, speed] {
      if (Rug(k) && !Shows(speed)) Rug(k)->objRug[0].Render();
    };
    mKovrik[k].fnHighlight = [k](bool lit) {
      if (Rug(k)) Tint(Rug(k)->objRug[0].pModel, lit ? kLit : kDim);
    };
    mKovrikSpeed[k].nUpgrade = speed;
    mKovrikSpeed[k].fnHitTest = hit;
    mKovrikSpeed[k].fnLook = [k, speed] {
      if (Rug(k) && Shows(speed)) Rug(k)->objRug[1].Render();
    };
  }
}

void CWorkshopMenu::SetUpCoffeeAndStandItems() {
  for (int k = 0; k < 2; ++k) {
    mCoffee[k].nUpgrade = 47 + k;
    // The machine's click mesh: the pot's own tests take only a ready cup.
    mCoffee[k].fnHitTest = [](const Vec3* point, float* depth) { return Pick(CoffeeClick(), point, depth); };
    mCoffee[k].fnLook = [k] {
      if (CoffeeMachine(k)) CoffeeMachine(k)->Render();
    };
    // The first machine can stand as a ghost. The second occupies the same spot and stays
    // invisible until it is hovered or owned, when UpdateItems takes the first one away.
    mCoffee[k].fnHighlight = [k](bool lit) {
      if (k == 0)
        Tint(CoffeeMachine(k), lit ? kLit : kDim);
      else
        ShowLit(CoffeeMachine(k), lit);
    };
    mCoffee[k].fnMove = [k](const Vec3* pos) {
      if (CoffeeMachine(k)) CoffeeMachine(k)->SetPosition(*pos);
    };
  }
  for (int k = 0; k < 3; ++k) {
    mReklama[k].nUpgrade = 49 + k;
    mReklama[k].fnHitTest = [k](const Vec3* point, float* depth) {
      return LeafletStack(k) && Pick(LeafletStack(k)->pClick, point, depth);
    };
    // No move callback is set for the stacks: PlaceRoom moves the leaflet stand as a whole, and
    // the items' place only positions their tags. The selection mark is cleared before each draw
    // because the level's own play may have left it set.
    mReklama[k].fnLook = [k] {
      if (!LeafletStack(k)) return;
      LeafletStack(k)->bSelected = 0;
      LeafletStack(k)->Render();
    };
    mReklama[k].fnHighlight = [k](bool lit) {
      if (!LeafletStack(k)) return;
      if (k == 0)
        Tint(LeafletStack(k)->pModel, lit ? kLit : kDim);
      else
        ShowLit(LeafletStack(k)->pModel, lit);
    };
  }
}

void CWorkshopMenu::SetUpTVItems() {
  for (int k = 0; k < 3; ++k) {
    // TV 0 is the set with its third disk; the other two add the second and the first disk.
    const int disk = 2 - k;
    // Upgrades 52, 53 and 54 go with disks 2, 1 and 0.
    mTV[k].nUpgrade = 52 + k;
    mTV[k].fnHitTest = [](const Vec3* point, float* depth) {
      // Naming CPositionObject calls that class's test directly and bypasses an override in
      // CTVset.
      return TV() && point && depth && TV()->CPositionObject::HitTest(*point, *depth);
    };
    mTV[k].fnLook = [k, disk] {
      CTVset* set = TV();
      if (!set) return;
      // The level shows the set only once it is owned; the workshop draws its parts itself.
      if (k == 0) {
        if (set->pModel) set->pModel->Render();
        if (set->objVertelka) set->objVertelka->Render();
      }
      if (set->objDisk[disk]) set->objDisk[disk]->Render();
    };
    mTV[k].fnHighlight = [k, disk](bool lit) {
      CTVset* set = TV();
      if (!set) return;
      // Each item tints its own disk, and only the first one the set and its turning part. If the
      // others did so as well, an unowned disk would dim a set that is already owned.
      Tint(set->objDisk[disk].get(), lit ? kLit : kDim);
      if (k > 0) return;
      Tint(set->pModel, lit ? kLit : kDim);
      Tint(set->objVertelka.get(), lit ? kLit : kDim);
    };
  }
}

void CWorkshopMenu::SetUpSeatItems() {
  // The seats: an armchair at each side that a sofa may replace.
  for (int side = 0; side < 2; ++side) {
    const float x = kSeatX[side];
    // The left side has armchair 57 and sofa 58, the right side 59 and 60.
    const int armchair = 57 + 2 * side, sofa = armchair + 1;
    CWorkshopItem& chair = mChairs[2 * side];
    CWorkshopItem& couch = mChairs[2 * side + 1];
    chair.nUpgrade = armchair;
    // The armchair's area is narrower than the sofa's: on the left it runs from -9.85 to -5.25 in
    // x, while the sofa's runs from -11.35 to -3.75. The depth is left unwritten, which is fine
    // here because HitMouse ignores it.
    chair.fnHitTest = [x](const Vec3* p, float*) { return InRect(p, x - 2.3f, x + 2.3f, 4.1f, 9.5f); };
    chair.fnLook = [x, sofa] {
      if (Hovered(sofa)) return;
      kyrgame::CStaticObject3D* model = Armchair();
      if (!model) return;
      // One armchair model serves both sides, so it has to be put in place right before each draw.
      // The sofa model is shared in the same way, also with the middle sofa in RenderModels.
      model->SetPosition(Vec3(x, 10.0f, 6.7f));
      model->Render();
    };
    chair.fnHighlight = [](bool lit) { Tint(Armchair(), lit ? kLit : kDim); };
    couch.nUpgrade = sofa;
    couch.fnHitTest = [x](const Vec3* p, float*) { return InRect(p, x - 3.8f, x + 3.8f, 4.1f, 9.5f); };
    couch.fnLook = [x, sofa] {
      if (!Shows(sofa)) return;
      kyrgame::CStaticObject3D* model = Sofa();
      if (!model) return;
      model->SetPosition(Vec3(x, 10.0f, 6.7f));
      model->Render();
    };
  }
}

void CWorkshopMenu::SetUpCabinetAndTools() {
  // This item has no look callback: the shop draws the cabinet according to the preview flag, and
  // the item itself draws just its tag.
  mShkaf.nUpgrade = 29;
  mShkaf.fnHitTest = [this](const Vec3* point, float* depth) { return Pick(mClick[CLICK_SHKAF].get(), point, depth); };
  // The big cabinet stands in the room while it is lit; the salon's record keeps the cabinet it owns.
  mShkaf.fnHighlight = [](bool lit) {
    if (gCurrentShop) gCurrentShop->bBigCabinetPreview = lit ? 1 : 0;
  };
  mShkaf.fnMove = [this](const Vec3* pos) {
    if (mClick[CLICK_SHKAF]) mClick[CLICK_SHKAF]->SetPosition(*pos);
  };
  CSimpleObject* tools[2] = {&mModelFen, &mModelComb};
  const int toolClicks[2] = {CLICK_FEN, CLICK_COMB};
  for (int k = 0; k < 2; ++k) {
    // Points at one of the menu's own members, so unlike the level's objects it can be captured
    // directly.
    CSimpleObject* model = tools[k];
    const int click = toolClicks[k];
    // The order of ids is turned round here: the Fen model is 56 and the comb 55.
    mFenComb[k].nUpgrade = k == 0 ? 56 : 55;
    mFenComb[k].fnHitTest = [this, click](const Vec3* point, float* depth) {
      return Pick(mClick[click].get(), point, depth);
    };
    mFenComb[k].fnLook = [model] { model->Render(); };
    mFenComb[k].fnHighlight = [model](bool lit) { Tint(model->pModel, lit ? kLit : kDim); };
  }
}

void CWorkshopMenu::SetUpPeopleItems() {
  for (int k = 0; k < 3; ++k) {
    CWorkshopItem& item = mWorkers[k];
    // The first girl works in every salon from the start.
    item.nUpgrade = k - 1;
    // The first girl's owned flag is set by hand, which keeps her free of tag and price. It
    // survives because her group counts her as given, so Show does not call Refresh on her and
    // clear it.
    item.bBought = k == 0 ? 1 : 0;
    item.fnLook = [k] {
      if (!Girl(k)) return;
      Girl(k)->RenderShadow();
      Girl(k)->Render();
    };
    item.fnHighlight = [k](bool lit) {
      if (!Girl(k)) return;
      TintGirl(*Girl(k), lit ? kLit : kDim);
      // The shadow has no ghost form: it is there in full or not at all.
      ShowLit(Girl(k)->objShadow.get(), lit);
    };
    // For the first girl this yields CLICK_GIRL_3, which is harmless only because both uses below
    // are guarded by k > 0. Dropping either guard would tie her to the third girl's mesh.
    const int click = k == 1 ? CLICK_GIRL_2 : CLICK_GIRL_3;
    item.fnMove = [this, k, click](const Vec3* pos) {
      if (Girl(k)) {
        Girl(k)->SetPosition(pos);
        Girl(k)->StartStay(false);
      }
      if (k > 0 && mClick[click]) mClick[click]->SetPosition(*pos);
    };
    if (k > 0)
      item.fnHitTest = [this, click](const Vec3* point, float* depth) {
        return Pick(mClick[click].get(), point, depth);
      };
  }
}

// Describes each set of items once: where its items stand, how far the tag is from there, how many
// leading items are given, whether Hide relights them, and the three pass ranks. Changing a rank
// changes what covers what on screen or which of two overlapping items wins the mouse, without
// touching the loops that use it.
void CWorkshopMenu::SetUpGroups() {
  const Vec3 onTop(0.0f, 1.0f, 0.0f), station(0.0f, 1.0f, 1.5f);
  // Wraps one fixed place as a function of the item index, for groups whose items all share a
  // spot.
  const auto at = [](const Vec3& place) { return [place](int) { return place; }; };
  const auto front = [](int k) { return StationPlace(kFront[k], 0.0f); };
  const auto back = [](int k) { return StationPlace(kBack[k], 0.0f); };
  const auto frontStep = [](int k) { return StationPlace(kFront[k], kStepRise); };
  // Each back step forms a group of its own because their ranks differ. The index is therefore
  // fixed here, and the group's own index, which would be 0, is ignored.
  const auto backStep = [at](int i) { return at(StationPlace(kBack[kBackStepStation[i]], kStepRise)); };
  // Items 0 and 1 are the left armchair and sofa, 2 and 3 the right ones, so k / 2 gives the side.
  const auto seat = [](int k) { return Vec3(kSeatX[k / 2], 10.0f, 6.7f); };
  const auto girl = [](int k) { return Vec3(kGirlPlaces[k][0], FloorDepth(kGirlPlaces[k][1]), kGirlPlaces[k][1]); };
  // Read when it is called, not now: AfterLoad gives the tools their positions later.
  const auto tool = [this](int k) { return (k == 0 ? mModelFen : mModelComb).GetPosition(); };
  // Show places and refreshes the groups in this order. The passes take the groups by their ranks;
  // groups of one rank take turns, item by item. The ranks are those of updating, drawing and the
  // prices. The cabinet's tag stands over the cabinet at the left wall, the girls' beside the apron,
  // clear of the panel at their feet; the first girl is given.
  //          items                 place               tag offset                 given relight ranks
  mGroups = {{Of(mKovrik),          RugPlace,           onTop,                         0, true, {0, 1, 0}},
             {Of(mKovrikSpeed),     RugPlace,           onTop,                         0, false, {0, 1, 0}},
             {Of(mCoffee),          at(MachinePlace()), Vec3(-1.143f, 1.0f, 0.432f),   0, true, {6, 9, 8}},
             {Of(mReklama),         at(StandPlace()),   Vec3(0.404f, 1.0f, -0.984f),   0, true, {7, 10, 9}},
             {Of(mChairs),          seat,               Vec3(0.0f, 1.0f, -0.3f),       0, true, {9, 0, 11}},
             {Of(mTV),              at(TVPlace()),      Vec3(-1.369f, 1.0f, -0.493f),  0, true, {8, 11, 10}},
             {{&mShkaf},            at(Vec3(0, 0, 0)),  Vec3(-16.2f, 25.0f, 10.6f),    0, false, {10, 2, 6}},
             {Of(mFenComb),         tool,               onTop,                         0, false, {12, 13, 12}},
             {Of(mStations1),       front,              station,                       0, true, {1, 4, 1}},
             {Of(mStations2),       back,               station,                       0, true, {1, 4, 1}},
             {Of(mStationSteps1),   frontStep,          station,                       0, false, {1, 4, 1}},
             {{&mStationSteps2[0]}, backStep(0),        station,                       0, false, {3, 7, 2}},
             {{&mStationSteps2[1]}, backStep(1),        station,                       0, false, {4, 8, 3}},
             {{&mStationSteps2[2]}, backStep(2),        station,                       0, false, {2, 5, 4}},
             {{&mStationSteps2[3]}, backStep(3),        station,                       0, false, {5, 6, 5}},
             {Of(mWorkers),         girl,               Vec3(1.9f, 1.0f, 2.6f),        1, true, {11, 12, 7}}};
}

// Flattens the groups with ranks in [from, to) into one list for a pass. Groups are sorted by
// rank, and those of equal rank are dealt out by index. In the render pass, rank 4 holds front
// stations, back stations and front steps, so the list runs front 0, back 0, step 0, front 1, back
// 1 and so on.
std::vector<CWorkshopItem*> CWorkshopMenu::InPass(int pass, int from, int to) const {
  std::vector<const SItemGroup*> groups;
  for (const SItemGroup& group : mGroups)
    if (group.rank[pass] >= from && group.rank[pass] < to) groups.push_back(&group);
  // The stable sort keeps groups of equal rank in their mGroups order, which decides who goes
  // first within each turn. Sorting also makes equal ranks adjacent, as the run search below
  // requires.
  std::stable_sort(groups.begin(), groups.end(),
                   [pass](const SItemGroup* a, const SItemGroup* b) { return a->rank[pass] < b->rank[pass]; });
  std::vector<CWorkshopItem*> items;
  for (auto run = groups.begin(); run != groups.end();) {
    const int rank = (*run)->rank[pass];
    const auto end = std::find_if(run, groups.end(), [&](const SItemGroup* g) { return g->rank[pass] != rank; });
    // Turns go on to the length of the longest group; a shorter one drops out once its items are
    // used up.
    size_t longest = 0;
    for (auto g = run; g != end; ++g) longest = std::max(longest, (*g)->items.size());
    for (size_t k = 0; k < longest; ++k)
      for (auto g = run; g != end; ++g)
        if (k < (*g)->items.size()) items.push_back((*g)->items[k]);
    run = end;
  }
  return items;
}

// Uses the order of the price pass, also for jobs where order does not matter, such as text
// rectangles and releasing.
std::vector<CWorkshopItem*> CWorkshopMenu::Items() { return InPass(PASS_PRICE); }

void CWorkshopMenu::OnDesign(CButtonModel*, float, float) { gRequestedState = kStateDesign; }

void CWorkshopMenu::OnTovar(CButtonModel*, float, float) {
  // The goods shop stays closed while the required upgrade is missing, as buying there could use
  // up the money for it.
  if (WorkshopRequiredMissing()) return;
  ShowTutorialHint("start_tovarmenu");
  gRequestedState = kStateTovar;
}

long CWorkshopMenu::HandleMapKey(kyrcore::CCore* core) {
  if (IsKeyDown(core, kyrcore::DIK_ESCAPE)) gRequestedState = kStateMap;
  return S_OK;
}

long CWorkshopMenu::HandleKeyboard() { return HandleMapKey(GetCore()); }

// Checks each salon at its own last level: the first tier at kLevelsPerRoomTier, the second at
// twice that, and so on. An upgrade not shown at that level is left out, so it cannot hold back
// the trophy.
bool CWorkshopMenu::AllUpgradesBought(const SPlayerInfo& player) {
  if (player.mMaxLevel < SPlayerInfo::kLevelCount) return false;
  for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier) {
    const int lastLevel = (tier + 1) * SPlayerInfo::kLevelsPerRoomTier;
    const uint8_t* owned = player.UpgradesOwned(tier);
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (gUpgradeInfo.IsShownAtLevel(id, lastLevel) && !owned[id]) return false;
  }
  return true;
}

// Goods are upgrades 30 and up, one for each of the shop's goods. The catalogue is asked at the
// capped level, so goods of levels still ahead do not start the blinking.
bool CWorkshopMenu::NewGoodsOnOffer() {
  for (int i = 0; i < CShop::kGoodsCount; ++i) {
    const int id = 30 + i;
    if (!WorkshopOwned(id) && gUpgradeInfo.GetState(id, WorkshopOwnedRow(), WorkshopLevelCap()) == UPGRADE_OFFERED)
      return true;
  }
  return false;
}

// One upgrade that is unowned, affordable and on offer is enough for false. The test covers all
// ids, goods included, and does not consider whether a missing required upgrade blocks the
// purchase. Show uses the result to turn on the arrow at the map button.
bool CWorkshopMenu::NothingToBuy() {
  if (gCurrentPlayer.mMoney <= 0) return true;
  for (int id = 0; id < UPGRADE_COUNT; ++id)
    if (!WorkshopOwned(id) && gUpgradeInfo.CanBuy(id, WorkshopOwnedRow(), gCurrentPlayer.mMoney) &&
        gUpgradeInfo.GetState(id, WorkshopOwnedRow(), WorkshopLevelCap()) == UPGRADE_OFFERED)
      return false;
  return true;
}

long CWorkshopMenu::InitInterface(TiXmlElement* form) {
  if (FAILED(CFormModel::InitInterface(form))) {
    kyrcore::Report(kSource, __LINE__, "Base class InitInterface failed");
    return E_FAIL;
  }
  if (!form) {
    kyrcore::Report(kSource, __LINE__, "Null pointer Element");
    return E_FAIL;
  }
  kyrgame::SInitInfoFont font;
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  // A font that fails is reported but does not stop the screen: DrawPrice checks IsCreated and
  // leaves the prices out.
  if (kyrgame::LoadInitInfoFont(kyrgame::LayoutChild(form, "FontPrice"), font) && render &&
      FAILED(kyrgame::CreateInitInfoFont(*render, mFontPrice, font, kyrgame::GetKH())))
    kyrcore::Report(kSource, __LINE__, "Init font.");
  return S_OK;
}

long CWorkshopMenu::AfterLoad(TiXmlElement* form) {
  struct SClick {
    const char* name;
    const char* message;
    int a, b;
  } clicks[CLICK_COUNT] = {{"T_Shkaf", "Init objClickShkaf", 0, 0},
                           {"T_Girl_2", "Init objClickGirl", 0, 0},
                           {"T_Girl_3", "Init objClickGirl", 0, 0},
                           {"T_Fen", "Init objClickFen", 1, 2},
                           {"T_Rascheska", "Init objClickComb", 1, 2}};
  // A mesh that does not load is reset to null. Pick then reports no hit, so that one thing cannot
  // be pointed at while the rest of the workshop still works.
  for (int i = 0; i < CLICK_COUNT; ++i) {
    mClick[i] = std::make_unique<kyrgame::CTriangleObject3D>(GetCore());
    if (FAILED(mClick[i]->LoadModel(kShopClicks, clicks[i].name, clicks[i].a, clicks[i].b))) {
      kyrcore::Report(kSource, __LINE__, clicks[i].message);
      mClick[i].reset();
    }
  }
  mModelFen.LoadModel2D(GetCore(), kShopModels, "Fen");
  mModelFen.SetPosition(8.0f, 27.0f, -2.3f);
  mModelComb.LoadModel2D(GetCore(), kShopModels, "Rascheska");
  mModelComb.SetPosition(12.0f, 27.0f, -2.3f);
  // The click meshes copy the tools' positions, so this must come after the two models have been
  // placed.
  if (mClick[CLICK_FEN]) mClick[CLICK_FEN]->SetPosition(mModelFen.GetPosition());
  if (mClick[CLICK_COMB]) mClick[CLICK_COMB]->SetPosition(mModelComb.GetPosition());
  mModelDocStation.LoadModel2D(GetCore(), kStationModels, "s_doc_plus_doc");
  mModelLenaStation.LoadModel2D(GetCore(), kStationModels, "s_stil_plus_lena");
  // The sign goes to 19 and its text to 21 in y, on either side of the goods button, which
  // InitLayout puts at 20. RenderModels draws the three in the same order.
  for (CSimpleObject* sign : {&mTovarSign, &mTovarSignText}) {
    const bool text = sign == &mTovarSignText;
    sign->LoadModel2D(GetCore(), kShopModels, text ? "B_Tovary_Tabl_text" : "B_Tovary_Tabl");
    const Vec3 p = sign->GetPosition();
    sign->SetPosition(p.x, text ? 21.0f : 19.0f, p.z);
  }
  mArrowAnim = SAnimState();
  // The animation starts only with a scenario that has entries. Otherwise the state stays as reset
  // and the arrows keep their first picture.
  if (form && mArrowScenario.Load(kyrcore::FirstChildElementNoCase(form, "Strelka")) && !mArrowScenario.items.empty())
    mArrowScenario.Start(&mArrowAnim, 0);
  // With nothing left to buy the arrow points down at the map button on the panel: the way on.
  mArrowDone.LoadModel2D(GetCore(), kArrowFile, "Up_left_strelka_01");
  if (const CButtonModel* map = GetButtonModel(BUTTON_OK)) {
    const Vec3 at = map->GetPosition();
    mArrowDone.SetPosition(at.x, layer::kWorkshopDoneArrow, at.z);
  }
  mArrowLeft.LoadModel2D(GetCore(), kArrowFile, "Up_left_strelka_01");
  mArrowRight.LoadModel2D(GetCore(), kArrowFile, "Up_right_strelka_01");
  // UpdateArrows writes only one element of the texture matrix, so the rest has to be the identity
  // from the start.
  for (CSimpleObject* arrow : {&mArrowDone, &mArrowLeft, &mArrowRight}) {
    if (arrow != &mArrowDone) arrow->SetPosition(0.0f, 40.0f, 0.0f);
    arrow->bTexMatrix = 1;
    arrow->mTexMatrix.SetIdentity();
  }
  LoadPriceTags();
  mBuyHint = std::make_unique<CBuyHint>();
  if (!mBuyHint->Load("Data\\Interface\\BuyHint.xml")) {
    kyrcore::Report(kSource, __LINE__, "Init BuyHint");
    mBuyHint.reset();
  }
  // A borrowed pointer for the items; the menu keeps ownership, and Release has to clear it. It is
  // null if the hint did not load, which Point checks.
  gWorkshopBuyHint = mBuyHint.get();
  return S_OK;
}

// Starts behind the given items, so the first girl gets no tag model. The rectangles are computed
// afterwards because they depend on where the tags stand.
void CWorkshopMenu::LoadPriceTags() {
  for (SItemGroup& group : mGroups)
    for (size_t k = group.given; k < group.items.size(); ++k) group.items[k]->LoadTag(group.tagOffset);
  for (CWorkshopItem* item : Items()) item->UpdateTextRect();
}

long CWorkshopMenu::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CFormModel::ReInit(rect))) {
    kyrcore::Report(kSource, __LINE__, "WorkshopMenu Base class ReInit failed");
    return E_FAIL;
  }
  // The price rectangles are in screen units and would be wrong after a change of resolution.
  for (CWorkshopItem* item : Items()) item->UpdateTextRect();
  if (mBuyHint) mBuyHint->ReInit();
  return S_OK;
}

void CWorkshopMenu::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), layer::kWorkshopPanel);
  // All buttons get the panel's height first; the goods button is then overridden below, so the
  // order matters.
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kWorkshopButton);
  // The goods-shop button stands in the room, not on the panel.
  if (CButtonModel* tovar = GetButtonModel(BUTTON_TOVAR)) tovar->SetY(20.0f);
}

// Builds the whole view from the player's record, and Update calls it again whenever bRefresh is
// set. It may therefore run many times between two Hides and must not rely on the state an earlier
// run left.
int CWorkshopMenu::Show() {
  CFormModel::Show();
  for (CStaffMember* staff : {Lena(), Doctor()})
    if (staff) staff->SetActive(false);
  bRefresh = 0;
  if (gConfirmBuy1) gConfirmBuy1->Hide();
  if (mBuyHint) mBuyHint->Hide(false);
  if (gCurrentPlayer.mMaxLevel == 2) ShowTutorialHint("first_workshop");
  SetLabelText(LABEL_MONEY, FormatText("%d$", gCurrentPlayer.mMoney));
  // The room comes before the items, because PlaceRoom moves the coffee pot as a whole and the
  // items then set each machine through their move callbacks.
  PlaceRoom();
  for (SItemGroup& group : mGroups)
    for (size_t k = 0; k < group.items.size(); ++k) {
      const Vec3 at = group.place(static_cast<int>(k));
      group.items[k]->SetPosition(&at);
      // Given items are positioned but not refreshed, since the catalogue knows nothing of them.
      if (k >= group.given) group.items[k]->Refresh();
    }
  ShowWorkers();
  // Needed after the loop above, which has moved the tags without updating their text rectangles.
  for (CWorkshopItem* item : Items()) item->UpdateTextRect();
  if (gCurrentShop) gCurrentShop->LoadDesignTextures();
  ShowArrows();
  // The goods shop needs level 3 and no missing required upgrade. The button and both parts of its
  // sign appear or vanish together.
  const bool tovar = gCurrentPlayer.mMaxLevel >= 3 && !WorkshopRequiredMissing();
  if (CButtonModel* button = GetButtonModel(BUTTON_TOVAR)) button->bVisible = tovar ? 1 : 0;
  mTovarSign.bVisible = mTovarSignText.bVisible = tovar ? 1 : 0;
  ShowTovarBlink();
  if (tovar) ShowTutorialHint("tovarmenu");
  mArrowDone.bVisible = NothingToBuy() ? 1 : 0;
  return 1;
}

void CWorkshopMenu::PlaceRoom() {
  for (int k = 0; k < 3; ++k) {
    const Vec3 at = RugPlace(k);
    if (Rug(k)) Rug(k)->SetPosition(&at);
  }
  const Vec3 table = TablePlace();
  if (gCurrentShop) {
    gCurrentShop->objPolochka.bVisible = 0;
    int goods[CShop::kGoodsCount];
    // Slot i shows its goods when upgrade 30 + i is owned; -1 leaves it empty.
    for (int i = 0; i < CShop::kGoodsCount; ++i) goods[i] = WorkshopOwned(30 + i) ? CTovarMenu::GoodsOfUpgrade(i) : -1;
    if (gCurrentShop->pRoomState) gCurrentShop->pRoomState->mCabinetKind = WorkshopOwned(29) ? 1 : 0;
    gCurrentShop->bBigCabinetPreview = 0;
    gCurrentShop->SetGoods(goods);
    // Turns off the shop's own furniture, as the seat items and RenderModels draw the armchairs
    // and sofas themselves.
    gCurrentShop->bFurniture = 0;
    gCurrentShop->objStol.SetPosition(table.x, table.y, table.z);
  }
  if (!gLevel) return;
  const Vec3 machine = MachinePlace(), stand = StandPlace();
  gLevel->objCoffeePot.SetPosition(&machine);
  gLevel->objReklama.SetPosition(&stand);
  // The set is positioned here because the TV items have no move callback; TVPlace serves only
  // their tags.
  if (TV()) TV()->SetPositionXYZ(0.0f, 9.0f, 0.0f);
}

// Has to run after the items' Refresh, whose bShow it reads. A girl not on offer is made inactive.
void CWorkshopMenu::ShowWorkers() {
  for (int k = 0; k < 3; ++k)
    if (CWorker* girl = Girl(k)) {
      girl->mJump.Reset();
      girl->SetActive(mWorkers[k].bShow != 0);
    }
}

void CWorkshopMenu::ShowTovarBlink() {
  const bool blink = !WorkshopRequiredMissing() && NewGoodsOnOffer();
  fTovarBlink = 0.0f;
  if (CButtonModel* button = GetButtonModel(BUTTON_TOVAR))
    for (CSimpleObject& layer : button->mStateModels) {
      // Without the texture matrix the button shows its plain picture. The identity resets the
      // row, so blinking starts from the first one along with the clock.
      layer.bTexMatrix = blink ? 1 : 0;
      layer.mTexMatrix.SetIdentity();
    }
}

// Shows at most one arrow, pointing at the required upgrade from the side and place its catalogue
// record gives. With nothing required, or once it is owned, both stay hidden.
void CWorkshopMenu::ShowArrows() {
  const int required = WorkshopRequired();
  mArrowLeft.bVisible = mArrowRight.bVisible = 0;
  if (required < 0 || WorkshopOwned(required)) return;
  const SUpgradeInfo& record = gUpgradeInfo.records[required];
  CSimpleObject& arrow = record.LeftStrelka ? mArrowLeft : mArrowRight;
  arrow.bVisible = 1;
  arrow.SetPosition(record.Strelka.x, record.Strelka.y, record.Strelka.z);
}

int CWorkshopMenu::Hide() {
  // The salon gets back what the workshop moved or took away: the coffee table to its place and the
  // small shelf, which the workshop's cabinet stands in front of.
  if (gCurrentShop) {
    gCurrentShop->objStol.SetPosition(-5.5f, FloorDepth(-1.0f), -1.0f);
    gCurrentShop->objPolochka.bVisible = 1;
    // The cabinet's group is not relit below: its highlight callback would set this flag again and
    // leave the big cabinet standing in the salon.
    gCurrentShop->bBigCabinetPreview = 0;
  }
  // The level's and the room's own things in full colour again; the workshop's own models stay as they
  // are.
  for (const SItemGroup& group : mGroups)
    for (CWorkshopItem* item : group.items)
      if (group.relight && item->fnHighlight) item->fnHighlight(true);
  if (mBuyHint) mBuyHint->Hide(false);
  CFormModel::Hide();
  return 1;
}

// The order of steps carries the frame: hover and click are cleared, the items write them, the
// hint reacts to the hover and Buy to the click. Clearing later or buying earlier would lose the
// click or act on an old one.
long CWorkshopMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  for (int k = 0; k < 3; ++k)
    if (CWorker* girl = Girl(k)) {
      // Owned girls move; one still for sale has her animation state reset each frame, so her
      // ghost stands still.
      if (mWorkers[k].bBought || k == 0)
        girl->Update(dt, nullptr);
      else
        girl->mAnimState = SAnimState();
    }
  // While the confirm dialog is open the room is frozen. The refresh that Buy asked for therefore
  // waits until the dialog has closed, when the purchase, if there was one, is already in the
  // record.
  if (gConfirmBuy1 && gConfirmBuy1->GetVisible()) return S_OK;
  UpdateArrows(dt);
  // A few coins to try things with, for the developer.
  if (gDeveloperMode && IsKeyDown(GetCore(), kyrcore::DIK_M)) {
    gCurrentPlayer.mMoney += 1000;
    bRefresh = 1;
  }
  if (bRefresh) Show();
  gWorkshopClickUpgrade = gWorkshopHoverUpgrade = -1;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (gCurrentShop) gCurrentShop->Update(dt, nullptr);
  if (gLevel) gLevel->mSeller.Update(dt);
  // Show makes both inactive, so this brings them back in the same frame when their upgrade is
  // owned. It runs before the items are drawn, whose look depends on it.
  if (Lena()) Lena()->SetActive(WorkshopOwned(26));
  if (Doctor()) Doctor()->SetActive(WorkshopOwned(24));
  UpdateItems(dt);
  if (mBuyHint && gWorkshopHoverUpgrade == -1) mBuyHint->Hide(true);
  Buy();
  if (mBuyHint) mBuyHint->Update(dt);
  // The stored trophy is tested first, so the walk through all upgrades stops once it has been
  // granted. A successful grant ends the update here.
  if (!gCurrentPlayer.mTrophyGot[kTrophyAllUpgrades] && AllUpgradesBought(gCurrentPlayer) &&
      GrantTrophy(kTrophyAllUpgrades))
    return S_OK;
  UpdateTovarBlink(dt);
  return S_OK;
}

void CWorkshopMenu::UpdateTovarBlink(float dt) {
  CButtonModel* button = GetButtonModel(BUTTON_TOVAR);
  // The first state model's matrix flag tells whether ShowTovarBlink switched blinking on.
  if (!button || !button->bVisible || !button->mStateModels[0].bTexMatrix) return;
  fTovarBlink += dt;
  // At 0.5 s this gives 8.33, so row 8 and an offset of 0.5; at 1 s, 16 wraps to row 1. The last
  // row of the strip is not used.
  const int frame = static_cast<int>(fTovarBlink * kTovarFramesPerSecond) % kTovarFrames;
  for (CSimpleObject& layer : button->mStateModels) layer.mTexMatrix[9] = static_cast<float>(frame) * kTovarRow;
}

// Adjusts visibility after the items have run, because it needs this frame's hover. Pointing at a
// better version hides the one it would replace; when the mouse leaves, the next frame shows it
// again.
void CWorkshopMenu::UpdateItems(float dt) {
  for (CWorkshopItem* item : InPass(PASS_UPDATE)) item->Update(dt);
  // The plain machine is not drawn while the fast one is previewed or owned.
  if (WorkshopOwned(47)) mCoffee[0].bShow = !((mCoffee[1].bShow && mCoffee[1].bHover) || mCoffee[1].bBought);
  // One stand is drawn: the best owned one, or the next one previewed.
  if (WorkshopOwned(49)) {
    // With stand 49 owned and 50 hovered, stand 0 gives way to stand 1. With 50 owned, stand 0
    // stays hidden and stand 1 gives way to stand 2 in the same manner.
    auto replaced = [](const CWorkshopItem& next) { return (next.bShow && next.bHover) || next.bBought; };
    if (WorkshopOwned(50)) {
      mReklama[1].bShow = !replaced(mReklama[2]);
      mReklama[0].bShow = 0;
    } else {
      mReklama[0].bShow = !replaced(mReklama[1]);
    }
  }
}

void CWorkshopMenu::UpdateArrows(float dt) {
  mArrowScenario.Update(dt, &mArrowAnim);
  const int frames = mArrowScenario.frames;
  // The share of the cycle done, used as a texture shift: frame 4 of 16 gives 0.25. The test for
  // zero frames covers a scenario that did not load.
  const float u = frames > 0 ? static_cast<float>(mArrowAnim.frame) / static_cast<float>(frames) : 0.0f;
  for (CSimpleObject* arrow : {&mArrowLeft, &mArrowRight, &mArrowDone}) arrow->mTexMatrix[8] = u;
}

// Only opens the confirm dialog for the clicked upgrade; no money is taken here. The refresh is
// requested whatever the player answers, and Update carries it out once the dialog is gone.
void CWorkshopMenu::Buy() {
  const int clicked = gWorkshopClickUpgrade;
  if (clicked == -1 || !gConfirmBuy1) return;
  // While the next level's upgrade is missing, only that one can be bought.
  if (WorkshopRequiredMissing() && clicked != WorkshopRequired()) return;
  PlaySoundOnce(kSoundClickPredmet);
  gConfirmBuy1->nUpgrade = clicked;
  gConfirmBuy1->Show();
  bRefresh = 1;
  if (mBuyHint) mBuyHint->Hide(false);
}

void CWorkshopMenu::RenderModels() {
  if (gCurrentShop) {
    gCurrentShop->Render();
    // The table is drawn only when the coffee machine or the leaflets are part of the player's
    // level, since it exists to carry them.
    if (gUpgradeInfo.IsShownAtLevel(47, gCurrentPlayer.mMaxLevel) ||
        gUpgradeInfo.IsShownAtLevel(49, gCurrentPlayer.mMaxLevel))
      gCurrentShop->objStol.Render();
    // The middle sofa every salon has.
    if (kyrgame::CStaticObject3D* sofa = Sofa()) {
      // The model is shared with the side sofas, so both colour and position are set anew before
      // this draw.
      Tint(sofa, kLit);
      sofa->SetPosition(Vec3(0.99f, 10.0f, 6.7f));
      sofa->Render();
    }
  }
  // Ranks 0 to 2, the seats, rugs and cabinet, are drawn before the goods sign and the staff; the
  // stations and the remaining items follow after them.
  for (CWorkshopItem* item : InPass(PASS_RENDER, 0, kStaffRank)) item->Render();
  mTovarSign.Render();
  if (CButtonModel* tovar = GetButtonModel(BUTTON_TOVAR)) tovar->Render();
  mTovarSignText.Render();
  for (CStaffMember* staff : {Lena(), Doctor()})
    if (staff) staff->Render();
  for (CWorkshopItem* item : InPass(PASS_RENDER, kStaffRank)) item->Render();
  mArrowLeft.Render();
  mArrowRight.Render();
  // Under another screen only the room is seen.
  if (gCurrentState != kStateWorkshop) return;
  if (CSimpleObject* panel = GetModel(MODEL_PANEL)) panel->Render();
  for (int b : {BUTTON_OK, BUTTON_DESIGN})
    if (CButtonModel* button = GetButtonModel(b)) button->Render();
  mArrowDone.Render();
}

void CWorkshopMenu::RenderGUI() {
  if (gCurrentState == kStateWorkshop) CFormModel::RenderGUI();
  // The price rectangles are already in screen units, so a transform left from other drawing would
  // shift them.
  if (kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr) render->SetTransformIdentity();
  for (CWorkshopItem* item : Items()) item->RenderPrice(mFontPrice);
  if (mBuyHint) mBuyHint->Render();
}

// The confirm dialog is drawn after the whole form so that it lies on top.
long CWorkshopMenu::Render() {
  CFormModel::Render();
  if (gCurrentState == kStateWorkshop && gConfirmBuy1) gConfirmBuy1->Render();
  return S_OK;
}

long CWorkshopMenu::Release(int flag) {
  CFormModel::Release(flag);
  for (CSimpleObject* model : {&mArrowDone, &mTovarSign, &mTovarSignText, &mArrowRight, &mArrowLeft, &mModelFen,
                               &mModelComb, &mModelDocStation, &mModelLenaStation})
    model->Release();
  for (CWorkshopItem* item : Items()) item->Release();
  // Clears the shared pointer only if it is this menu's hint, and before the reset, after which
  // the comparison could no longer tell.
  if (gWorkshopBuyHint == mBuyHint.get()) gWorkshopBuyHint = nullptr;
  mBuyHint.reset();
  mFontPrice.Release(0);
  mArrowScenario.Clear();
  for (auto& click : mClick) click.reset();
  // The remembered colours must not outlive the models: a new model at an old address would be
  // tinted with another's colours.
  sOwnColours.clear();
  return S_OK;
}
