#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "menus/ConfirmBuy1.h"
#include "menus/MenuCommon.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"

CWorkshopMenu* gWorkshopMenu = nullptr;

namespace {

constexpr const char* kSource = "Source\\Interface\\WorkshopMenu";

}  // namespace

CWorkshopMenu::CWorkshopMenu(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
}

CWorkshopMenu::~CWorkshopMenu() = default;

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

void CWorkshopMenu::OnDesign(CButtonModel*, float, float) { gRequestedState = kStateDesign; }

void CWorkshopMenu::OnTovar(CButtonModel*, float, float) { gRequestedState = kStateTovar; }

long CWorkshopMenu::HandleMapKey(kyrcore::CCore* core) {
  if (IsKeyDown(core, kyrcore::DIK_ESCAPE)) gRequestedState = kStateMap;
  return S_OK;
}

long CWorkshopMenu::HandleKeyboard() { return HandleMapKey(GetCore()); }

bool CWorkshopMenu::AllUpgradesBought(const SPlayerInfo& player) {
  if (player.mMaxLevel < SPlayerInfo::kLevelCount) return false;
  for (int tier = 0; tier < SPlayerInfo::kRoomTierCount; ++tier) {
    const int lastLevel = (tier + 1) * 16;
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (gUpgradeInfo.IsShownAtLevel(id, lastLevel) && !player.mUpgradeOwned[tier][id]) return false;
  }
  return true;
}

long CWorkshopMenu::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (gConfirmBuy1 && gConfirmBuy1->GetVisible()) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (!gCurrentPlayer.mTrophyGot[kTrophyAllUpgrades] && AllUpgradesBought(gCurrentPlayer))
    GrantTrophy(kTrophyAllUpgrades);
  return S_OK;
}

void CWorkshopMenu::InitLayout() {
  SetModelY(GetModel(MODEL_PANEL), 46.0f);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(47.0f);
  // The goods-shop button stands in the room, not on the panel.
  if (CButtonModel* tovar = GetButtonModel(BUTTON_TOVAR)) tovar->SetY(20.0f);
}

int CWorkshopMenu::Show() {
  CFormModel::Show();
  if (gConfirmBuy1) gConfirmBuy1->Hide();
  SetLabelText(LABEL_MONEY, FormatText("%d$", gCurrentPlayer.mMoney));
  // The goods shop opens from the third level on.
  if (CButtonModel* tovar = GetButtonModel(BUTTON_TOVAR)) tovar->bVisible = gCurrentPlayer.mMaxLevel >= 3 ? 1 : 0;
  // The room behind the panel shows what was just bought with its chosen design.
  if (gCurrentShop) gCurrentShop->LoadDesignTextures();
  return 1;
}
