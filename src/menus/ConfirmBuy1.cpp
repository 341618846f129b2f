#include "menus/ConfirmBuy1.h"

#include "base/BasePlayers.h"
#include "base/HintIds.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "interface/WindowModels.h"
#include "menus/MenuCommon.h"
#include "menus/WorkshopItem.h"
#include "scene/DrawLayers.h"
#include "scene/Shop.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"

CConfirmBuy1* gConfirmBuy1 = nullptr;
int gConfirmResult = 0;

namespace {

constexpr const char* kSource = "Source\\Interface\\ConfirmBuy1";
constexpr int kKeyReleased = 4;
// Where the upgrade's icon stands on the window, left of its texts.
const kyrmath::Vec3 kIconAt(-6.5f, layer::kPopupIcon, 0.0f);

}  // namespace

CConfirmBuy1::CConfirmBuy1(kyrcore::CCore* core) : CFormModel(core) {
  FillFormInfo();
  ApplyFormInfo();
  SetVisible(false);
}

CConfirmBuy1::~CConfirmBuy1() = default;

void CConfirmBuy1::FillFormInfo() {
  // Both confirmations share one panel; the slot enums of the class follow its order.
  FillPurchaseFormInfo(mFormInfo, OnOk, OnCancel);
}

void CConfirmBuy1::OnOk(CButtonModel*, float, float) { gConfirmResult = kAnswerOk; }

void CConfirmBuy1::OnCancel(CButtonModel*, float, float) { gConfirmResult = kAnswerCancel; }

void CConfirmBuy1::InitLayout() {
  // The shared window frame is this window's body.
  SetModelY(&gModelMiniwindow02, layer::kPopupWindow);
  mRenderList.Add(&gModelMiniwindow02);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kPopupButton);
}

int CConfirmBuy1::Show() {
  CFormModel::Show();
  // Another window may have moved the shared frame.
  SetModelY(&gModelMiniwindow02, layer::kPopupWindow);
  if (nUpgrade < 0 || nUpgrade >= SPlayerInfo::kUpgradeCount) {
    kyrcore::Report(kSource, __LINE__, "Wrong upgrade");
    return 0;
  }
  fOpenTime = 0.0f;
  const SUpgradeInfo& record = gUpgradeInfo.records[nUpgrade];
  SetLabelText(LABEL_NAME, record.Name);
  SetLabelText(LABEL_PRICE, FormatText("%d$", record.Price));
  SetLabelText(LABEL_DESCRIPTION, record.Description);
  // Without the money or what the upgrade builds on, only "Cancel" and Escape answer.
  if (CButtonModel* ok = GetButtonModel(BUTTON_OK)) {
    ok->SetText(record.Button);
    const bool affordable = gUpgradeInfo.CanBuy(nUpgrade, WorkshopOwnedRow(), gCurrentPlayer.mMoney);
    ok->SetStateNow(affordable ? kButtonDefault : kButtonDisabled);
  }
  SetVisible(true);
  return 1;
}

int CConfirmBuy1::Hide() {
  CFormModel::Hide();
  SetVisible(false);
  return 1;
}

long CConfirmBuy1::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE, kKeyReleased)) gConfirmResult = kAnswerCancel;
  return S_OK;
}

long CConfirmBuy1::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!GetVisible()) return S_OK;
  gConfirmResult = 0;
  fOpenTime += dt;
  if (fOpenTime <= kInputDelay) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (gConfirmResult == kAnswerOk) Buy();
  if (gConfirmResult == kAnswerCancel) Hide();
  return S_OK;
}

void CConfirmBuy1::Buy() {
  // A purchase that cannot be made leaves the window open.
  if (!gUpgradeInfo.Buy(nUpgrade, WorkshopOwnedRow(), &gCurrentPlayer.mMoney)) return;
  if (IHintService* hints = HintService()) hints->ShowHint(kHintBoughtWorkshop);
  Hide();
}

void CConfirmBuy1::RenderModels() {
  CFormModel::RenderModels();
  RenderUpgradeIcon(nUpgrade, &kIconAt);
}
