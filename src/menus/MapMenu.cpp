#include "menus/MapMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Log.h"
#include "core/Status.h"
#include "menus/MapWarning.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"

CMapMenu* gMapMenu = nullptr;
const kyrmath::Vec3 CMapMenu::kMapOffset(0.0f, 0.0f, 2.1f);

namespace {

constexpr const char* kSource = "Source\\Interface\\MapMenu";
// The heights of the four scene-model slots; only the first holds a model.
const float kModelDepths[CMapMenu::MODEL_COUNT] = {5.0f, 10.5f, 11.0f, 10.4f};
// The highest opened level from which salons 2 and 3 are offered.
constexpr int kSalon2Level = 17;
constexpr int kSalon3Level = 33;

void OpenWorkshop() {
  if (gCurrentPlayer.mMaxLevel >= 2) gRequestedState = kStateWorkshop;
}

}  // namespace

CMapMenu::CMapMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CMapMenu::~CMapMenu() { CMapMenu::Release(0); }

void CMapMenu::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "map_01.KYRM";
  info.ClickMeshFile = "T_Map_01.KYRT";
  info.nModels = MODEL_COUNT;
  info.ModelNames[MODEL_BACK] = "MAP_back";
  for (int i = MODEL_BACK + 1; i < MODEL_COUNT; ++i) info.ModelNames[i] = "";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_HOUSE] = "VaruvHouse";
  info.ButtonModelNames[BUTTON_SHOP1] = "Shop1";
  info.ButtonModelNames[BUTTON_SHOP2] = "Shop2";
  info.ButtonModelNames[BUTTON_SHOP3] = "Shop3";
  info.ButtonModelCallbacks[BUTTON_HOUSE] = OnMapVaruvHouse;
  info.ButtonModelCallbacks[BUTTON_SHOP1] = OnMapShop1;
  info.ButtonModelCallbacks[BUTTON_SHOP2] = OnMapShop2;
  info.ButtonModelCallbacks[BUTTON_SHOP3] = OnMapShop3;
}

void CMapMenu::OnMapVaruvHouse(CButtonModel*, float, float) {
  if (gCurrentPlayer.mMaxLevel >= 3) gRequestedState = kStateVaruvHouse;
}

void CMapMenu::OnMapShop1(CButtonModel*, float, float) { OpenWorkshop(); }

void CMapMenu::OnMapShop2(CButtonModel*, float, float) { OpenWorkshop(); }

void CMapMenu::OnMapShop3(CButtonModel*, float, float) { OpenWorkshop(); }

int CMapMenu::RoomTier(int level) { return level <= 16 ? 0 : level <= 32 ? 1 : 2; }

long CMapMenu::AfterLoad(TiXmlElement* form) {
  if (!form) {
    kyrcore::Report(kSource, __LINE__, "Null root teg");
    return E_FAIL;
  }
  mPanel = std::make_unique<CNeedToBuyWindow>(GetCore());
  if (FAILED(mPanel->Load(form))) {
    mPanel.reset();
    kyrcore::Report(kSource, __LINE__, "NeedUpgrade form failed");
  }
  for (int i = 0; i < MODEL_COUNT; ++i) {
    CSimpleObject* model = GetModel(i);
    if (!model || !model->pModel) continue;
    const kyrmath::Vec3 at = model->GetPosition() + kMapOffset;
    model->SetPosition(at.x, at.y, at.z);
  }
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetPosition(button->GetPosition() + kMapOffset);
  return S_OK;
}

void CMapMenu::InitLayout() {
  for (int i = 0; i < MODEL_COUNT; ++i) SetModelY(GetModel(i), kModelDepths[i]);
  if (CButtonModel* house = GetButtonModel(BUTTON_HOUSE)) house->SetY(12.0f);
  for (int i = BUTTON_SHOP1; i <= BUTTON_SHOP3; ++i)
    if (CButtonModel* shop = GetButtonModel(i)) shop->SetY(10.0f);
}

int CMapMenu::Show() {
  if (gPlayers) gPlayers->SavePlayerFile(gCurrentPlayer);
  if (gMapWarning) gMapWarning->Hide();
  if (gCurrentPlayer.mCurLevel > SPlayerInfo::kLevelCount) gCurrentPlayer.mCurLevel = 1;
  RefreshRoom();
  return 1;
}

void CMapMenu::RefreshRoom() {
  const SPlayerInfo& player = gCurrentPlayer;
  const int tier = RoomTier(player.mCurLevel);
  if (CButtonModel* house = GetButtonModel(BUTTON_HOUSE)) house->bVisible = player.mMaxLevel >= 4 ? 1 : 0;
  if (CButtonModel* shop1 = GetButtonModel(BUTTON_SHOP1)) shop1->bVisible = player.mMaxLevel >= 2 ? 1 : 0;
  // Only the salon of the current level can be entered.
  for (int k = 0; k < 3; ++k)
    if (CButtonModel* shop = GetButtonModel(BUTTON_SHOP1 + k))
      shop->SetStateNow(k == tier ? kButtonDefault : kButtonDisabled);
  if (mPanel) mPanel->Show();
}

bool CMapMenu::OfferSalon() {
  SPlayerInfo& player = gCurrentPlayer;
  if (player.bOfferRoom2 && player.mMaxLevel >= kSalon2Level) {
    player.bOfferRoom2 = 0;
    gRequestedState = kStateBuyShop2;
    return true;
  }
  if (player.bOfferRoom3 && player.mMaxLevel >= kSalon3Level) {
    player.bOfferRoom3 = 0;
    gRequestedState = kStateBuyShop3;
    return true;
  }
  return false;
}

long CMapMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (OfferSalon()) return S_OK;
  if (gMapWarning && gMapWarning->GetVisible()) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Main form Update failed");
    return E_FAIL;
  }
  if (mPanel) mPanel->Update(dt, cursor);
  return S_OK;
}

long CMapMenu::Render() {
  CFormModel::Render();
  if (mPanel) mPanel->Render();
  gDarkFade.Render();
  if (gMapWarning) gMapWarning->Render();
  return S_OK;
}

long CMapMenu::ReInit(const kyrmath::Rect2* rect) {
  if (FAILED(CFormModel::ReInit(rect))) {
    kyrcore::Report(kSource, __LINE__, "ReInit main form failed");
    return E_FAIL;
  }
  if (mPanel && FAILED(mPanel->ReInit(rect))) kyrcore::Report(kSource, __LINE__, "ReInit NeedUpgrade failed");
  return S_OK;
}

long CMapMenu::Release(int flag) {
  CFormModel::Release(flag);
  mPanel.reset();
  return S_OK;
}
