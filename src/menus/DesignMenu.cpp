#include "menus/DesignMenu.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/BasePlayers.h"
#include "base/PlayerInfo.h"
#include "base/UpgradeIds.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/MouseCursor.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "menus/MenuCommon.h"
#include "menus/WorkshopMenu.h"
#include "scene/Shop.h"

#include <algorithm>

CDesignMenu* gDesignMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\DesignMenu";
constexpr int kCursorArrow = 0;
// The seat upgrades, the highest first: the first one owned decides the layout.
constexpr int kSeatUpgrades[] = {kUpgradeChair6, kUpgradeChair5, kUpgradeChair4, kUpgradeChair3};
constexpr int kLayoutOfSeatUpgrade[] = {4, 3, 2, 1};

// The seats stand where the level's waiting area puts them, on the floor just below the back wall.
constexpr float kSeatY = 10.0f;
constexpr float kSeatZ = 4.7f;
constexpr float kSofaX[CDesignMenu::kSofaPlaces] = {-7.0f, 0.5f, 8.0f};
constexpr float kArmchairX[CDesignMenu::kArmchairPlaces] = {-6.0f, 7.0f};
// Three or four seats: the waiting area moves right to stay in the middle of the room.
constexpr float kShift = 4.25f;

const CDesignMenu::SSeatLayout kLayouts[] = {
    {{0, 1, 0}, {0, 0}, false},  // the one sofa every salon has
    {{0, 1, 0}, {1, 0}, true},   // "upgrade_chair_3": an armchair on its left
    {{1, 1, 0}, {0, 0}, true},   // "upgrade_chair_4": a second sofa instead
    {{1, 1, 0}, {0, 1}, false},  // "upgrade_chair_5": and an armchair on the right
    {{1, 1, 1}, {0, 0}, false},  // "upgrade_chair_6": three sofas
};

void Place(CSimpleObject& seat, kyrgame::CTriangleObject3D* click, float x) {
  if (seat.pModel) seat.SetPosition(x, kSeatY, kSeatZ);
  if (click) click->SetPosition(kyrmath::Vec3(x, kSeatY, kSeatZ));
}

}  // namespace

CDesignMenu::CDesignMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CDesignMenu::~CDesignMenu() = default;

void CDesignMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "Panel_dizain.KYRM";
  info.ClickMeshFile = "Panel_dizain.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_PANEL] = "Panel_dizain";
  info.nClicks = CLICK_COUNT;
  info.ClickNames[CLICK_PANEL] = "Panel_dizain_T";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_WORKSHOP] = "Workshop";
  info.ButtonModelCallbacks[BUTTON_OK] = OnButtonMap;
  info.ButtonModelCallbacks[BUTTON_WORKSHOP] = OnWorkshop;
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_INFO] = "Info";
}

void CDesignMenu::OnWorkshop(CButtonModel*, float, float) { gRequestedState = kStateWorkshop; }

long CDesignMenu::HandleKeyboard() { return CWorkshopMenu::HandleMapKey(GetCore()); }

void CDesignMenu::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), 30.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(31.0f);
}

int CDesignMenu::SeatLayoutOf(const uint8_t* owned) {
  for (int i = 0; i < 4; ++i)
    if (owned[kSeatUpgrades[i]]) return kLayoutOfSeatUpgrade[i];
  return 0;
}

const CDesignMenu::SSeatLayout& CDesignMenu::SeatLayout(int layout) { return kLayouts[layout]; }

void CDesignMenu::ArrangeSeats(CShop& room, int layout) {
  const SSeatLayout& l = kLayouts[layout];
  const float shift = l.bShifted ? kShift : 0.0f;
  for (int p = 0; p < kSofaPlaces; ++p) room.bPlaceShown[p] = l.bSofa[p];
  for (int p = 0; p < kArmchairPlaces; ++p) room.bPlaceShown[kSofaPlaces + p] = l.bArmchair[p];
  for (int set = 0; set < CShop::kVariants; ++set) {
    for (int p = 0; p < kSofaPlaces; ++p)
      Place(room.objDivanPlace[set][p], room.objDivan_Click[p].get(), kSofaX[p] + shift);
    for (int p = 0; p < kArmchairPlaces; ++p)
      Place(room.objKresloPlace[set][p], room.objKreslo_Click[p].get(), kArmchairX[p] + shift);
  }
}

int CDesignMenu::Show() {
  CFormModel::Show();
  if (CShop* room = gCurrentShop) {
    ArrangeSeats(*room, SeatLayoutOf(gCurrentPlayer.UpgradesOwned(gRoomTier)));
    room->LoadTextures();
  }
  return 1;
}

int CDesignMenu::Hide() {
  if (gCurrentShop) gCurrentShop->UnloadUnusedDesigns();
  CFormModel::Hide();
  return 1;
}

long CDesignMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  // The room shows the hand while the mouse is over a part it can change.
  if (cursor) cursor->SetTexture(kCursorArrow);
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  CShop* room = gCurrentShop;
  if (!room) return S_OK;
  room->Update(dt, nullptr);
  if (PickClick(gMouseWorld) < 0) room->OnClick(dt, &gMouseWorld);
  return S_OK;
}

void CDesignMenu::RenderModels() {
  if (CShop* room = gCurrentShop) {
    room->RenderExtras();
    room->RenderDesignParts();
    RenderSeats(*room);
  }
  CFormModel::RenderModels();
}

void CDesignMenu::RenderSeats(CShop& room) {
  // The room draws its seat places as soft glows; the seats themselves go over them as the levels
  // show them, so that the player sees the furniture chosen.
  const int set = room.pRoomState ? std::clamp(room.pRoomState->mFurniture, 0, CShop::kVariants - 1) : 0;
  auto draw = [](kyrgame::CStaticObject3D* model, const CSimpleObject& place) {
    if (!model || !place.pModel) return;
    model->SetPosition(place.GetPosition());
    model->Render();
  };
  for (int p = 0; p < kSofaPlaces; ++p)
    if (room.bPlaceShown[p]) draw(room.objDivan[set].get(), room.objDivanPlace[set][p]);
  for (int p = 0; p < kArmchairPlaces; ++p)
    if (room.bPlaceShown[kSofaPlaces + p]) draw(room.objKreslo[set].get(), room.objKresloPlace[set][p]);
}
