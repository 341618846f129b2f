/*
 * Asks the player, over the dimmed map, whether to go to the workshop for the upgrade in
 * mUpgradeId. The button callbacks and Escape only record an answer in gMapWarningResult; Update
 * acts on it in the same call, requesting the workshop on "Ok" and hiding the window on either
 * answer. mUpgradeId has to be valid before Show, which checks it, dims the screen and restarts
 * the input delay. The window frame is a shared global model, so its height is set again on each
 * showing.
 */
#include "menus/MapWarning.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "core/Log.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "interface/WindowModels.h"
#include "menus/MenuCommon.h"
#include "scene/DarkFade.h"
#include "scene/DrawLayers.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"

CMapWarning* gMapWarning = nullptr;
// 0 means no answer yet. The value of the closing update stays readable afterwards, because a
// hidden window's Update returns before clearing it.
int gMapWarningResult = 0;

namespace {

constexpr const char* kSource = "Source\\Interface\\MapWarning";
// The upgrade's icon stands left of the texts, over the window.
const kyrmath::Vec3 kIconPoint(-6.5f, layer::kPopupIcon, 0.0f);
constexpr int kKeyReleased = 4;
}  // namespace

CMapWarning::CMapWarning(kyrcore::CCore* core) : CFormModel(core) {
  // The description has to be filled in before ApplyFormInfo uses it. The window starts hidden and
  // waits for Show.
  FillFormInfo();
  ApplyFormInfo();
  SetVisible(false);
}

CMapWarning::~CMapWarning() = default;

void CMapWarning::FillFormInfo() {
  SFormInfo& info = mFormInfo;
  info.Reset();
  info.MeshFile = "KomfortMagazinTovary1.KYRM";
  info.ClickMeshFile = "KomfortMagazinTovary1.KYRT";
  info.nLabels = LABEL_COUNT;
  info.LabelNames[LABEL_NAME] = "NamePanel";
  info.LabelNames[LABEL_DESCRIPTION] = "Description";
  info.LabelNames[LABEL_DESCRIPTION2] = "Description2";
  info.nButtonModels = BUTTON_COUNT;
  info.ButtonModelNames[BUTTON_OK] = "Ok";
  info.ButtonModelNames[BUTTON_CANCEL] = "Cancel";
  info.ButtonModelCallbacks[BUTTON_OK] = OnMapWarningOk;
  info.ButtonModelCallbacks[BUTTON_CANCEL] = OnMapWarningCancel;
}

void CMapWarning::OnMapWarningOk(CButtonModel*, float, float) { gMapWarningResult = kAnswerOk; }

void CMapWarning::OnMapWarningCancel(CButtonModel*, float, float) { gMapWarningResult = kAnswerCancel; }

void CMapWarning::InitLayout() {
  // The shared window frame is this window's body.
  SetModelY(&gModelMiniwindow02, layer::kPopupWindow);
  mRenderList.Add(&gModelMiniwindow02);
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (CButtonModel* button = GetButtonModel(i)) button->SetY(layer::kPopupButton);
}

int CMapWarning::Show() {
  // The id indexes the upgrade records below and is passed to the icon drawing, so a wrong one is
  // refused with 0 before anything is shown or dimmed.
  if (mUpgradeId < 0 || mUpgradeId >= SPlayerInfo::kUpgradeCount) {
    kyrcore::Report(kSource, __LINE__, "Wrong upgrade");
    return 0;
  }
  CFormModel::Show();
  gDarkFade.Show(layer::kPopupDimmer);
  // Another window may have moved the shared frame.
  SetModelY(&gModelMiniwindow02, layer::kPopupWindow);
  mInputDelay = 0.0f;
  SetLabelText(LABEL_NAME, gUpgradeInfo.records[mUpgradeId].Name);
  SetVisible(true);
  return 1;
}

int CMapWarning::Hide() {
  CFormModel::Hide();
  SetVisible(false);
  // Pairs with the fade started in Show; without it the map would stay dimmed after the answer.
  gDarkFade.Hide();
  return 1;
}

void CMapWarning::RenderModels() {
  CFormModel::RenderModels();
  RenderUpgradeIcon(mUpgradeId, &kIconPoint);
}

long CMapWarning::HandleKeyboard() {
  if (IsKeyDown(GetCore(), kyrcore::DIK_ESCAPE, kKeyReleased)) gMapWarningResult = kAnswerCancel;
  return S_OK;
}

long CMapWarning::Update(float dt, kyrgame::CMouseCursor* cursor) {
  if (!GetVisible()) return S_OK;
  // Cleared before input is handled, so that an answer from an earlier frame or showing cannot act
  // again.
  gMapWarningResult = 0;
  mInputDelay += dt;
  // Input is ignored until the window has been up longer than kInputDelay, so a click meant for
  // the map does not answer it at once.
  if (mInputDelay <= kInputDelay) return S_OK;
  if (FAILED(CFormModel::Update(dt, cursor))) {
    kyrcore::Report(kSource, __LINE__, "Base class Update failed");
    return E_FAIL;
  }
  if (gMapWarningResult == kAnswerOk) {
    // This only asks for the new state; the window is still closed below. The hint is skipped when
    // there is no hint service.
    gRequestedState = kStateWorkshop;
    if (IHintService* hints = HintService()) hints->ShowHint(kHintClickShop1);
  }
  // "Ok" closes the window as well: left open over the workshop, its unseen buttons and Escape would
  // still answer there, and the hints would wait for it the whole visit.
  if (gMapWarningResult != 0) Hide();
  return S_OK;
}
